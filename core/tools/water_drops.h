// Water drops on the skin: each drop hangs with its top edge on its point and loops for ever with
// its own random timing (swell, run down, vanish, back up). A drop with opacity 0 loops unseen;
// the tools make drops visible by opacity and wipe them the same way.
#pragma once
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"

namespace wedding {

struct DropLoop {
  float waitBase = 1.5f, waitRange = 2.0f;     // pause before a drop swells
  float scaleBase = 0.7f, scaleRange = 0.25f;  // how big it swells (in 0.3 s)
  float runBase = 1.0f, runRange = 1.0f;       // how long it runs down
  float runDistance = 15.0f;
};

// Creates one hidden drop per point on `parent` (opacity 0, scale 0) and starts its loop. The
// three random values of each drop are drawn once, so every drop repeats its own timing.
std::vector<eng::Sprite*> addWaterDrops(eng::Node* parent, const std::vector<eng::Vec2>& points,
                                        const DropLoop& loop, const std::string& file);

// Reveals (opacity 255) the first hidden drop, in list order, whose position is in `area`.
// Returns its index, or -1. The shower reveals one drop per move this way.
int revealFirstDropIn(const std::vector<eng::Sprite*>& drops, const eng::Rect& area);
// Wipes (opacity 0) the first shown drop, in list order, whose position is in `area`. Returns
// its index, or -1. The towel wipes one drop per move this way.
int wipeFirstDropIn(const std::vector<eng::Sprite*>& drops, const eng::Rect& area);
void showAllDrops(const std::vector<eng::Sprite*>& drops);
// Every drop fades out over `seconds` after waiting `wait` seconds.
void fadeOutAllDrops(const std::vector<eng::Sprite*>& drops, float seconds, float wait = 0.0f);

}  // namespace wedding
