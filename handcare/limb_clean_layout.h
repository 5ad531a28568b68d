// Where everything of the cleaning scene sits, for the hand and for the leg, in the layer's
// design coordinates (640 by 1136): the limb layers, the water drops, the coverage points, the
// trays with their offsets from the finger, and the pointing hand's stops. The limb pictures
// are drawn to these numbers, so every drop and point lies on the limb.
#pragma once
#include <array>
#include <vector>

#include "activity/tool_activity.h"
#include "core/globals.h"
#include "core/limb_layout.h"
#include "core/node_table.h"
#include "core/tools/tool_row.h"
#include "core/tools/water_drops.h"
#include "engine/math.h"

namespace wedding::clean {

using eng::Vec2;

// Where a position given "before the gapY correction" stands on this screen.
inline Vec2 withGap(Vec2 p, float gapY) {
  return {p.x, p.y - gapY};
}

// Tool numbers: the index into the trays, the hand tools and their rest positions.
enum Tool : int {
  kPlaceholder = 0,  // a never-seen tray that leaves with the first step
  kFoamBottle = 1,
  kShower = 2,
  kTowel = 3,
  kMaskBowl = 4,
  kMaskBrush = 5,
  kNailFile = 6,
  kToolCount = 7,
};

struct LimbPicture {
  const char* file;
  Vec2 position;
};
inline const ByLimb<LimbPicture> kLimb{{"HC_Hand.png", {301.93f, 478.46f}},
                                       {"LegSpa_Leg.png", {301.78f, 400.63f}}};
inline constexpr const char* kLegInSnapshot = "LegSpa_Leg1.png";  // the unwashed look
inline const ByLimb<LimbPicture> kScratches{{"HS_ scratches.png", {269.07f, 664.11f}},
                                            {"LegSpa_scratches.png", {296.31f, 579.07f}}};
inline const ByLimb<LimbPicture> kDirt{{"HS_Darts.png", {270.71f, 664.1f}},
                                       {"LegSpa_Darts.png", {313.15f, 592.81f}}};
inline const ByLimb<LimbPicture> kFoam{{"HS_Bubble.png", {278.93f, 565.54f}},
                                       {"LegSpa_Bubble.png", {313, 582}}};
inline const ByLimb<LimbPicture> kMask{{"HS_Mask.png", {269.07f, 665.75f}},
                                       {"LegSpa_Mask.png", {313, 599}}};

// The leg's five toe nails and the dirt on them, big toe first.
inline constexpr int kNailCount = 5;
inline constexpr std::array<Vec2, kNailCount> kNailPos{{{184.64f, 916.28f},
                                                        {277.04f, 898.61f},
                                                        {339.38f, 861.63f},
                                                        {402.16f, 828.36f},
                                                        {455.5f, 770.25f}}};
inline constexpr std::array<Vec2, kNailCount> kNailDirtPos{{{192.32f, 961.66f},
                                                            {282.78f, 933.84f},
                                                            {344.01f, 894.68f},
                                                            {402.59f, 860.39f},
                                                            {452.64f, 791.58f}}};

inline constexpr Vec2 kCreamSpotPos{327, 607};
inline constexpr Vec2 kCreamDropPos{332, 738};
inline constexpr Vec2 kBottlePourPos{400, 700};
inline constexpr Vec2 kPraisePos{301, 465};
inline constexpr Vec2 kProgressPos{320, 1085};

inline const ByLimb<std::vector<Vec2>> kWaterDrops{
    {{139, 694}, {173, 620}, {196, 900}, {210, 811}, {240, 706}, {279, 942},
     {280, 860}, {290, 741}, {356, 892}, {350, 810}, {344, 732}, {411, 804},
     {399, 717}, {217, 611}, {289, 644}, {390, 614}, {241, 505}, {307, 537},
     {372, 521}, {261, 414}, {316, 410}, {377, 405}, {314, 337}, {380, 322}},
    {{169, 844}, {148, 763}, {214, 724}, {261, 825}, {262, 749}, {333, 810}, {326, 723}, {398, 773},
     {405, 694}, {460, 722}, {468, 651}, {143, 686}, {221, 700}, {269, 621}, {341, 665}, {394, 592},
     {471, 617}, {174, 537}, {275, 571}, {306, 530}, {412, 573}, {420, 518}, {493, 552}, {224, 399},
     {285, 451}, {305, 398}, {355, 461}, {385, 395}, {424, 440}, {456, 384}}};

// Coverage points: the first list measures the first pass, the second every pass after it.
inline const ByLimb<std::vector<Vec2>> kFirstPoints{
    {{134, 689}, {157, 633}, {192, 921}, {203, 842}, {217, 740}, {270, 960}, {271, 887}, {285, 775},
     {354, 893}, {349, 828}, {352, 755}, {413, 805}, {408, 727}, {191, 582}, {239, 673}, {288, 676},
     {342, 663}, {404, 651}, {237, 591}, {297, 590}, {408, 587}, {222, 512}, {279, 518}, {337, 519},
     {389, 524}, {244, 449}, {312, 448}, {384, 460}, {250, 366}, {320, 377}, {398, 381}},
    {{178, 851}, {169, 784}, {271, 855}, {255, 778}, {340, 826}, {331, 758}, {405, 796},
     {397, 726}, {460, 746}, {462, 709}, {128, 731}, {228, 709}, {339, 689}, {495, 666},
     {137, 638}, {252, 619}, {347, 610}, {476, 600}, {174, 533}, {281, 532}, {408, 525},
     {496, 515}, {195, 424}, {267, 425}, {383, 421}, {481, 416}, {201, 328}, {309, 324},
     {412, 330}, {475, 331}, {251, 257}, {375, 259}}};
inline const ByLimb<std::vector<Vec2>> kLaterPoints{
    {{140, 687}, {161, 630}, {198, 876}, {206, 819}, {220, 745}, {280, 908}, {282, 831}, {288, 760},
     {350, 847}, {349, 777}, {414, 780}, {411, 729}, {241, 685}, {300, 679}, {397, 664}, {203, 623},
     {296, 624}, {402, 622}, {198, 558}, {275, 559}, {387, 556}, {241, 493}, {328, 496}, {383, 497},
     {254, 427}, {316, 424}, {387, 418}, {252, 375}, {339, 384}, {401, 379}},
    {{166, 821}, {179, 735}, {267, 820}, {260, 750}, {336, 791}, {329, 725}, {408, 768},
     {399, 695}, {470, 688}, {135, 695}, {234, 687}, {332, 679}, {476, 646}, {138, 597},
     {241, 598}, {377, 589}, {487, 560}, {180, 493}, {309, 490}, {486, 474}, {203, 409},
     {339, 419}, {478, 392}, {212, 353}, {322, 367}, {464, 335}}};
// An erasing step is done on the move that leaves fewer than this many points.
inline constexpr int kFinishBelow = 5;
// The towel is done when more than (drops - this) drops are wiped.
inline constexpr int kDropsLeftDry = 6;

// The trays, their rest positions before the gapY correction, and the hand tools.
struct TrayDef {
  const char* tray;
  const char* tool;  // empty: no hand tool
  Vec2 rest;
};
inline constexpr std::array<TrayDef, kToolCount> kTrays{{
    {"Spa_PanelFoamBotle.png", "", {170, 200}},  // never seen (scale 0), never picked
    {"Spa_PanelFoamBotle.png", "Spa_FoamBotle1.png", {170, 220}},
    {"Spa_PanelShower.png", "Spa_Shower.png", {450, 190}},
    {"Mehndi_tool4.png", "Mehndi_Use4.png", {320, 175}},
    {"Spa_MaskBox2.png", "", {130, 200}},  // slides with the mask brush, never active
    {"Spa_PanelMaskBrush2.png", "Spa_PanelMaskBrush2.png", {175, 200}},
    {"HS_NailFile.png", "HS_NailFileUse.png", {320, 180}},
}};
inline constexpr float kPanelTop = 250;
inline constexpr float kNailFileTrayTurn = -25;
inline constexpr float kNailFileTurn = 60;

// The rub of the foam: stamps and hit area on the finger itself.
inline constexpr Vec2 kRubOffset{0, 0};
inline constexpr float kRubStampScale = 1.5f;

// Offsets from the finger of the hand tool (on pick-up and while moving) and of the hit area,
// where the erase stamps go too.
struct ToolOffsets {
  Vec2 pickUp, moving, hitArea;
};
inline constexpr ToolOffsets kBottleOffsets{{0, 70}, {0, 70}, {}};
inline constexpr ToolOffsets kShowerOffsets{{0, 70}, {-350, -300}, {-70, 170}};
inline constexpr float kShowerStampScale = 1.5f;
inline constexpr ToolOffsets kTowelOffsets{{}, {-22, 60}, {-30, 110}};  // placed on the first move
inline constexpr ToolOffsets kBrushOffsets{{35, 90}, {-25, 70}, {-35, 120}};
inline constexpr ToolOffsets kFileOffsets{{0, 70}, {50, 90}, {80, 150}};

// The tool rows, each tray at its rest position less the gap; the scene adds its own actions.
inline std::vector<ToolRow> cleanToolRows(float gapY) {
  const auto at = [gapY](int k) { return Vec2{kTrays[k].rest.x, kTrays[k].rest.y - gapY}; };
  const Coverage limb{kFinishBelow, CoverBy::kHitArea};
  const auto& bottle = kBottleOffsets;
  const auto& shower = kShowerOffsets;
  const auto& towel = kTowelOffsets;
  const auto& brush = kBrushOffsets;
  const auto& file = kFileOffsets;
  return {
      {.tray = kTrays[0].tray, .rest = at(0)},
      {.tray = kTrays[1].tray,
       .tool = kTrays[1].tool,
       .rest = at(1),
       .pickUp = bottle.pickUp,
       .moving = bottle.moving,
       .snapshotOnPickUp = true},
      {.tray = kTrays[2].tray,
       .tool = kTrays[2].tool,
       .rest = at(2),
       .pickUp = shower.pickUp,
       .moving = shower.moving,
       .hitArea = shower.hitArea,
       .erase = Stroke{shower.hitArea, kShowerStampScale},
       .coverage = limb,
       .snapshotOnPickUp = true,
       .heldSound = "Spa_shower.mp3"},
      {.tray = kTrays[3].tray,
       .tool = kTrays[3].tool,
       .rest = at(3),
       .pickUp = std::nullopt,  // the towel shows on the first move
       .moving = towel.moving,
       .hitArea = towel.hitArea,
       .moveSound = {"towel.mp3", 0.7f}},
      {.tray = kTrays[4].tray, .rest = at(4)},
      {.tray = kTrays[5].tray,
       .tool = kTrays[5].tool,
       .rest = at(5),
       .pickUp = brush.pickUp,
       .moving = brush.moving,
       .hitArea = brush.hitArea,
       .erase = Stroke{brush.hitArea, 1.0f},
       .coverage = limb,
       .snapshotOnPickUp = true,
       .moveSound = {"Mask.mp3", 1.56f}},
      {.tray = kTrays[6].tray,
       .tool = kTrays[6].tool,
       .rest = at(6),
       .pickUp = file.pickUp,
       .moving = file.moving,
       .hitArea = file.hitArea},
  };
}

// The rub of the foam and the nail file's sound, each at most once per lock.
inline const MoveSound kRubSound{"Spa_shampoo rub.mp3", 1.56f};
inline const MoveSound kFileSound{"towel.mp3", 1.28f};
// Drops wait 1.5..3.5 s, swell to 0.85..1.15 in 0.3 s and run down 15 units in 1..2 s.
inline constexpr DropLoop kDropLoop{1.5f, 2.0f, 0.85f, 0.3f, 1.0f, 1.0f, 15.0f};

// The pointing hand: where it starts for each tool (before the gapY correction) and its stops.
inline constexpr Vec2 kHintFoam{205, 166};
inline constexpr Vec2 kHintTowel1{377, 133};
inline constexpr Vec2 kHintBrush{212, 164};
inline constexpr Vec2 kHintTowel2{378, 135};
inline constexpr Vec2 kHintFile{370, 135};
inline const ByLimb<std::array<Vec2, 4>> kRubStops{
    {{{234, 528}, {384, 532}, {249, 408}, {393, 402}}},
    {{{236, 545}, {427, 545}, {236, 545}, {427, 545}}}};
inline const ByLimb<std::array<Vec2, 2>> kSweep{{{{245, 543}, {350, 543}}},
                                                {{{236, 545}, {427, 545}}}};
inline constexpr std::array<Vec2, 2> kFileStops{{{178, 941}, {216, 941}}};

// The limb's layers in their stack order (the leg adds its five nails and their dirt).
inline std::vector<NodeRow> limbNodes(bool hand) {
  std::vector<NodeRow> rows{{"limb", kLimb.get(hand).file, kLimb.get(hand).position},
                            {"scratches", kScratches.get(hand).file, kScratches.get(hand).position},
                            {"dirt", kDirt.get(hand).file, kDirt.get(hand).position}};
  static const char* const kNails[] = {"LS_NailDown1.png", "LS_NailDown2.png", "LS_NailDown3.png",
                                       "LS_NailDown4.png", "LS_NailDown5.png"};
  static const char* const kNailDirts[] = {"LegSpa_NailDirt1.png", "LegSpa_NailDirt2.png",
                                           "LegSpa_NailDirt3.png", "LegSpa_NailDirt4.png",
                                           "LegSpa_NailDirt5.png"};
  for (int i = 0; !hand && i < kNailCount; ++i) rows.push_back({"nail", kNails[i], kNailPos[i]});
  for (int i = 0; !hand && i < kNailCount; ++i)
    rows.push_back({"nailDirt", kNailDirts[i], kNailDirtPos[i]});
  rows.push_back({"foam", kFoam.get(hand).file, kFoam.get(hand).position, 0, StartAs::kHidden});
  rows.push_back({"cream", "spa_applycream.png", kCreamSpotPos, 2, StartAs::kScaledOut});
  return rows;
}

// What the snapshot draws (the leg unwashed) and what each erasing step reveals beneath it.
inline std::vector<SnapshotRow> cleanSnapshot(bool hand) {
  return {{"limb", kAnyTool, hand ? nullptr : kLegInSnapshot, kLimb.get(hand).file},
          {"scratches"},
          {"dirt"},
          {"nail"},
          {"nailDirt"},
          {"foam", kShower}};
}
inline std::vector<RevealRow> cleanReveals(bool hand) {
  return {{kNoTool, "foam", true},
          {kNoTool, "dirt", false},
          {kMaskBrush, "foam", true, kMask.get(hand).file, kMask.get(hand).position},
          {kShower, "foam", false}};
}

// The pointing hand's kinds: 0 from the tray onto the limb and a rub across it, 1 the rub of
// the foam to and fro, 2 the nail file over the big toe's nail, 3 the bottle onto the cream.
inline std::vector<HintRow> cleanHints(bool hand) {
  const auto& rub = kRubStops.get(hand);
  return {{{rub.begin(), rub.end()}},
          {{kSweep.get(hand)[0], kSweep.get(hand)[1]}, true},
          {{kFileStops[0], kFileStops[1], kFileStops[0], kFileStops[1]}},
          {{kCreamSpotPos}}};
}

// The steps: the trays that slide in together, the active one, the pointing hand's start and
// kind (0 the rub from the tray, 2 the nail file's), and the tray parked for a later step. The
// hand ends with the second towel, the leg goes on to the toe nails.
inline std::vector<ToolStep> cleanSteps(bool hand) {
  std::vector<ToolStep> steps{
      {{kPlaceholder, kFoamBottle, kShower}, kFoamBottle, kHintFoam, 3, kShower},
      {{kTowel}, kTowel, kHintTowel1, 0, kTowel},
      {{kMaskBowl, kMaskBrush, kShower}, kMaskBrush, kHintBrush, 0},
      {{kTowel}, kTowel, kHintTowel2, 0}};
  if (!hand) steps.push_back({{kNailFile}, kNailFile, kHintFile, 2});
  return steps;
}

// Timings.
inline constexpr float kCoolDown = 0.32f;
inline constexpr float kSlideSeconds = 1.0f;
inline constexpr float kFileSlideSeconds = 0.5f;
// A nail's dirt (255 at the start, shown as its opacity) goes down by a step a move; below the
// last step it is filed away on the next move.
inline constexpr int kNailDirtFull = 255;
inline constexpr int kNailDirtStep = 4;
inline constexpr int kNailDirtNearlyGone = 11;

}  // namespace wedding::clean
