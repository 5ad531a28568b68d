// Sprites: a picture frame drawn as one textured quad.
#include "engine/sprite.h"

#include "engine/director.h"
#include "engine/renderer.h"
#include "graphics/quad.h"

namespace eng {

Sprite::Sprite() {
  setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<Sprite> Sprite::create(const std::string& fileName) {
  auto sprite = std::make_shared<Sprite>();
  if (!fileName.empty()) sprite->setTexture(fileName);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(TexturePtr texture) {
  auto sprite = std::make_shared<Sprite>();
  sprite->setTexture(std::move(texture));
  return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithFrame(const SpriteFrame& frame) {
  auto sprite = std::make_shared<Sprite>();
  sprite->setSpriteFrame(frame);
  return sprite;
}

void Sprite::setTexture(const std::string& fileName) {
  // A missing picture has been logged by the cache; the sprite keeps what it showed.
  SpriteFrame frame = director().getTextureCache().getFrame(fileName);
  if (frame.valid()) setSpriteFrame(frame);
}

void Sprite::setTexture(TexturePtr texture) {
  SpriteFrame frame;
  if (texture) {
    frame.rect = {Vec2{}, texture->contentSize()};
    frame.originalSize = texture->contentSize();
  }
  frame.texture = std::move(texture);
  setSpriteFrame(frame);
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
  frame_ = frame;
  // Where the picture's top-left corner lies in its texture: a packed picture's trimmed rect
  // starts its left and top margins after it.
  const Vec2 corner = frame.trimmedCorner();
  const float top = frame.originalSize.height - corner.y - frame.rect.size.height;
  pictureOrigin_ = frame.rect.origin - Vec2{corner.x, top};
  setContentSize(frame.originalSize);
}

void Sprite::setTextureRect(const Rect& rect) {
  // The rectangle becomes the whole picture: untrimmed, content size = rect size.
  frame_.rect = {pictureOrigin_ + rect.origin, rect.size};
  frame_.offset = {};
  frame_.originalSize = rect.size;
  setContentSize(rect.size);
}

Rect Sprite::getTextureRect() const {
  return {frame_.rect.origin - pictureOrigin_, frame_.rect.size};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world) {
  if (!frame_.valid() || getOpacity() == 0) return;
  if (frame_.rect.size.width <= 0 || frame_.rect.size.height <= 0) return;  // nothing to show
  Vertex quad[4];
  if (!quad::frameVertices(frame_, flipX_, flipY_, world, quad::tint(getColor(), getOpacity()),
                           quad))
    return;
  renderer.drawQuad(frame_.texture.get(), quad, blend_);
}

}  // namespace eng
