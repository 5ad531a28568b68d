#include "tests/handcare/mehndi_player.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/globals.h"
#include "core/tools/tool_set.h"
#include "engine/director.h"
#include "engine/store.h"

namespace wedding {

using namespace mehndi;

void MehndiTest::openMehndi(bool hands, int width, int height, int unlockLevel, int selectedLevel) {
  launch(width, height);
  eng::director().getStore().setIntegerForKey("UnlockLevel", unlockLevel);
  eng::director().getStore().flush();
  SelectedLevel = selectedLevel;
  showScene(hands ? kHandMehndi : kLegMehndi);
  ASSERT_EQ(sceneName(), "MehndiView");
  ASSERT_NE(view(), nullptr);
}

MehndiView* MehndiTest::view() const {
  eng::Scene* scene = eng::director().getRunningScene();
  if (!scene) return nullptr;
  for (const auto& child : scene->getChildren()) {
    if (auto* v = dynamic_cast<MehndiView*>(child.get())) return v;
  }
  return nullptr;
}

eng::Vec2 MehndiTest::toWindowPixels(eng::Vec2 layerPoint) const {
  return toWindow(view()->convertToWorldSpace(layerPoint));
}

eng::Vec2 MehndiTest::layerPointOf(const eng::Node* node) const {
  return view()->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

bool MehndiTest::shows(const eng::Sprite* sprite, const std::string& file) {
  eng::SpriteFrame frame = eng::director().getTextureCache().getFrame(file);
  return frame.valid() && sprite->getTexture() == frame.texture &&
         sprite->getTextureRect() == frame.rect;
}

void MehndiTest::down(eng::Vec2 p) {
  lastFinger = p;
  eng::Vec2 w = toWindowPixels(p);
  driver().down(w.x, w.y);
}

void MehndiTest::move(eng::Vec2 p) {
  lastFinger = p;
  eng::Vec2 w = toWindowPixels(p);
  driver().move(w.x, w.y);
}

void MehndiTest::up() {
  eng::Vec2 w = toWindowPixels(lastFinger);
  driver().up(w.x, w.y);
}

void MehndiTest::tap(eng::Vec2 p) {
  // The window point is kept: the tap may end the scene it started on.
  lastFinger = p;
  eng::Vec2 w = toWindowPixels(p);
  driver().down(w.x, w.y);
  driver().step();
  driver().up(w.x, w.y);
  driver().step();
}

bool MehndiTest::waitUntil(const std::function<bool()>& done, double seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    if (done()) return true;
    driver().step();
  }
  return done();
}

bool MehndiTest::waitForTray(int k, double seconds) {
  return waitUntil(
      [this, k] {
        eng::Sprite* t = view()->tools().tray(k);
        return IsPickable(t) && t->getNumberOfRunningActions() == 0 &&
               t->getPositionX() < WinSize().width;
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

void MehndiTest::showDesign(int d) {
  const float w = WinSize().width;
  for (int tries = 0; tries < 8; ++tries) {
    eng::Vec2 at = layerPointOf(view()->designs()->item(d));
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
  tap(layerPointOf(view()->designs()->item(d)));
  driver().wait(0.45);  // the button's press pulse
}

void MehndiTest::grantReward() {
  ASSERT_TRUE(host().dismissLastAlert(-1));
  driver().step(1);
  ASSERT_TRUE(host().grantLastReward());
  driver().step(2);
}

void MehndiTest::startPainting() {
  tap(view()->next()->getPosition());
  ASSERT_TRUE(waitForTray(kCone));
}

int MehndiTest::paintCone(int maxMoves) {
  int moves = 0;
  const std::vector<eng::Vec2> points = view()->tools().points().points();
  while (view()->toolInHand() == kCone && moves < maxMoves) {
    for (eng::Vec2 p : points) {
      if (view()->toolInHand() != kCone || moves >= maxMoves) break;
      move(p - kConeStamp);  // the stamps, not the finger, cover the design
      ++moves;
    }
  }
  return moves;
}

int MehndiTest::dabLemon(int maxMoves) {
  int moves = 0;
  const std::vector<eng::Vec2> points = view()->tools().points().points();
  while (view()->toolInHand() == kLemon && moves < maxMoves) {
    for (eng::Vec2 p : points) {
      if (view()->toolInHand() != kLemon || moves >= maxMoves) break;
      move(p - kLemonMoving);
      ++moves;
    }
  }
  return moves;
}

int MehndiTest::shower(int maxMoves, bool insideArea) {
  const eng::Rect area = view()->showerArea();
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
    for (eng::Sprite* drop : view()->drops()) {
      if (view()->toolInHand() != kTowel || moves >= maxMoves) break;
      if (drop->getOpacity() != 255) continue;
      any = true;
      move(drop->getPosition() - kTowelMoving);
      ++moves;
    }
    if (!any) break;
  }
  return moves;
}

void MehndiTest::playCone() {
  ASSERT_TRUE(waitForTray(kCone));
  pickTray(kCone);
  ASSERT_EQ(view()->toolInHand(), kCone);
  paintCone();
  ASSERT_EQ(view()->toolInHand(), kNone) << "the cone did not complete";
  liftAndSettle();
}

void MehndiTest::playLemon() {
  ASSERT_TRUE(waitForTray(kLemon));
  pickTray(kLemon);
  ASSERT_EQ(view()->toolInHand(), kLemon);
  dabLemon();
  ASSERT_EQ(view()->toolInHand(), kNone) << "the lemon did not complete";
  liftAndSettle();
}

void MehndiTest::playShower() {
  ASSERT_TRUE(waitForTray(kShower));
  pickTray(kShower);
  ASSERT_EQ(view()->toolInHand(), kShower);
  shower();
  ASSERT_EQ(view()->toolInHand(), kNone) << "the shower did not complete";
  liftAndSettle();
}

void MehndiTest::playTowel() {
  ASSERT_TRUE(waitForTray(kTowel));
  pickTray(kTowel);
  ASSERT_EQ(view()->toolInHand(), kTowel);
  dryDrops();
  ASSERT_EQ(view()->toolInHand(), kNone) << "the towel did not complete";
  liftAndSettle();
}

void MehndiTest::playPainting() {
  playCone();
  playLemon();
  playShower();
  playTowel();
}

}  // namespace wedding
