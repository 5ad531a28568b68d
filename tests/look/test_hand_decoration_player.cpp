/*
 * Plays the jewellery screen by touches and waits on the game clock, then reads the scene back to
 * tell what it shows. A test shows the scene first, usually through open; the other helpers build
 * on each other, from a tap on a node's centre up to a choice in each category. Taps aim at where
 * a node is at that moment, so opening and closing the strip wait out the slides before returning.
 */
#include "tests/look/test_hand_decoration_player.h"

#include <algorithm>
#include <utility>

#include "core/globals.h"
#include "core/item_strip.h"
#include "engine/director.h"
#include "overlay/activity_overlay.h"
#include "support/node_by_name.h"
#include "tests/look/look_nodes.h"
#include "tests/menus/screen_probe.h"

namespace wedding {

std::vector<bool> DecorationVariants() {
  return {true, false};
}

std::vector<VariantOnWindow> VariantsOnWindows() {
  std::vector<VariantOnWindow> cases;
  for (bool onHand : DecorationVariants())
    for (auto [width, height] : {std::pair{640, 1136}, std::pair{1080, 2340}})
      cases.push_back({onHand, width, height});
  return cases;
}

std::string CaseName(const VariantOnWindow& c) {
  return (c.onHand ? "Hands" : "Feet") + std::to_string(c.width);
}

// The level is stored after launch and before the scene is shown, so that set-up finds it. A
// failed ASSERT here ends only this method, not the calling test.
void DecorationTest::open(bool onHand, int width, int height, int unlockLevel, int selectedLevel) {
  launch(width, height);
  eng::director().getStore().setIntegerForKey("UnlockLevel", unlockLevel);
  eng::director().getStore().flush();
  showScene(onHand ? kHandDecoration : kLegDecoration, selectedLevel);
  ASSERT_EQ(sceneName(), "HandDecoration");
  ASSERT_NE(deco(), nullptr);
}

HandDecoration* DecorationTest::deco() const {
  return probe::RunningLayer<HandDecoration>();
}

void DecorationTest::tapNode(const eng::Node* node) {
  tapDesign(probe::WorldCentre(node));
}

void DecorationTest::openCategory(int category) {
  tapNode(IconOf(deco(), category));
  driver().wait(kSlidesDone);
}

void DecorationTest::closeStrip() {
  tapNode(NodeNamed<eng::ui::Button>(deco(), "close"));
  driver().wait(kSlidesDone);
}

bool DecorationTest::reveal(int item) {
  const float width = eng::director().getWinSize().width;
  for (int attempt = 0; attempt < 8; ++attempt) {
    const eng::Vec2 at = probe::WorldCentre(deco()->itemStrip()->item(item));
    if (at.x > 80 && at.x < width - 80) return true;
    // At most 300 per drag, centred on the window so the finger stays inside it. With width 640
    // and the item at 900, towards is -300 and the finger goes from 470 to 170.
    const float towards = std::clamp(width / 2 - at.x, -300.0f, 300.0f);
    const eng::Vec2 from{width / 2 - towards / 2, at.y};
    dragDesign(from, from + eng::Vec2{towards, 0}, 0.5);
    driver().wait(1.0);  // the strip coasts and settles
  }
  return false;
}

void DecorationTest::choose(int item) {
  ASSERT_TRUE(reveal(item)) << "item " << item;
  tapNode(deco()->itemStrip()->item(item));
}

bool DecorationTest::stripOpen() const {
  return NodeNamed<eng::ui::Button>(deco(), "close")->getPositionX() <
         eng::director().getWinSize().width;
}

// The open category is kept after closing and starts at 1, so it counts only together with
// stripOpen. Another strip must close first because the icons are out of view while one is open.
void DecorationTest::chooseIn(int category, int item) {
  if (stripOpen() && deco()->openCategory() != category) closeStrip();
  if (!stripOpen()) openCategory(category);
  choose(item);
}

void DecorationTest::chooseInEvery(int item1, int item2, int item3) {
  const int items[] = {item1, item2, item3};
  for (int c = 1; c <= 3; ++c) {
    openCategory(c);
    choose(items[c - 1]);
    driver().wait(0.45);  // the thumbnail's pulse
    closeStrip();
  }
}

// Category 2, item 7 on the hands expects "HA_use27.png". The frame name is compared too, since
// pictures can share a texture, and a picture without a texture never counts as worn.
bool DecorationTest::wears(int category, int item) const {
  const LimbPair pair = PairOf(deco(), "piece" + std::to_string(category));
  const auto expected = eng::Sprite::create(formatNumbered(
      deco()->limb() == Limb::kHand ? "HA_use%d%d.png" : "LA_use%d%d.png", {category, item}));
  auto same = [&](const eng::Sprite* sprite) {
    return sprite->getTexture() == expected->getTexture() &&
           sprite->getSpriteFrame().name == expected->getSpriteFrame().name;
  };
  return expected->getTexture() && same(pair.primary) && same(pair.second);
}

bool DecorationTest::completionShown() const {
  return NodeNamed<eng::Sprite>(deco(), "share")->getScaleX() == 1 &&
         deco()->hints()->menuButton()->getScaleX() == 0;
}

int DecorationTest::voiced(const std::string& effect) const {
  return probe::Count(effects(), effect);
}

}  // namespace wedding
