/*
 * Builds sprites, labels, pulses and particle effects for scenes, and passes sound and
 * texture-cache calls on to the director. Sprites that get a parent here go through addSprite,
 * which hands them over and returns a plain pointer; the parent owns the sprite and must not be
 * null. The two background helpers share one window calculation, showFrameAndGaps, so it can be
 * repeated after a picture change.
 */
#include "core/helpers.h"

#include "core/globals.h"
#include "core/random.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/log.h"

namespace wedding {

namespace {

eng::Sprite* addSprite(eng::Node* parent, const std::string& file, eng::Vec2 position, float sx,
                       float sy, int z) {
  auto sprite = eng::Sprite::create(file);
  sprite->setScale(sx, sy);
  sprite->setPosition(position);
  return parent->addChild(std::move(sprite), z);
}

}  // namespace

eng::Size winSize() {
  return eng::director().getWinSize();
}

eng::Sprite* createBackground(eng::Node* parent, const std::string& file) {
  eng::Size win = winSize();
  return addSprite(parent, file, {win.width / 2, win.height / 2}, 1, 1, 0);
}

eng::Sprite* createTallBackground(eng::Node* parent, const std::string& file,
                                  const ScreenFit& fit) {
  eng::Sprite* background = createBackground(parent, file);
  showFrameAndGaps(background, fit);
  return background;
}

void showFrameAndGaps(eng::Sprite* background, const ScreenFit& fit) {
  // The whole picture (a background is a file of its own, never an atlas frame), not the
  // sprite's current size: a second call, or one after a picture change that failed, must
  // give the same window.
  const auto& texture = background->getTexture();
  const eng::Size picture = texture ? texture->contentSize() : background->getContentSize();
  // The margins are what the picture has beyond the design frame on each side. An 840 x 1536
  // picture has margins of 100 and 200; with gaps of 0 and 100 the window starts at (100, 100) and
  // measures 640 x 1336. A gap larger than its margin gives a negative start, outside the picture.
  const float marginX = (picture.width - designSize.width) / 2;
  const float marginY = (picture.height - designSize.height) / 2;
  background->setTextureRect(eng::Rect(marginX - fit.gapX, marginY - fit.gapY,
                                       designSize.width + 2 * fit.gapX,
                                       designSize.height + 2 * fit.gapY));
}

void anchorOnBoard(eng::Sprite* panel, float boardAnchorY) {
  const float height = panel->getContentSize().height;
  const float board = height - kPanelHeadroom;
  if (board <= 0) return;  // not the panel picture: keep the anchor it has
  // The board fills the panel's lower part, so its anchor is rescaled to the full height. For a
  // 340 high panel the board is 270, and a boardAnchorY of 0.5 becomes 135 / 340, about 0.397.
  panel->setAnchorPoint({0.5f, boardAnchorY * board / height});
}

void plainCardIfMissing(eng::Node* node, eng::Size size, const std::string& what) {
  if (!node) return;
  const eng::Size has = node->getContentSize();
  if (has.width > 0 && has.height > 0) return;
  eng::log("%s has no picture; a plain card stands in for it", what.c_str());
  // With a positive size set, a second call returns at the test above and adds no second card.
  node->setContentSize(size);
  constexpr eng::Color4B kPlainCard{236, 128, 170, 255};  // the game's rose
  node->addChild(eng::LayerColor::create(kPlainCard, size.width, size.height), -1);
}

eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 position) {
  return addSprite(parent, file, position, 1, 1, 0);
}

eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 position,
                          float scaleX, float scaleY) {
  return addSprite(parent, file, position, scaleX, scaleY, 0);
}

eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 position,
                          int zOrder) {
  return addSprite(parent, file, position, 1, 1, zOrder);
}

// The type of the last argument picks the overload: 2 is a z-order, 2.0f a scale on both axes.
eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 position,
                          float scale) {
  return addSprite(parent, file, position, scale, scale, 0);
}

// The sprite has no parent yet, so the caller must keep the returned pointer until it adds the
// sprite somewhere.
std::shared_ptr<eng::Sprite> createTempSprite(const std::string& file, eng::Vec2 position) {
  auto sprite = eng::Sprite::create(file);
  sprite->setPosition(position);
  return sprite;
}

eng::Label* createText(eng::Node* parent, const std::string& text, const std::string& font,
                       eng::Vec2 position, float size) {
  auto label =
      eng::Label::createWithTTF(text, font, size, {}, eng::TextHAlign::Left, eng::TextVAlign::Top);
  label->setColor(eng::Color3B::kWhite);
  label->setPosition(position);
  return parent->addChild(std::move(label));
}

eng::FiniteActionPtr scalePulse(const eng::Node* node, float shrink, float halfPeriod) {
  // The targets are absolute and fixed when the pulse is built, so build it while the node is at
  // its resting scale. From scale 1 with a shrink of 0.1 it goes to 0.9 and back to 1. The node
  // must not be null; startPulse checks that before calling.
  const float sx = node->getScaleX(), sy = node->getScaleY();
  return eng::seq(eng::scaleTo(halfPeriod, sx - shrink, sy - shrink),
                  eng::scaleTo(halfPeriod, sx, sy));
}

void startPulse(eng::Node* node, float shrink, float halfPeriod) {
  if (!node) return;
  node->runAction(eng::repeatForever(scalePulse(node, shrink, halfPeriod)));
}

eng::ParticleSystem* addBurst(eng::Node* parent, const std::string& plist, eng::Vec2 position,
                              int z) {
  auto effect = eng::ParticleSystem::create(plist);
  effect->setPosition(position);
  // Because the effect goes away by itself, callers must not use the returned pointer after it has
  // finished.
  effect->setAutoRemoveOnFinish(true);
  return parent->addChild(effect, z);
}

bool isTouching(const eng::Node* node, eng::Vec2 point, const eng::Node* reference) {
  if (!node || !node->getParent() || !reference) return false;
  eng::Vec2 world = reference->convertToWorldSpace(point);
  // The bounding box is in the space of the node's parent, so the point goes through world space
  // to get there. This lets the node and the reference sit under different parents with different
  // scales. A node without a parent counts as not touched.
  eng::Vec2 inParent = node->getParent()->convertToNodeSpace(world);
  return node->getBoundingBox().containsPoint(inParent);
}

void playSparkle() {
  // The low three bits give 0 to 7, and adding 1 gives the file numbers 1 to 8.
  uint32_t n = (random32() & 7u) + 1u;
  playEffect("CommonSparcle" + std::to_string(n) + ".mp3");
}

unsigned playEffect(const std::string& file, bool loop) {
  return eng::director().getAudio().playEffect(file, loop, 1.0f, 0.0f, 1.0f);
}

void stopEffect(unsigned id) {
  eng::director().getAudio().stopEffect(id);
}

void stopAllEffects() {
  eng::director().getAudio().stopAllEffects();
}

void emptyTextureCache() {
  auto& cache = eng::director().getTextureCache();
  cache.removeAllTextures();
  cache.removeUnusedTextures();
}

}  // namespace wedding
