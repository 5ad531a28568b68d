// Where everything of the face spa sits, in the layer's design coordinates (640 by 1136). The
// face pictures are drawn to these numbers. The tool table and the steps are in spa_tables.h.
#pragma once
#include <array>

#include "engine/math.h"

namespace wedding {

namespace spa {

using eng::Vec2;

// Where a position given "before the gapY correction" below stands on this screen.
inline Vec2 withGap(Vec2 p, float gapY) {
  return {p.x, p.y - gapY};
}

// Tool numbers: the index into the trays, the hand tools and their rest positions.
enum Tool : int {
  kFoam = 0,
  kShower = 1,
  kMaskBrush1 = 2,
  kSteamer = 3,
  kPimpleRemover = 4,
  kTweezer = 5,
  kMaskBrush2 = 6,
  kLemon = 7,
  kBlush = 8,
  kToolCount = 9,
};

inline constexpr Vec2 kCharacterPos{321.27f, 502.23f};
inline constexpr Vec2 kNoseDirtPos{320.01f, 653.04f};
inline constexpr Vec2 kFoamPos{318.59f, 658.71f};  // also the middle of the face for praise bursts
inline constexpr Vec2 kBlushPos{320, 509};
inline constexpr Vec2 kEyeDarkLeftPos{223, 692};
inline constexpr Vec2 kEyeDarkRightPos{413, 693};
inline constexpr Vec2 kDirtPos{320.01f, 662.96f};
inline constexpr Vec2 kEyeLemonPos[2] = {{225.05f, 695.55f}, {417.87f, 695.48f}};
inline constexpr eng::Rect kFaceRect{180, 460, 310, 350};

struct Hair {
  const char* picture;
  Vec2 position;
};
inline constexpr std::array<Hair, 6> kEyebrowHairs{{
    {"spa_eyebrow4.png", {200, 767}},
    {"spa_eyebrow5.png", {239, 775}},
    {"spa_eyebrow6.png", {282, 757}},
    {"spa_eyebrow4.png", {372, 763}},
    {"spa_eyebrow5.png", {413, 776}},
    {"spa_eyebrow6.png", {455, 761}},
}};

// Five of these, chosen at random, get a pimple.
inline constexpr std::array<Vec2, 16> kPimplePoints{{
    {202, 796},
    {259, 841},
    {284, 788},
    {336, 842},
    {361, 787},
    {417, 814},
    {314, 723},
    {183, 632},
    {252, 629},
    {217, 577},
    {258, 513},
    {323, 486},
    {386, 520},
    {371, 642},
    {447, 640},
    {408, 605},
}};
inline constexpr int kPimpleCount = 5;
inline constexpr int kHairCount = 6;
inline constexpr int kIndicatorCount = 6;
// The rings are magenta over pimples and hairs (the palette's, not a flat pure red), a soft lemon
// gold over the eyes.
inline constexpr eng::Color3B kRingColour{214, 36, 110};
inline constexpr eng::Color3B kEyeRingColour{255, 226, 150};

// The last two coincide on purpose: they run with their own timings.
inline constexpr std::array<Vec2, 28> kWaterDropPoints{{
    {198, 801}, {230, 836}, {254, 804}, {280, 847}, {299, 799}, {317, 846}, {350, 806},
    {387, 845}, {414, 807}, {290, 781}, {352, 778}, {312, 722}, {319, 644}, {180, 642},
    {219, 629}, {259, 647}, {191, 597}, {230, 598}, {225, 544}, {266, 526}, {310, 503},
    {357, 510}, {402, 552}, {366, 644}, {419, 642}, {454, 644}, {391, 605}, {391, 605},
}};

// Coverage points of every erasing step; a step is done when 3 or fewer are left.
inline constexpr std::array<Vec2, 36> kDummyPoints{{
    {168, 659}, {223, 644}, {293, 646}, {179, 592}, {237, 593}, {295, 593}, {198, 548}, {256, 553},
    {241, 501}, {279, 521}, {305, 462}, {316, 500}, {364, 482}, {373, 529}, {434, 534}, {364, 648},
    {421, 644}, {476, 652}, {360, 596}, {415, 591}, {454, 583}, {410, 550}, {317, 737}, {319, 684},
    {321, 600}, {186, 777}, {212, 825}, {227, 785}, {265, 846}, {282, 777}, {324, 850}, {318, 767},
    {380, 846}, {389, 783}, {419, 826}, {446, 788},
}};
inline constexpr size_t kPointsLeftWhenDone = 3;

inline constexpr float kPanelTop = 255;
// The shower rests 25 further right from step 2 on.
inline constexpr float kShowerStepFourShift = 25;
// Where the pointing hand starts for each step, before the gapY correction, and the rub it
// shows across the face: from the active tray a jump to the forehead, then across the forehead
// and the cheeks.
inline constexpr Vec2 kHintStart[5] = {{197, 151}, {223, 154}, {136, 180}, {163, 160}, {427, 140}};
inline constexpr std::array<Vec2, 4> kHintRub{{{247, 776}, {392, 776}, {230, 564}, {392, 564}}};
inline constexpr Vec2 kSteamBarPos{600, 540};
inline constexpr Vec2 kClockPos{-400, 450};
inline constexpr float kClockScale = 0.4f;
inline constexpr Vec2 kClockPivot{170, 144};
inline constexpr Vec2 kClockTravel{500, 0};
inline constexpr Vec2 kPlateLemonPos[2] = {{55, 60}, {130, 60}};

// Timings and amounts.
inline constexpr float kCoolDown = 0.32f;
inline constexpr float kSlideSeconds = 1.0f;
inline constexpr float kSlideWidths = 2;  // trays slide two window widths to the left
inline constexpr float kNextStepPause = 1.0f;
inline constexpr float kSteamPerTick = 0.3f;
inline constexpr float kSteamDone = 97;  // the tick that finds more than this completes
// The face sweats as it warms: every other drop from half-way, the rest from three quarters,
// each within its five-percent band.
inline constexpr float kSweatHalf = 50, kSweatThreeQuarters = 75, kSweatBand = 5;
inline constexpr int kBlushStep = 3;
inline constexpr int kBlushCompleteFrom = 250;

}  // namespace spa

}  // namespace wedding
