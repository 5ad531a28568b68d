/*
 * Drives the mehndi scene through touches and the clock, and reads the view only to aim the finger
 * and to see when a tool is finished. A painting run opens the scene, picks a design, presses next
 * and then uses cone, lemon, shower and towel in that order. Each tool goes through playTool,
 * which waits for the tray, takes the tool, runs its movement loop and lifts the finger. Those
 * loops share one signal: toolInHand() stops naming the tool once its step completes, even with
 * the finger still down.
 */
#include "tests/handcare/mehndi_player.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/globals.h"
#include "core/tools/tool_set.h"
#include "engine/director.h"
#include "engine/store.h"
#include "support/node_by_name.h"

namespace wedding {

using namespace mehndi;

// The level is stored after the launch, which provides the director's store, and before the scene
// is shown, so the scene starts with it in place.
void MehndiTest::openMehndi(bool hands, int width, int height, int unlockLevel, int selectedLevel) {
  launch(width, height);
  eng::director().getStore().setIntegerForKey("UnlockLevel", unlockLevel);
  eng::director().getStore().flush();
  showScene(hands ? kHandMehndi : kLegMehndi, selectedLevel);
  ASSERT_EQ(sceneName(), "MehndiView");
  ASSERT_NE(view(), nullptr);
}

// Both the frame's name and its texture must match; a file without a valid frame gives false.
bool MehndiTest::shows(const eng::Sprite* sprite, const std::string& file) {
  eng::SpriteFrame frame = eng::director().getTextureCache().getFrame(file);
  return frame.valid() && sprite->getSpriteFrame().name == file &&
         sprite->getTexture() == frame.texture;
}

eng::Rect MehndiTest::showerArea() const {
  eng::Rect area = kLimbArea.get(view()->limb());
  if (view()->limb() != Limb::kHand) area.origin.y += fit().gapY;
  return area;
}

int MehndiTest::wipedDrops() const {
  int n = 0;
  for (const eng::Sprite* drop : NodesNamed<eng::Sprite>(view(), "drop"))
    n += drop->getOpacity() == 0;
  return n;
}

// A tray that is pickable but still running an action does not count, since pickTray aims at where
// the tray stands at that moment.
bool MehndiTest::waitForTray(int k, double seconds) {
  return waitUntil(
      [this, k] {
        eng::Sprite* t = view()->tools().tray(k);
        return isPickable(t) && t->getNumberOfRunningActions() == 0 &&
               t->getPositionX() < winSize().width;
      },
      seconds);
}

void MehndiTest::pickTray(int k) {
  eng::Rect box = view()->tools().tray(k)->getBoundingBox();
  down({box.getMidX(), box.getMidY()});
}

void MehndiTest::liftAndSettle() {
  up();
  driver().wait(0.4);
}

// Each try drags at most 400 units, then measures again once the strip has had time to settle.
// With w = 640 and the button at x = 900, the shift is limited from -580 to -400, so the finger
// goes from 520 to 120. After eight tries it returns wherever the button is.
void MehndiTest::showDesign(int d) {
  const float w = winSize().width;
  for (int tries = 0; tries < 8; ++tries) {
    eng::Vec2 at = layerPointOf(NodeNamed<ItemStrip>(view(), "designs")->item(d));
    if (at.x > 90 && at.x < w - 90) return;
    const float shift = std::fmax(-400.0f, std::fmin(400.0f, w / 2 - at.x));
    const float y = at.y;
    down({w / 2 - shift / 2, y});
    for (int step = 1; step <= 20; ++step) {
      move({w / 2 - shift / 2 + shift * static_cast<float>(step) / 20, y});
      driver().step();
    }
    up();
    driver().wait(1.5);
  }
}

void MehndiTest::chooseDesign(int d) {
  showDesign(d);
  tap(layerPointOf(NodeNamed<ItemStrip>(view(), "designs")->item(d)));
  driver().wait(0.45);  // the button's press pulse
}

void MehndiTest::grantReward() {
  ASSERT_TRUE(host().dismissLastAlert(-1));
  driver().step(1);
  ASSERT_TRUE(host().grantLastReward());
  driver().step(2);
}

void MehndiTest::startPainting() {
  tap(NodeNamed<eng::Sprite>(view(), "next")->getPosition());
  ASSERT_TRUE(waitForTray(kCone));
}

// The finger alternates between two spots 20 apart, so every call is a real move. Outside the area
// these are 30 and 10 left of its edge, so neither enters it.
int MehndiTest::shower(int maxMoves, bool insideArea) {
  const eng::Rect area = showerArea();
  const float x = insideArea ? area.getMidX() : area.getMinX() - 30;
  int moves = 0;
  while (view()->toolInHand() == kShower && moves < maxMoves) {
    move({x + static_cast<float>(moves % 2) * 20, area.getMidY()});
    ++moves;
  }
  return moves;
}

int MehndiTest::dryDrops(int maxMoves) {
  int moves = 0;
  while (view()->toolInHand() == kTowel && moves < maxMoves) {
    bool any = false;
    for (eng::Sprite* drop : NodesNamed<eng::Sprite>(view(), "drop")) {
      if (view()->toolInHand() != kTowel || moves >= maxMoves) break;
      // Only untouched drops are targets; one already fading or wiped is passed over.
      if (drop->getOpacity() != 255) continue;
      any = true;
      move(drop->getPosition() - kTowelMoving);
      ++moves;
    }
    // A pass that finds no full drop ends the loop, which would otherwise spin without making
    // moves.
    if (!any) break;
  }
  return moves;
}

int MehndiTest::coverPoints(int k, eng::Vec2 offset, int maxMoves) {
  int moves = 0;
  const std::vector<eng::Vec2> points = view()->tools().points().points();
  while (view()->toolInHand() == k && moves < maxMoves) {
    for (eng::Vec2 p : points) {
      // The tool can complete in the middle of a pass, so this is checked before each move.
      if (view()->toolInHand() != k || moves >= maxMoves) break;
      move(p - offset);
      ++moves;
    }
  }
  return moves;
}

// `use` must run until the tool completes: the hand has to be empty before the finger is lifted.
void MehndiTest::playTool(int k, const std::function<void()>& use) {
  ASSERT_TRUE(waitForTray(k)) << "tray " << k << " never came";
  pickTray(k);
  ASSERT_EQ(view()->toolInHand(), k);
  use();
  ASSERT_EQ(view()->toolInHand(), kNoTool) << "tool " << k << " did not complete";
  liftAndSettle();
}

void MehndiTest::playPainting() {
  playCone();
  playLemon();
  playShower();
  playTowel();
}

}  // namespace wedding
