// The face spa as data: the nodes of the face, the nine tools (pictures, rest positions before
// the gapY correction, offsets from the finger, erasing, coverage, sounds), the trays' extras,
// the tools' effects, the snapshot's layers and what each erasing reveals, and the five steps.
#pragma once
#include <vector>

#include "activity/tool_activity.h"
#include "core/node_table.h"
#include "core/tools/drop_set.h"
#include "core/tools/drying_clock.h"
#include "core/tools/target_set.h"
#include "spa/spa_layout.h"

namespace wedding::spa {

inline constexpr Coverage kFaceCoverage{static_cast<int>(kPointsLeftWhenDone) + 1,
                                        CoverBy::kHitArea};
inline const MoveSound kRub{"Spa_shampoo rub.mp3", 1.56f};
inline const MoveSound kPowder{"Spa_powder.mp3", 1.01f};

// The mask boxes and the powder stay on the panel while their tool is in the hand, the shower's
// tray goes, the lemon plate hands out one slice at a time and keeps its state.
inline std::vector<ToolRow> toolTable() {
  using enum TrayInHand;
  return {
      {.tray = "spa_soap.png",
       .tool = "spa_soap.png",
       .rest = {150, 200},
       .pickUp = Vec2{0, 70},
       .moving = {0, 70},
       .hitArea = Vec2{0, 70},
       .erase = Stroke{{0, 70}},
       .coverage = kFaceCoverage,
       .trayInHand = kExtrasOnly},
      {.tray = "Spa_PanelShower.png",
       .tool = "Spa_Shower.png",
       .rest = {480, 200},
       .pickUp = Vec2{0, 70},
       .moving = {0, 70},
       .hitArea = Vec2{-75, 155},
       .erase = Stroke{{-75, 155}},
       .coverage = kFaceCoverage,
       .snapshotOnPickUp = true,
       .heldSound = "Spa_shower.mp3",
       .anchor = Vec2{0.97f, 0.86f}},
      {.tray = "Spa_PanelMaskBrush1.png",
       .tool = "Spa_PanelMaskBrush1.png",
       .rest = {180, 220},
       .pickUp = Vec2{-25, 70},
       .moving = {-22, 60},
       .hitArea = Vec2{-30, 110},
       .erase = Stroke{{-30, 110}},
       .coverage = kFaceCoverage,
       .snapshotOnPickUp = true,
       .trayInHand = kExtrasOnly,
       .moveSound = kRub},
      {.tray = "Spa_PanelSteamer.png",
       .tool = "Spa_Steamer.png",
       .rest = {100, 230},
       .pickUp = Vec2{0, 0},
       .moving = {0, 25},
       .hitArea = Vec2{0, 100},
       .heldSound = "Spa_steamer.mp3"},
      {.tray = "Spa_PanelPimpleRemover.png",
       .tool = "Spa_PimpleRemover.png",
       .rest = {285, 200},
       .pickUp = Vec2{0, 0},
       .moving = {-50, 75},
       .hitArea = Vec2{-100, 115},
       .rotation = 35},
      {.tray = "Spa_PanelTweezer.png",
       .tool = "Spa_Tweezer2.png",
       .rest = {515, 180},
       .pickUp = Vec2{-10, 100},
       .moving = {-70, 0},
       .hitArea = Vec2{-135, 0}},
      {.tray = "Spa_PanelMaskBrush2.png",
       .tool = "Spa_PanelMaskBrush2.png",
       .rest = {120, 220},
       .pickUp = Vec2{0, 50},
       .moving = {-22, 60},
       .hitArea = Vec2{-30, 110},
       .erase = Stroke{{-30, 110}},
       .coverage = kFaceCoverage,
       .snapshotOnPickUp = true,
       .trayInHand = kExtrasOnly,
       .moveSound = kRub},
      {.tray = "spa_lemonplate.png",
       .tool = "spa_lemonbig.png",
       .rest = {270, 190},
       .pickUp = Vec2{0, 100},
       .moving = {0, 50},
       .hitArea = Vec2{0, 50},
       .trayInHand = kUnchanged},
      {.tray = "spa_panelblushBrush.png",
       .tool = "spa_Blushuse.png",
       .rest = {380, 200},
       .pickUp = Vec2{0, 50},
       .moving = {0, 50},
       .hitArea = Vec2{0, 50},
       .trayInHand = kExtrasOnly},
  };
}

inline const std::vector<TrayExtra> kTrayExtras{
    {kFoam, {"soapPlate", "spa_soapplate.png", {0, -25}, -1}, true},
    {kMaskBrush1, {"maskBox", "Spa_MaskBox1.png", {-10, 65}, -1}},
    {kMaskBrush2, {"maskBox", "Spa_MaskBox2.png", {-10, 65}, -1}},
    {kBlush, {"powder", "spa_panelpowder.png", {-45, 60}, -1}},
    {kLemon, {"plateLemon", "spa_lemonsmall.png", kPlateLemonPos[0]}},
    {kLemon, {"plateLemon", "spa_lemonsmall.png", kPlateLemonPos[1]}},
};

// The shower sprays only while it is in the hand.
inline const std::vector<ToolEffect> kToolEffects{
    {kShower, "showerParticle.plist", "showerSpray", {0.87f, 0.95f}, 0, true},
    {kSteamer, "Steamer.plist", "steamPuff", {0.5f, 0.7f}},
    {kBlush, "ToolStar.plist", "blushStar", {0.5f, 0.5f}, -1},
};

// The face's layers under the pimples and over them, in their stack order.
inline const std::vector<NodeRow> kFaceNodes{{"face", "spa_character.png", kCharacterPos},
                                             {"noseDirt", "Spa_NoseDirt.png", kNoseDirtPos}};
inline const std::vector<NodeRow> kFaceLayerNodes{
    {"hair", kEyebrowHairs[0].picture, kEyebrowHairs[0].position},
    {"hair", kEyebrowHairs[1].picture, kEyebrowHairs[1].position},
    {"hair", kEyebrowHairs[2].picture, kEyebrowHairs[2].position},
    {"hair", kEyebrowHairs[3].picture, kEyebrowHairs[3].position},
    {"hair", kEyebrowHairs[4].picture, kEyebrowHairs[4].position},
    {"hair", kEyebrowHairs[5].picture, kEyebrowHairs[5].position},
    {"foam", "spa_bubblemask.png", kFoamPos, 0, StartAs::kHidden},
    {"blush", "SpaBlush.png", kBlushPos, 0, StartAs::kTransparent},
    {"eyeDark", "spa_eyedark.png", kEyeDarkLeftPos},
    {"eyeDark", "spa_eyedark1.png", kEyeDarkRightPos},
    {"dirt", "spa_dirtmask.png", kDirtPos},
};
inline const std::vector<NodeRow> kEyeLemonNodes{
    {"eyeLemon", "spa_lemonbig.png", kEyeLemonPos[0], 0, StartAs::kHidden},
    {"eyeLemon", "spa_lemonbig.png", kEyeLemonPos[1], 0, StartAs::kHidden}};

// What the snapshot draws (the foam only while the shower takes it off) and what each erasing
// leaves beneath: the finger's first rub the foam over a clean face, the masks their mask (the
// second over the nose and the pimples' marks too), the shower the bare face.
inline const std::vector<SnapshotRow> kSnapshotLayers{
    {"face"}, {"noseDirt"}, {"dirt"}, {"eyeDark"}, {"hair"}, {"pimple"}, {"foam", kShower}};
inline const std::vector<RevealRow> kReveals{{kNoTool, "foam", true},
                                             {kNoTool, "dirt", false},
                                             {kMaskBrush2, "noseDirt", false},
                                             {kMaskBrush2, "pimple", false},
                                             {kMaskBrush2, "foam", true, "Spa_Mask2.png"},
                                             {kMaskBrush1, "foam", true, "Spa_Mask1.png"},
                                             {kShower, "foam", false}};

// The five steps: their trays in sliding order, the first active tray, the pointing hand's
// start; the shower leaves with the first two and waits (25 further right from step two on).
inline std::vector<ToolStep> stepTable() {
  return {{{kFoam, kShower}, kFoam, kHintStart[0], 0, kShower},
          {{kMaskBrush1, kShower}, kMaskBrush1, kHintStart[1], 0, kShower, kShowerStepFourShift},
          {{kSteamer, kPimpleRemover, kTweezer}, kSteamer, kHintStart[2]},
          {{kMaskBrush2, kLemon, kShower}, kMaskBrush2, kHintStart[3]},
          {{kBlush}, kBlush, kHintStart[4]}};
}

// The face spa only uses the rub across the face: from the active tray a jump to the forehead,
// then across the forehead and the cheeks.
inline const std::vector<HintRow> kHints{{{kHintRub.begin(), kHintRub.end()}}};
inline const HandToolsSetup kKitSetup{
    .pickUpSound = "Tap Button New.mp3", .coolDown = kCoolDown, .hideHintOnPickUp = true};
inline const RingLook kRingLook{"RoundIndication.png", kRingColour, 100};
inline const DropLoop
    kDropLoop{};  // swell to 0.7..0.95, run down 15 units in 1..2 s, rest 1.5..3.5 s
inline const ClockLook kClockLook{kClockPos, kClockScale, kClockPivot};
inline const ClockRun kClockRun{kClockTravel, 0.5f, 4.0f, 4.2f, 1.0f};  // in, turn, stay, out

}  // namespace wedding::spa
