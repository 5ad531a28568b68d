// The face spa played from the screen alone at the four window shapes: trays found by their
// pictures, the pointing hand checked against the tray it rests on, foam and masks rubbed where
// the frame still shows the look to change, rings swept away, and every step held against its
// reference picture. One case opens the spa from the level screen by its card.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "core/globals.h"
#include "core/scene_flow.h"
#include "engine/director.h"
#include "support/frame_reference.h"
#include "support/sighted_tools.h"

using namespace wedding;

namespace {

bool skin(eng::Color4B c) {
  return c.r > 150 && c.r > c.g + 15 && c.g > c.b + 8;
}
bool foam(eng::Color4B c) {
  return std::min({c.r, c.g, c.b}) > 185 && c.b + 8 >= c.r;
}
bool green(eng::Color4B c) {
  return c.g > c.r + 15 && c.g > c.b + 10;
}
bool pink(eng::Color4B c) {
  return c.r > 200 && c.b > c.g + 8;
}
// The rings over pimples and hairs: a deep raspberry, far redder than the lips.
bool redRing(eng::Color4B c) {
  return c.r > 190 && c.g < 60 && c.r > c.b + 80;
}
// The rings over the eyes are one flat gold; a lemon slice's pulp is yellower and lighter.
bool goldRing(eng::Color4B c) {
  return c.r >= 249 && std::abs(c.g - 226) <= 5 && std::abs(c.b - 150) <= 8;
}

ToolLook tool(std::string name, std::string tray, std::string inHand, bool hinted) {
  ToolLook t;
  t.name = std::move(name);
  t.tray = std::move(tray);
  t.tool = std::move(inHand);
  t.hinted = hinted;
  return t;
}

const ToolLook kFoam = tool("foam bottle", "spa_soap.png", "spa_soap.png", true);
// The shower's hose runs off the window: it is not followed on screen.
const ToolLook kShower = tool("shower", "Spa_PanelShower.png", "", false);
const ToolLook kMask1 =
    tool("first mask brush", "Spa_PanelMaskBrush1.png", "Spa_PanelMaskBrush1.png", true);
const ToolLook kMask2 =
    tool("second mask brush", "Spa_PanelMaskBrush2.png", "Spa_PanelMaskBrush2.png", true);
// Its steam hides it: followed by the tray alone.
const ToolLook kSteamer = tool("steamer", "Spa_PanelSteamer.png", "", true);
// Both counting tools are done when no red ring is left.
ToolLook remover() {
  ToolLook t = tool("pimple remover", "Spa_PanelPimpleRemover.png", "", false);
  t.doneWhenClear = true;
  return t;
}
ToolLook tweezer() {
  ToolLook t = tool("tweezer", "Spa_PanelTweezer.png", "", false);
  t.trayScore = 65;  // two thin blades: resampled, their edges differ a lot
  t.doneWhenClear = true;
  return t;
}
const ToolLook kBlush = tool("blush brush", "spa_panelblushBrush.png", "spa_Blushuse.png", true);

ToolLook lemon() {
  ToolLook t = tool("lemon slice", "spa_lemonplate.png", "spa_lemonbig.png", false);
  t.grip = "spa_lemonsmall.png";
  t.glides = false;  // it stays on the eye
  t.trayStays = true;
  t.doneWhenClear = true;  // the rings over the eyes go as a slice lands
  return t;
}

class SightedSpa : public SightedTools, public ::testing::WithParamInterface<WindowShape> {
 protected:
  // The face, from the towel and hair above it (nothing covers them): its box in the character
  // picture is 182..492 across and 286..676 down, in design units from the picture's corner.
  bool findFace(const eng::Image& frame) {
    eng::Vec2 origin;
    if (!findOrigin(frame, "spa_character.png", {204, 72, 880, 500}, origin)) return false;
    face = {static_cast<int>(origin.x + units(182)), static_cast<int>(origin.y + units(286)),
            static_cast<int>(units(310)), static_cast<int>(units(390))};
    return true;
  }
  PixelBox cheeks() const {
    return {face.x, face.y + face.height / 2, face.width, face.height / 3};
  }
  bool erasing(const ToolLook& t, const ColourTest& todo, const std::string& step) {
    if (!pickUp(t)) return false;
    return rub(t, face, todo, step);
  }
  bool counting(const ToolLook& t, const ColourTest& todo, float reach, const std::string& step) {
    if (!pickUp(t)) return false;
    return sweep(t, face, todo, reach, step);
  }
  bool lemons() {
    for (int n = 1; n <= 2; ++n) {
      if (!pickUp(lemon())) return false;
      if (!sweep(lemon(), face, goldRing, 80, n == 1 ? "10-lemon-one" : "10-lemon-two"))
        return false;
    }
    return true;
  }
  bool steam() {
    if (!pickUp(kSteamer)) return false;
    const eng::Vec2 middle{face.x + face.width / 2.0f, face.y + face.height / 2.0f};
    return holdAt(kSteamer, middle, "06-steam");
  }
  bool blush() {
    if (!pickUp(kBlush)) return false;
    return sweep(kBlush, cheeks(), nullptr, 0, "12-blush");
  }
  bool playToEnd() {
    return erasing(kFoam, skin, "02-foam") && erasing(kShower, foam, "03-rinse") &&
           erasing(kMask1, skin, "04-mask1") && erasing(kShower, green, "05-rinse") && steam() &&
           counting(remover(), redRing, 170, "07-pimples") &&
           counting(tweezer(), redRing, 170, "08-hairs") && erasing(kMask2, skin, "09-mask2") &&
           lemons() && erasing(kShower, pink, "11-rinse") && blush();
  }
  PixelBox face;
};

// The spa opens from the level screen's card at the smallest window, directly at the others.
TEST_P(SightedSpa, PlaysEveryStepFromTheScreen) {
  activity = "spa";
  startAt(GetParam());
  eng::director().getStore().setIntegerForKey("UnlockLevel", 3);
  eng::director().getStore().flush();
  if (GetParam().width == 640) {
    showScene(1);
    ASSERT_TRUE(openLevelByCard(3));
  } else {
    showScene(4);
  }
  ASSERT_EQ(sceneName(), "SpaView");
  hold(30);
  const eng::Image setUp = look();
  EXPECT_TRUE(MatchesReference(setUp, reference("01-setup")));
  if (!findFace(setUp)) {
    stuck(setUp, "no face on screen");
    return;
  }
  ASSERT_TRUE(playToEnd());
  const PictureMatch next = waitForNextButton();
  ASSERT_TRUE(next.found) << "no next button after the blush (best score " << next.score << ")";
  EXPECT_TRUE(particlesOver(face)) << "the spa ends without a celebration over the bride";
  hold(60);
  compare("13-end");
  driver().tap(next.centre.x, next.centre.y);
  hold(30);
  EXPECT_EQ(sceneName(), "LevelScreen");
  RecordProperty("looks", looks);
  reportLooks();
}

INSTANTIATE_TEST_SUITE_P(Shapes, SightedSpa, ::testing::ValuesIn(SightedShapes()),
                         [](const auto& info) {
                           return ShapeName(info.param.width, info.param.height);
                         });

}  // namespace
