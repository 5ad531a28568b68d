#include "core/game_layer.h"

#include "core/helpers.h"

namespace wedding {

bool GameLayer::initWith(const SceneContext& context) {
  context_ = context;
  return init();
}

bool GameLayer::init() {
  if (!eng::Layer::init()) return false;
  setup();

  // The listener never swallows: the overlay's own listener hears the same touches.
  touchListener = eng::TouchListener::create();
  touchListener->setSwallowTouches(false);
  touchListener->onTouchBegan = [this](eng::Touch* t) { return touchBegan(layerPoint(t)); };
  touchListener->onTouchMoved = [this](eng::Touch* t) { touchMoved(layerPoint(t)); };
  touchListener->onTouchEnded = [this](eng::Touch* t) { touchEnded(layerPoint(t)); };
  eng::director().getEventDispatcher().addListenerWithSceneGraphPriority(touchListener, this);
  touchListener->setEnabled(true);

  // The back key means nothing in the first two seconds of a scene.
  scheduleOnce([this](float) { enableKeyback(); }, 2.0f, "EnableKeyback");
  if (startsUpdateAtCreation()) scheduleUpdate();
  if (scalesToFit()) setScale(fit().scaleX, fit().scaleY);
  return true;
}

// The touch in this layer's space: the one conversion every screen's touches take. Its y is the
// design height minus the y-down view point, which the flip gives exactly; below the middle of
// the frame that value lies on the view point's float grid (2^-13 units below y 112, 2^-14 up
// to 568), coarser than the engine's y-up location, which is rounded once. No conversion that
// rounds once, in float or in double, in either order, gives these values (at 1080x2340 a
// third of the window's pixel rows differ), and the rubbed steps have always completed on them.
eng::Vec2 GameLayer::layerPoint(const eng::Touch* t) const {
  return convertToNodeSpace(eng::director().convertToGL(t->getLocationInView()));
}

void GameLayer::enableTouch() {
  if (touchListener) touchListener->setEnabled(true);
}

void GameLayer::disableTouch() {
  if (touchListener) touchListener->setEnabled(false);
}

void GameLayer::touchMethod(float delay) {
  disableTouch();
  scheduleOnce([this](float) { enableTouch(); }, delay, "TouchMethod");
}

void GameLayer::enableKeyback() {
  if (keyListener) {
    keyListener->setEnabled(true);
    return;
  }
  keyListener = eng::KeyListener::create();
  keyListener->onKeyReleased = [this](eng::KeyCode key) {
    if (key == eng::KeyCode::Back) keyBack();
  };
  eng::director().getEventDispatcher().addListenerWithSceneGraphPriority(keyListener, this);
  keyListener->setEnabled(true);
}

void GameLayer::disableKeyback() {
  if (keyListener) keyListener->setEnabled(false);
}

void GameLayer::pressFeedback(eng::Node* button, const std::string& sound) {
  if (!sound.empty()) playEffect(sound);
  runPressPulse(button);
}

void runPressPulse(eng::Node* button) {
  if (button) button->runAction(scalePulse(button, 0.1f, 0.2f));
}

}  // namespace wedding
