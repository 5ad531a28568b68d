// Where the makeup scene puts its nodes and what they show.
#pragma once
#include <array>
#include <utility>

namespace wedding::makeup {

inline constexpr const char* kThumbnails = "MV_Thumb%d%d.png";
inline constexpr const char* kCategoryButtons = "MV_MainTool%d.png";

inline constexpr int kButtonZ = 100;
inline constexpr int kStripZ = 5;
inline constexpr int kBurstZ = 100000;
inline constexpr float kSharePitch = 120;  // the share button sits this far left of Done
inline constexpr float kSlide = 500;       // how far the strip and the panel move out of sight
inline constexpr float kSlideSeconds = 0.5f;
inline constexpr float kDoneDelay = 0.3f;   // from the accepted tap to the end
inline constexpr float kCheckDelay = 1.0f;  // completion check after each choice

// The item strip: below the bottom edge until a category opens.
inline constexpr float kStripY = -395;
inline constexpr float kStripHeight = 200;
inline constexpr float kStripInnerWidths = 2.7f;  // window widths
inline constexpr float kFirstItemX = 90;
inline constexpr float kItemPitch = 170;
inline constexpr float kBadgeScale = 0.7f;
inline constexpr float kBadgeY = 0.2f;  // of the item's height
inline constexpr float kCloseY = 380;

// The category panel and its backdrop.
inline constexpr float kBackdropX = 320;
inline constexpr float kBackdropY = 33;
inline constexpr float kPanelY = 80;
inline constexpr float kPanelHeight = 250;
inline constexpr float kPanelInnerWidths = 3.5f;  // window widths
inline constexpr float kFirstButtonX = 130;
inline constexpr float kButtonPitch = 200;
// Category buttons that stand higher than the row, so their pictures line up (category, rise).
inline constexpr std::array<std::pair<int, float>, 5> kRaisedButtons{
    {{3, 25}, {4, 25}, {5, 10}, {6, 20}, {10, 15}}};

}  // namespace wedding::makeup
