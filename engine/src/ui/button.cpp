// Picture button: normal, pressed and disabled pictures as child sprites centred in the
// button, one shown at a time; an optional zoom while the finger is down.
#include "engine/ui.h"

namespace eng::ui {

namespace {

// The pictures sit below anything the game hangs on the button (lock badges and the like).
constexpr int kRendererZ = -1;

// The pressed and disabled pictures show the normal one until they are given a file of their own.
void loadOrFollow(Sprite& renderer, const Sprite& normal, const std::string& file) {
  if (file.empty()) {
    renderer.setSpriteFrame(normal.getSpriteFrame());
  } else {
    renderer.setTexture(file);
  }
}

}  // namespace

Button::Button() {
  touchEnabled_ = true;  // a button answers taps unless the scene says otherwise
  normal_ = addChild(Sprite::create(), kRendererZ);
  pressed_ = addChild(Sprite::create(), kRendererZ);
  disabled_ = addChild(Sprite::create(), kRendererZ);
  for (Sprite* s : {normal_, pressed_, disabled_}) s->setAnchorPoint({0.5f, 0.5f});
  showRenderer();
}

std::shared_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled) {
  auto button = std::make_shared<Button>();
  button->loadTextures(normal, pressed, disabled);
  return button;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
  loadTextureNormal(normal);
  loadTexturePressed(pressed);
  loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& file) {
  if (!file.empty()) normal_->setTexture(file);
  if (pressedFollowsNormal_) pressed_->setSpriteFrame(normal_->getSpriteFrame());
  if (disabledFollowsNormal_) disabled_->setSpriteFrame(normal_->getSpriteFrame());
  layoutRenderers();
}

void Button::loadTexturePressed(const std::string& file) {
  pressedFollowsNormal_ = file.empty();
  loadOrFollow(*pressed_, *normal_, file);
  layoutRenderers();
}

void Button::loadTextureDisabled(const std::string& file) {
  disabledFollowsNormal_ = file.empty();
  loadOrFollow(*disabled_, *normal_, file);
  layoutRenderers();
}

void Button::setContentSize(Size s) {
  customSize_ = true;
  Node::setContentSize(s);
  layoutRenderers();
}

void Button::setOpacity(uint8_t o) {
  Node::setOpacity(o);
  for (Sprite* s : {normal_, pressed_, disabled_}) s->setOpacity(o);
}

void Button::setColor(Color3B c) {
  Node::setColor(c);
  for (Sprite* s : {normal_, pressed_, disabled_}) s->setColor(c);
}

void Button::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled_ && highlighted_) setHighlighted(false);
  showRenderer();
}

bool Button::hitTest(Vec2 worldPoint) const {
  return enabled_ && Widget::hitTest(worldPoint);
}

bool Button::onTouchBegan(Touch* t) {
  return enabled_ && Widget::onTouchBegan(t);
}

void Button::layoutRenderers() {
  // Without a size of its own the button is as large as its normal picture.
  if (!customSize_) Node::setContentSize(normal_->getContentSize());
  const Size s = getContentSize();
  for (Sprite* r : {normal_, pressed_, disabled_}) r->setPosition(s.width / 2, s.height / 2);
}

void Button::showRenderer() {
  normal_->setVisible(enabled_ && !highlighted_);
  pressed_->setVisible(enabled_ && highlighted_);
  disabled_->setVisible(!enabled_);
}

void Button::onPressStateChanged() {
  showRenderer();
  if (highlighted_) {
    if (zoomOnPress_ && zoomScale_ != 0.0f && !zoomed_) {
      baseScaleX_ = getScaleX();
      baseScaleY_ = getScaleY();
      setScale(baseScaleX_ * (1 + zoomScale_), baseScaleY_ * (1 + zoomScale_));
      zoomed_ = true;
    }
  } else if (zoomed_) {
    setScale(baseScaleX_, baseScaleY_);
    zoomed_ = false;
  }
}

}  // namespace eng::ui
