// Where everything of the face spa sits, in the layer's design coordinates (640 by 1136), and
// the offsets that place each tool, its hit area and its erase stamps relative to the finger.
// The face pictures are drawn to these numbers.
#pragma once
#include <array>

#include "activity/tool_activity.h"
#include "core/globals.h"
#include "core/node_table.h"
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

// The trays, with their rest positions before the gapY correction (y - gapY on screen).
struct TrayDef {
  const char* tray;
  const char* tool;
  Vec2 rest;
};
inline constexpr std::array<TrayDef, kToolCount> kTrays{{
    {"spa_soap.png", "spa_soap.png", {150, 200}},
    {"Spa_PanelShower.png", "Spa_Shower.png", {480, 200}},
    {"Spa_PanelMaskBrush1.png", "Spa_PanelMaskBrush1.png", {180, 220}},
    {"Spa_PanelSteamer.png", "Spa_Steamer.png", {100, 230}},
    {"Spa_PanelPimpleRemover.png", "Spa_PimpleRemover.png", {285, 200}},
    {"Spa_PanelTweezer.png", "Spa_Tweezer2.png", {515, 180}},
    {"Spa_PanelMaskBrush2.png", "Spa_PanelMaskBrush2.png", {120, 220}},
    {"spa_lemonplate.png", "spa_lemonbig.png", {270, 190}},
    {"spa_panelblushBrush.png", "spa_Blushuse.png", {380, 200}},
}};
inline constexpr float kPanelTop = 255;
inline constexpr float kShowerStepFourShift =
    25;  // the shower rests 25 further right from step 2 on

// Offsets from the finger of the hand tool (on pick-up and while moving), of the hit area
// (`dummySprite`) and of the erase stamps.
struct ToolOffsets {
  Vec2 pickUp, moving, hitArea, stamp;
};
inline constexpr std::array<ToolOffsets, kToolCount> kOffsets{{
    {{0, 70}, {0, 70}, {0, 70}, {0, 70}},            // foam bottle
    {{0, 70}, {0, 70}, {-75, 155}, {-75, 155}},      // shower
    {{-25, 70}, {-22, 60}, {-30, 110}, {-30, 110}},  // mask brush 1
    {{0, 0}, {0, 25}, {0, 100}, {0, 0}},             // steamer
    {{0, 0}, {-50, 75}, {-100, 115}, {0, 0}},        // pimple remover
    {{-10, 100}, {-70, 0}, {-135, 0}, {0, 0}},       // tweezer
    {{0, 50}, {-22, 60}, {-30, 110}, {-30, 110}},    // mask brush 2
    {{0, 100}, {0, 50}, {0, 50}, {0, 0}},            // lemon slice
    {{0, 50}, {0, 50}, {0, 50}, {0, 0}},             // blush brush
}};

// Where the pointing hand starts for each step, before the gapY correction.
inline constexpr Vec2 kHintStart[5] = {{197, 151}, {223, 154}, {136, 180}, {163, 160}, {427, 140}};

// The face's layers under the pimples and over them, in their stack order.
inline std::vector<NodeRow> faceNodes() {
  return {{"face", "spa_character.png", kCharacterPos},
          {"noseDirt", "Spa_NoseDirt.png", kNoseDirtPos}};
}
inline std::vector<NodeRow> faceLayerNodes() {
  std::vector<NodeRow> rows;
  for (const Hair& hair : kEyebrowHairs) rows.push_back({"hair", hair.picture, hair.position});
  rows.push_back({"foam", "spa_bubblemask.png", kFoamPos, 0, StartAs::kHidden});
  rows.push_back({"blush", "SpaBlush.png", kBlushPos, 0, StartAs::kTransparent});
  rows.push_back({"eyeDark", "spa_eyedark.png", kEyeDarkLeftPos});
  rows.push_back({"eyeDark", "spa_eyedark1.png", kEyeDarkRightPos});
  rows.push_back({"dirt", "spa_dirtmask.png", kDirtPos});
  return rows;
}

// The five steps: their trays in sliding order, the first active tray, the pointing hand's
// start; the shower leaves with the first two and waits (25 further right from step two on).
inline std::vector<ToolStep> spaSteps() {
  return {{{kFoam, kShower}, kFoam, kHintStart[0], 0, kShower},
          {{kMaskBrush1, kShower}, kMaskBrush1, kHintStart[1], 0, kShower, kShowerStepFourShift},
          {{kSteamer, kPimpleRemover, kTweezer}, kSteamer, kHintStart[2]},
          {{kMaskBrush2, kLemon, kShower}, kMaskBrush2, kHintStart[3]},
          {{kBlush}, kBlush, kHintStart[4]}};
}

// Timings.
inline constexpr float kCoolDown = 0.32f;
inline constexpr float kSlideSeconds = 1.0f;
inline constexpr float kSteamPerTick = 0.3f;
inline constexpr int kBlushStep = 3;

}  // namespace spa

}  // namespace wedding
