// TrueType labels: laid out when the text or style changes, rasterised into a texture the next
// time they are drawn (a label whose text changes every few frames but is never looked at, as
// in headless runs, costs no GPU work).
#include "engine/label.h"

#include <cmath>

#include "engine/log.h"
#include "engine/renderer.h"
#include "graphics/quad.h"
#include "graphics/text_layout.h"

namespace eng {

namespace {
// Pictures of text are made at twice the design size, so they stay sharp on screens up to
// about twice the design resolution (1080x2340 is 1.7 x 2.06).
constexpr float kTextDensity = 2.0f;
}  // namespace

struct Label::Impl {
  text::FontPtr font;
  float fontSize = 0;
  Size dimensions;
  TextHAlign h = TextHAlign::Left;
  TextVAlign v = TextVAlign::Top;
  Color4B textColor{255, 255, 255, 255};
  text::Layout layout;
  TexturePtr texture;
  bool textureDirty = true;
};

Label::Label() : impl_(std::make_unique<Impl>()) {
  setAnchorPoint({0.5f, 0.5f});
}
Label::~Label() = default;

std::shared_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile,
                                            float fontSize, Size dimensions, TextHAlign h,
                                            TextVAlign v) {
  auto label = std::make_shared<Label>();
  Impl& m = *label->impl_;
  m.font = text::loadFont(fontFile);
  if (!m.font) log("font unreadable: %s", fontFile.c_str());
  m.fontSize = fontSize;
  m.dimensions = dimensions;
  m.h = h;
  m.v = v;
  label->text_ = text;
  label->rebuild();
  return label;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  rebuild();
}

void Label::setBold(bool bold) {
  if (bold == bold_) return;
  bold_ = bold;
  rebuild();
}

void Label::setTextColor(Color4B c) {
  impl_->textColor = c;
}

void Label::rebuild() {
  Impl& m = *impl_;
  m.texture.reset();
  m.textureDirty = true;
  if (!m.font || m.fontSize <= 0) {
    m.layout = {};
    setContentSize({});
    return;
  }
  text::Style style;
  style.pixelSize = m.fontSize * kTextDensity;
  style.wrapWidth = m.dimensions.width * kTextDensity;
  style.boxWidth = static_cast<int>(std::ceil(m.dimensions.width * kTextDensity));
  style.boxHeight = static_cast<int>(std::ceil(m.dimensions.height * kTextDensity));
  style.bold = bold_;
  m.layout = text::layOut(*m.font, text_, style);
  setContentSize({m.layout.width / kTextDensity, m.layout.height / kTextDensity});
}

void Label::draw(Renderer& renderer, const AffineTransform& world) {
  Impl& m = *impl_;
  if (!m.font || getOpacity() == 0 || m.layout.width <= 0 || m.layout.height <= 0) return;
  if (m.textureDirty) {
    m.texture = Texture::fromImage(text::rasterise(*m.font, m.layout, m.h, m.v), kTextDensity);
    m.textureDirty = false;
  }
  if (!m.texture) return;
  SpriteFrame frame;
  frame.texture = m.texture;
  frame.rect = {Vec2{}, m.texture->contentSize()};
  frame.originalSize = getContentSize();
  Vertex quad[4];
  quad::frameVertices(frame, false, false, world, quad::tint(getColor(), getOpacity(), m.textColor),
                      quad);
  renderer.drawQuad(m.texture.get(), quad, BlendFunc::kAlphaPremultiplied);
}

}  // namespace eng
