// A textured quad: picture, texture rectangle, picture change and blend function.
#pragma once
#include "engine/node.h"
#include "engine/texture.h"

namespace eng {

// GL blend factors by value, so game code needs no GL header.
enum class BlendFactor : unsigned {
  Zero = 0,
  One = 1,
  SrcAlpha = 0x0302,
  OneMinusSrcAlpha = 0x0303,
  DstAlpha = 0x0304,
  OneMinusDstAlpha = 0x0305,
  SrcColor = 0x0300,
  OneMinusSrcColor = 0x0301,
  DstColor = 0x0306,
  OneMinusDstColor = 0x0307,
};

struct BlendFunc {
  BlendFactor src = BlendFactor::One;  // textures hold premultiplied alpha
  BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
  constexpr bool operator==(const BlendFunc&) const = default;
  static const BlendFunc kAlphaPremultiplied;
  static const BlendFunc kAdditive;
  static const BlendFunc kErase;  // source zero, destination one-minus-source-alpha
};
inline constexpr BlendFunc BlendFunc::kAlphaPremultiplied{BlendFactor::One,
                                                          BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::kAdditive{BlendFactor::SrcAlpha, BlendFactor::One};
inline constexpr BlendFunc BlendFunc::kErase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};

class Sprite : public Node {
 public:
  // An empty name (or a missing picture) gives an empty sprite: no picture, zero size.
  static std::shared_ptr<Sprite> create(const std::string& fileName = "");
  static std::shared_ptr<Sprite> createWithTexture(TexturePtr texture);
  static std::shared_ptr<Sprite> createWithFrame(const SpriteFrame& frame);
  Sprite();

  // Changes the picture; the content size follows the new picture.
  void setTexture(const std::string& fileName);
  void setTexture(TexturePtr texture);
  void setSpriteFrame(const SpriteFrame& frame);
  const SpriteFrame& getSpriteFrame() const { return frame_; }
  TexturePtr getTexture() const { return frame_.texture; }
  // The part of the picture to show, in design units of the picture (origin top-left, y down).
  // For a picture with a texture of its own it may reach past the edges: the edge pixels are
  // stretched there (clamp to edge). A packed picture shows its page's neighbours there.
  void setTextureRect(const Rect& rect);
  Rect getTextureRect() const;
  void setFlippedX(bool f) { flipX_ = f; }
  void setFlippedY(bool f) { flipY_ = f; }
  bool isFlippedX() const { return flipX_; }
  bool isFlippedY() const { return flipY_; }
  void setBlendFunc(BlendFunc b) { blend_ = b; }
  BlendFunc getBlendFunc() const { return blend_; }

  void draw(Renderer& renderer, const AffineTransform& world) override;

 private:
  SpriteFrame frame_;
  Vec2 pictureOrigin_;  // the picture's top-left corner in its texture (design units)
  BlendFunc blend_;
  bool flipX_ = false, flipY_ = false;
};

}  // namespace eng
