// Where the jewellery screen puts its nodes, for the hands and for the feet. Limb positions are
// design positions before the variant's shift: the hands move down by the fit's gapY, the feet up.
#pragma once
#include <array>

#include "core/limb_layout.h"
#include "engine/math.h"

namespace wedding::decoration {

inline constexpr int kCategoryCount = 3;
inline constexpr int kItemCount = 10;
inline constexpr float kCheckDelay = 1.0f;  // completion check after the last choice
inline constexpr float kSlideSeconds = 0.5f;
inline constexpr float kFeetWidening = 1.192f;  // the feet's category 1 pieces

inline constexpr int kPanelZ = 4;
inline constexpr int kStripZ = 5;
inline constexpr int kIconZ = 5;
inline constexpr int kBurstZ = 100000;

// Category icons and the item strip slide by these to leave or enter the view.
inline constexpr eng::Vec2 kIconSlide{0, -500};
inline constexpr eng::Vec2 kStripSlide{0, 500};

inline constexpr float kPanelTop = 250;  // the panel hangs from (320, kPanelTop - gapY)
inline constexpr float kStripY = -380;   // lower edge of the strip out of sight; +500 in view
inline constexpr float kStripHeight = 220;
inline constexpr float kStripInnerWidths = 3.265f;  // window widths
inline constexpr eng::Vec2 kFirstItem{120, 110};
inline constexpr eng::Vec2 kItemStep{207, 0};
inline constexpr float kCloseY = 400;
inline constexpr float kIconY = 230;
inline constexpr std::array<float, kCategoryCount> kIconX{0.2f, 0.5f, 0.8f};  // window widths
inline constexpr float kShareBelowButton = 100;  // under the overlay's corner button

struct Pictures {
  const char* base;
  const char* piece;  // with (category, item)
  const char* thumb;  // with (category, item)
};
inline const ByLimb<Pictures> kPictures{
    {"HA_Hand.png", "HA_use%d%d.png", "HA_thumb%d%d.png"},
    {"Mehandi_leg.png", "LA_use%d%d.png", "LA_thumb%d%d.png"},
};
// The strip's first pictures, in both variants; it is out of sight until a category opens and
// gives it that category's thumbnails.
inline constexpr const char* kFirstStripPattern = "HA_thumb1%d.png";

inline const ByLimb<PairPlacement> kBase{
    {{470.57f, 588.53f}, {167.47f, 588.8f}, false, true},
    {{455.17f, 795.56f}, {169.17f, 797.53f}, false, true},
};

// The henna the bride was given on the mehndi screen stays on her limbs, under the jewellery. The
// feet show that screen's stain picture, placed on each foot as the mehndi screen places it on
// the same leg picture (its design place less its leg place, added to the feet's places above).
// The hands show the back of the hand, which the mehndi screen never draws: the same design as
// a stain of its own, drawn on the hand picture's frame and so placed as the hands are.
inline const ByLimb<PairPlacement> kHenna{
    kBase.hand,
    {{437.58f, 768.21f}, {186.74f, 770.18f}, false, true},
};
inline const ByLimb<const char*> kHennaPattern{"HA_Henna%d.png", "Mehndi_Red2%d.png"};  // design
inline constexpr int kHennaDesigns = 10;

// Jewellery pairs, categories 1 to 3.
inline const ByLimb<std::array<PairPlacement, kCategoryCount>> kPieces{
    {{
        {{490, 688.03f}, {155.75f, 687.77f}, false, false},
        {{543.87f, 835.17f}, {97.58f, 836.62f}, false, false},
        {{492.54f, 393.75f}, {142.06f, 391.77f}, true, false},
    }},
    {{
        {{434, 773.53f}, {188.87f, 771.75f}, false, true},
        {{421.39f, 580.33f}, {202.57f, 579.92f}, false, true},
        {{438.24f, 451.12f}, {182.98f, 452.9f}, false, true},
    }},
};

}  // namespace wedding::decoration
