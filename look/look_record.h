// The pictures of the bride's look (the record itself is core/bride_look.h): read a slot for
// display with BrideLook().shown, form picture names with categoryPicture / categoryThumbnail /
// dressPicture, and store an item button's tag with BrideLook().choose.
#pragma once
#include <string>

#include "core/bride_look.h"

namespace wedding {

// "MV_Use%d%d.png": category number followed directly by the item number (MV_Use110.png is
// category 1 item 10, MV_Use103.png category 10 item 3).
std::string categoryPicture(int category, int item);
std::string categoryThumbnail(int category, int item);  // "MV_Thumb%d%d.png"
std::string categoryButtonPicture(int category);        // "MV_MainTool%d.png"
std::string dressPicture(int dress);                    // "GD_Use%d.png"
std::string dressThumbnail(int dress);                  // "GD_Thumb%d.png"

}  // namespace wedding
