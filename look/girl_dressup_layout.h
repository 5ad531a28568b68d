// Where the dress-up scene puts its nodes and what its categories show.
#pragma once
#include <array>

#include "engine/math.h"

namespace wedding::dressup {

inline constexpr int kCategories = 4;  // 1 the dress, 2..4 makeup categories 7, 9 and 10
// The look-record slot a category writes: the dress, earrings, head jewellery, necklace.
inline constexpr std::array<int, kCategories + 1> kSlotOf{0, 12, 7, 9, 10};
inline constexpr int kNewUnlockLevel = 10;

inline constexpr int kButtonZ = 100;
inline constexpr int kBurstZ = 100000;
inline constexpr float kPanelY = 700;
inline constexpr float kPanelScale = 0.8f;
inline constexpr float kPanelSlide = 300;
inline constexpr float kPanelShownMaxX = 700;  // at or left of this x the right panel is in view
inline constexpr float kPanelInset = 335;      // the panels start this far outside the window
inline constexpr float kSharePitch = 120;   // the share button sits this far left of the next place
inline constexpr float kCheckDelay = 1.0f;  // completion check after each choice

struct IconRow {
  const char* picture;
  float y;
  float scale;
};
// The left panel's icons, in category order (1 the dress, then makeup categories 7, 9, 10).
inline constexpr std::array<IconRow, kCategories> kIcons{{
    {"GD_Thumb1.png", 560, 0.8f},
    {"MV_MainTool7.png", 400, 0.74f},
    {"MV_MainTool9.png", 260, 0.8f},
    {"MV_MainTool10.png", 100, 0.8f},
}};

// Where a choice's burst plays: on the dress, the ears, the head, the neck.
inline constexpr std::array<eng::Vec2, kCategories + 1> kBurstAt{
    {{0, 0}, {319, 642}, {311, 904}, {318, 965}, {314, 834}}};

// The list on the right panel, in fractions of the panel's size.
inline constexpr eng::Vec2 kListAt{0, 16};
inline constexpr float kListWidth = 0.9f;
inline constexpr float kListHeight = 0.956f;
inline constexpr float kListInnerHeight = 2.85f;
inline constexpr float kFirstItemY = 95;
inline constexpr float kItemPitch = 185;
inline constexpr float kBadgeY = 0.1f;  // of the item's height
inline constexpr float kBadgeScale = 0.8f;
inline constexpr float kLargeThumbScale = 0.85f;  // the dress and necklace thumbnails

inline constexpr const char* kDressThumbs = "GD_Thumb%d.png";
inline constexpr const char* kMakeupThumbs = "MV_Thumb%d%d.png";

}  // namespace wedding::dressup
