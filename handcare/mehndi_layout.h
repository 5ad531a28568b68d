// The mehndi scene's fixed layout: where the limbs, stains and pastes lie on the hands and on the
// legs, the tools' rest positions and offsets, the water drops and the coverage points. Positions
// are in the design frame; the legs' pictures, drops, shower area, coverage points and lemon
// hint are raised by the fit's gapY when the scene is built.
#pragma once
#include <array>
#include <string>

#include "activity/tool_activity.h"
#include "core/item_strip.h"
#include "core/limb_layout.h"
#include "core/tools/drying_clock.h"
#include "core/tools/tool_row.h"
#include "core/tools/water_drops.h"
#include "engine/math.h"

namespace wedding::mehndi {

using eng::Vec2;

// Tool numbers: the index into the scene's trays, hand tools and rest positions. Number 2 is
// made like the others but never comes on screen.
enum Tool : int { kEmptySlot = 0, kCone = 1, kUnused = 2, kLemon = 3, kShower = 4, kTowel = 5 };
inline constexpr int kToolSlots = 6;

struct ToolPictures {
  const char* tray;
  const char* tool;
  float trayY;  // before the gap
  Vec2 rest;    // before the gap
};
inline constexpr std::array<ToolPictures, kToolSlots> kTools{{
    {"", "", 0, {0, 0}},
    {"Mehndi_tool1.png", "Mehndi_Use1.png", 180, {320, 180}},
    {"Mehndi_tool2.png", "Mehndi_Use2.png", 190, {400, 190}},
    {"Mehndi_tool2.png", "Mehndi_Use2.png", 190, {320, 190}},
    {"Mehndi_tool3.png", "Mehndi_Use3.png", 200, {400, 200}},
    {"Mehndi_tool4.png", "Mehndi_Use4.png", 185, {320, 185}},
}};
inline constexpr float kTrayX = 320;  // where every tray stands once it has slid in

// Offsets from the finger.
inline constexpr Vec2 kConePickUp{80, -110};
inline constexpr Vec2 kConeStamp{-75, 165};
inline constexpr Vec2 kLemonMoving{0, 80};
inline constexpr Vec2 kShowerPickUp{-350, -800};
inline constexpr Vec2 kShowerMoving{-350, -300};
inline constexpr Vec2 kShowerHitArea{-70, 170};
inline constexpr Vec2 kTowelMoving{0, 70};

inline constexpr int kFinishMargin = 5;
inline constexpr int kLemonExtraMargin = 5;   // the lemon completes with finishMargin + 5 left
inline constexpr int kDropsLeftForTowel = 8;  // the towel completes past drops - 8 wiped
inline constexpr uint8_t kStainDone = 249;    // the shower completes past this stain opacity
inline constexpr float kPutDownCoolDown = 0.3f;
inline constexpr float kGlideSeconds = 0.2f;
inline constexpr float kSlideSeconds = 0.5f;
inline constexpr float kSlidePause = 0.5f;

// The tool rows, each tray's rest position less the gap; the scene adds its own actions.
inline std::vector<ToolRow> mehndiToolRows(float gapY) {
  const auto at = [gapY](int k) { return Vec2{kTools[k].rest.x, kTools[k].rest.y - gapY}; };
  return {
      {},
      {.tray = kTools[kCone].tray,
       .tool = kTools[kCone].tool,
       .rest = at(kCone),
       .pickUp = kConePickUp,
       .erase = Stroke{kConeStamp, 1.0f},
       .coverage = {kFinishMargin, CoverBy::kLastStamp}},
      {.tray = kTools[kUnused].tray, .tool = kTools[kUnused].tool, .rest = at(kUnused)},
      {.tray = kTools[kLemon].tray,
       .tool = kTools[kLemon].tool,
       .rest = at(kLemon),
       .moving = kLemonMoving,
       .coverage = {kFinishMargin + kLemonExtraMargin, CoverBy::kToolBox},
       .trayInHand = TrayInHand::kExtrasOnly},  // unseen on the panel while the lemon is held
      {.tray = kTools[kShower].tray,
       .tool = kTools[kShower].tool,
       .rest = at(kShower),
       .pickUp = kShowerPickUp,
       .moving = kShowerMoving,
       .hitArea = kShowerHitArea,
       .heldSound = "Spa_shower.mp3"},
      {.tray = kTools[kTowel].tray,
       .tool = kTools[kTowel].tool,
       .rest = at(kTowel),
       .pickUp = std::nullopt,
       .moving = kTowelMoving,
       .hitArea = kTowelMoving,
       .moveSound = {"towel.mp3", 0.7f}},
  };
}

// The steps: the cone (its tray brought by the next button), the lemon sliding in as the cone's
// tray leaves, the clock's turn with no tray, the shower after the turn, the towel sliding in
// as the shower's tray leaves. No pointing hand.
inline std::vector<ToolStep> mehndiSteps() {
  return {{.trays = {kCone}, .first = kCone},
          {.trays = {kLemon}, .first = kLemon, .together = true},
          {.together = true},
          {.trays = {kShower}, .first = kShower},
          {.trays = {kTowel}, .first = kTowel, .together = true}};
}

// Drops rest 1.5..3.5 s, swell to 0.85..1.15 in 0.3 s and run down 15 units in 1..2 s.
inline constexpr DropLoop kDropLoop{1.5f, 2.0f, 0.85f, 0.3f, 1.0f, 1.0f, 15.0f};

// The clock that lets the paste dry.
inline constexpr Vec2 kClockPos{-420, 325};
inline constexpr float kClockScale = 0.4f;
inline constexpr Vec2 kClockPivot{170, 144};
inline constexpr Vec2 kClockTravel{500, 0};
inline constexpr float kClockTurnSeconds = 4.0f;
inline constexpr float kClockStay = 4.2f;
inline constexpr ClockLook kClockLook{kClockPos, kClockScale, kClockPivot};
inline constexpr ClockRun kClockRun{kClockTravel, kSlideSeconds, kClockTurnSeconds, kClockStay};

inline constexpr Vec2 kBurstLeft{230, 617};
inline constexpr Vec2 kBurstRight{406, 617};
inline constexpr int kBurstZ = 100000;

// The design panel.
inline constexpr float kPanelY = 80;  // its lower edge, before the gap
inline constexpr float kPanelHeight = 220;
inline constexpr float kPanelInnerWidths = 2.85f;  // window widths
inline constexpr Vec2 kFirstDesign{100, 110};
inline constexpr Vec2 kDesignStep{180, 0};
inline constexpr Vec2 kBadgePlace{0.5f, 0.15f};
inline constexpr Vec2 kPanelLeaves{0, -500};
inline constexpr int kDesigns = 10;

// The limbs: the right one as drawn, the left one its mirror image.
inline const ByLimb<PairPlacement> kLimbs{{{514.07f, 842.15f}, {133.98f, 842.44f}},
                                          {{488.04f, 794.65f}, {193.24f, 794.42f}}};
inline const ByLimb<PairPlacement> kDesignsOnLimbs{{{460.51f, 684.35f}, {189.09f, 682.96f}},
                                                   {{470.45f, 767.3f}, {210.81f, 767.07f}}};
inline const ByLimb<PairPlacement> kNails{{{323.76f, 945.52f}, {323.76f, 945.52f}},
                                          {{323.76f, 945.52f}, {323.76f, 945.52f}}};
inline const ByLimb<std::string> kLimbPicture{"Mehandi_hand.png", "Mehandi_leg.png"};
inline const ByLimb<std::string> kBareLimbPicture{"Mehandi_hand1.png", "Mehandi_leg1.png"};
inline const ByLimb<const char*> kFirstStain{"Mehndi_Red11.png", "Mehndi_Red21.png"};
inline const ByLimb<eng::Rect> kLimbArea{{65, 350, 500, 600}, {150, 420, 370, 580}};
inline const ByLimb<std::array<Vec2, 2>> kLemonHint{{{{291, 500}, {475, 500}}},
                                                    {{{187, 747}, {272, 750}}}};

// The limbs, the stain and paste of the design over them and the nails, before the gap.
inline std::vector<PairRow> mehndiPairs(bool hand) {
  return {{"limb", kLimbPicture.get(hand).c_str(), kLimbs.get(hand)},
          {"stain", kFirstStain.get(hand), kDesignsOnLimbs.get(hand), true},
          {"paste", kFirstStain.get(hand), kDesignsOnLimbs.get(hand), true},
          {"nail", "Mehandi_Nail.png", kNails.get(hand), true}};
}
// The snapshot: the bare limbs with the faint paste and the nails.
inline std::vector<SnapshotRow> mehndiSnapshot(bool hand) {
  const char* bare = kBareLimbPicture.get(hand).c_str();
  return {{"limb", kAnyTool, bare, kLimbPicture.get(hand).c_str()}, {"paste"}, {"nail"}};
}

// The design panel along the bottom, its lower edge lowered by the gap.
inline ItemStripLayout designStrip(float width, float gapY) {
  ItemStripLayout layout;
  layout.position = {0, kPanelY - gapY};
  layout.viewSize = {width, kPanelHeight};
  layout.innerSize = {kPanelInnerWidths * width, kPanelHeight};
  layout.itemCount = kDesigns;
  layout.firstItem = kFirstDesign;
  layout.itemStep = kDesignStep;
  return layout;
}

// Water drops, in list order.
inline constexpr std::array<Vec2, 54> kHandDrops{{
    {98, 898},  {163, 879}, {191, 923}, {126, 802}, {177, 780}, {205, 844}, {161, 723}, {226, 740},
    {140, 660}, {208, 661}, {282, 674}, {125, 607}, {119, 565}, {176, 605}, {238, 611}, {304, 626},
    {179, 546}, {227, 550}, {267, 553}, {307, 558}, {181, 493}, {176, 428}, {219, 499}, {222, 416},
    {264, 517}, {260, 427}, {300, 530}, {299, 476}, {443, 913}, {497, 933}, {531, 856}, {425, 823},
    {474, 844}, {511, 789}, {406, 755}, {457, 756}, {489, 715}, {368, 698}, {436, 697}, {506, 665},
    {520, 588}, {341, 625}, {399, 626}, {458, 583}, {344, 555}, {407, 548}, {476, 544}, {350, 495},
    {383, 493}, {388, 417}, {426, 493}, {431, 406}, {472, 502}, {471, 419},
}};
inline constexpr std::array<Vec2, 32> kLegDrops{{
    {126, 923}, {200, 903}, {261, 958}, {154, 818}, {214, 788}, {258, 856}, {181, 699}, {229, 668},
    {265, 708}, {188, 575}, {240, 545}, {279, 585}, {187, 502}, {223, 496}, {260, 486}, {300, 475},
    {411, 972}, {473, 945}, {551, 927}, {417, 898}, {464, 852}, {504, 862}, {423, 772}, {459, 743},
    {496, 754}, {415, 645}, {463, 591}, {409, 567}, {496, 526}, {386, 508}, {415, 487}, {448, 500},
}};

// Coverage points, in list order.
inline constexpr std::array<Vec2, 66> kHandPoints{{
    {89, 889},  {146, 908}, {214, 918}, {111, 803}, {165, 819}, {231, 828}, {147, 732}, {188, 744},
    {244, 757}, {130, 668}, {182, 678}, {227, 690}, {301, 694}, {118, 622}, {177, 624}, {243, 632},
    {312, 638}, {118, 531}, {169, 561}, {240, 570}, {312, 585}, {172, 521}, {227, 525}, {268, 531},
    {315, 552}, {181, 466}, {178, 382}, {224, 482}, {221, 429}, {220, 341}, {260, 475}, {252, 374},
    {300, 489}, {296, 435}, {437, 918}, {501, 907}, {552, 870}, {420, 840}, {495, 821}, {533, 783},
    {408, 767}, {457, 754}, {502, 735}, {360, 711}, {443, 702}, {509, 694}, {353, 649}, {420, 642},
    {524, 634}, {525, 564}, {545, 521}, {338, 581}, {392, 571}, {483, 560}, {341, 540}, {389, 523},
    {436, 516}, {475, 516}, {350, 484}, {354, 428}, {385, 480}, {388, 415}, {429, 468}, {429, 383},
    {471, 480}, {470, 404},
}};
inline constexpr std::array<Vec2, 43> kLegPoints{{
    {117, 940}, {191, 959}, {281, 977}, {136, 852}, {205, 865}, {271, 877}, {176, 744}, {223, 755},
    {267, 751}, {187, 662}, {261, 675}, {186, 578}, {231, 575}, {277, 578}, {181, 515}, {239, 505},
    {298, 500}, {186, 463}, {214, 447}, {239, 434}, {270, 431}, {299, 423}, {408, 978}, {492, 963},
    {569, 939}, {410, 911}, {477, 874}, {539, 848}, {410, 797}, {461, 774}, {502, 749}, {405, 678},
    {457, 672}, {497, 654}, {402, 577}, {496, 575}, {378, 484}, {435, 485}, {498, 493}, {380, 434},
    {411, 432}, {443, 435}, {467, 445},
}};

// The drops and the points of the variant, before the gap.
inline const ByLimb<std::vector<Vec2>> kDrops{{kHandDrops.begin(), kHandDrops.end()},
                                              {kLegDrops.begin(), kLegDrops.end()}};
inline const ByLimb<std::vector<Vec2>> kPoints{{kHandPoints.begin(), kHandPoints.end()},
                                               {kLegPoints.begin(), kLegPoints.end()}};

}  // namespace wedding::mehndi
