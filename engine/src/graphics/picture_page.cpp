// Picture pages: a framebuffer object over one RGBA texture, cut into slots packed once. A
// slot holds its picture one texel from its corner, with a one-texel border copied from
// around the picture in its own texture, so filtering at the picture's edges reads there what
// it read in the picture's own texture.
#include "engine/picture_page.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "graphics/gl_context.h"
#include "graphics/gl_texture.h"
#include "graphics/page_packing.h"

namespace eng {
namespace {

constexpr int kBorder = 1;  // texels around each picture in its slot
constexpr BlendFunc kCopy{BlendFactor::One, BlendFactor::Zero};

int pixels(float designUnits, float scale) {
  return static_cast<int>(std::lround(designUnits * scale));
}

int largestTextureSide() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return side > 0 ? side : 2048;  // the least any GLES2 device has
}

}  // namespace

struct PicturePage::Impl {
  struct Slot {
    packing::Box box;  // page pixels, y from the texture's first row
    std::string picture;
    SpriteFrame frame;
    SpriteFrame source;  // the picture waiting to be copied in
    bool stale = false;  // the texture does not hold what the slot shows yet
  };
  std::vector<Slot> slots;
  TexturePtr texture;
  unsigned framebuffer = 0;
  uint64_t generation = 0;
  int width = 1, height = 1;  // pixels
  float scale = 1.0f;         // pixels per design unit
  bool stale = false;         // some slot is
};

PicturePage::PicturePage() : impl_(std::make_unique<Impl>()) {}

PicturePage::~PicturePage() {
  if (impl_->framebuffer != 0 && gl::sameContext(impl_->generation)) {
    GLuint name = impl_->framebuffer;
    glDeleteFramebuffers(1, &name);
  }
}

std::shared_ptr<PicturePage> PicturePage::create(
    const std::vector<std::vector<std::string>>& slotPictures) {
  auto page = std::make_shared<PicturePage>();
  Impl& m = *page->impl_;
  TextureCache& cache = director().getTextureCache();
  m.scale = cache.contentScale();
  std::vector<packing::Box> sizes;
  for (const auto& pictures : slotPictures) {
    packing::Box size;
    for (const std::string& name : pictures) {
      const Size s = cache.pictureSize(name);
      if (s.width <= 0 || s.height <= 0) continue;
      size.width = std::max(size.width, static_cast<int>(std::ceil(s.width)) + 2 * kBorder);
      size.height = std::max(size.height, static_cast<int>(std::ceil(s.height)) + 2 * kBorder);
    }
    sizes.push_back(size);
  }
  packing::Packed packed;
  if (!packing::pack(sizes, largestTextureSide(), packed)) {
    log("picture page: %zu slots do not fit one texture; they stay empty", sizes.size());
    packed = {1, 1, std::vector<packing::Box>(sizes.size())};
  }
  m.width = packed.width;
  m.height = packed.height;
  m.slots.resize(sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) m.slots[i].box = packed.boxes[i];
  std::shared_ptr<Texture> texture(new Texture());
  texture->pixelWidth_ = m.width;
  texture->pixelHeight_ = m.height;
  texture->contentScale_ = m.scale;
  m.texture = texture;
  for (Impl::Slot& slot : m.slots) slot.frame.texture = texture;
  return page;
}

// A texture name and a framebuffer for the current context. What the texture holds outside
// the slots filled since is never shown, so it is not cleared.
void PicturePage::makeGlObjects() {
  Impl& m = *impl_;
  m.generation = gl::contextGeneration();
  if (m.framebuffer == 0) m.texture->countBytes();
  m.texture->glName_ = gl::newTexture(m.width, m.height, nullptr);
  m.texture->glGeneration_ = m.generation;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m.texture->glName_,
                         0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    logLine(LogLevel::Error, "renderer", "picture page %dx%d is incomplete", m.width, m.height);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  m.framebuffer = framebuffer;
}

size_t PicturePage::slotCount() const {
  return impl_->slots.size();
}

bool PicturePage::show(size_t slot, const std::string& fileName) {
  Impl& m = *impl_;
  if (slot >= m.slots.size()) return false;
  Impl::Slot& s = m.slots[slot];
  s.picture.clear();
  s.frame = SpriteFrame{m.texture, {}, {}, {}, {}};
  s.source = director().getTextureCache().getFrame(fileName);  // decoding starts on a worker
  s.stale = m.stale = true;
  const Size picture = s.source.rect.size;
  const bool fits = pixels(picture.width, m.scale) + 2 * kBorder <= s.box.width &&
                    pixels(picture.height, m.scale) + 2 * kBorder <= s.box.height;
  if (s.source.valid() && !fits) log("picture larger than its page slot: %s", fileName.c_str());
  if (!s.source.valid() || !fits) {
    s.source = {};
    return false;
  }
  s.picture = fileName;
  s.frame.rect = {(s.box.x + kBorder) / m.scale, (s.box.y + kBorder) / m.scale, picture.width,
                  picture.height};
  s.frame.offset = s.source.offset;
  s.frame.originalSize = s.source.originalSize;
  s.frame.name = fileName;
  return true;
}

// Clears the slot under a scissor, then draws the picture and its border in, upside down: the
// framebuffer's first row is the texture's first row, which sprites read as the top.
void PicturePage::copy(size_t slot) {
  Impl& m = *impl_;
  Impl::Slot& s = m.slots[slot];
  Renderer& renderer = director().getRenderer();
  const Size whole{static_cast<float>(m.width), static_cast<float>(m.height)};
  renderer.pushTarget(m.framebuffer, whole, whole);
  renderer.pushClip({static_cast<float>(s.box.x), static_cast<float>(s.box.y),
                     static_cast<float>(s.box.width), static_cast<float>(s.box.height)});
  renderer.clear({0, 0, 0, 0});
  renderer.popClip();
  if (s.source.valid()) {
    const SpriteFrame& source = s.source;
    const Size t = source.texture->contentSize();
    const float border = kBorder / source.texture->contentScale();
    const float u0 = (source.rect.getMinX() - border) / t.width;
    const float u1 = (source.rect.getMaxX() + border) / t.width;
    const float vTop = (source.rect.getMinY() - border) / t.height;
    const float vBottom = (source.rect.getMaxY() + border) / t.height;
    const float x0 = static_cast<float>(s.box.x), y0 = static_cast<float>(s.box.y);
    const float x1 = x0 + static_cast<float>(pixels(source.rect.size.width, m.scale) + 2 * kBorder);
    const float y1 =
        y0 + static_cast<float>(pixels(source.rect.size.height, m.scale) + 2 * kBorder);
    const Vertex quad[4] = {{x0, y0, u0, vTop, 255, 255, 255, 255},
                            {x1, y0, u1, vTop, 255, 255, 255, 255},
                            {x0, y1, u0, vBottom, 255, 255, 255, 255},
                            {x1, y1, u1, vBottom, 255, 255, 255, 255}};
    renderer.drawQuad(source.texture.get(), quad, kCopy);
  }
  renderer.popTarget();  // draws it now
  if (s.source.valid()) director().getTextureCache().removeTexture(s.source.texture);
  s.source = {};  // its texture goes now unless something else holds it
  s.stale = false;
}

SpriteFrame PicturePage::frame(size_t slot) const {
  if (slot >= impl_->slots.size()) return {};
  return impl_->slots[slot].frame;
}

const std::string& PicturePage::picture(size_t slot) const {
  static const std::string none;
  return slot < impl_->slots.size() ? impl_->slots[slot].picture : none;
}

const TexturePtr& PicturePage::texture() const {
  return impl_->texture;
}

void PicturePage::keepCurrent() {
  Impl& m = *impl_;
  if (m.framebuffer == 0) {
    makeGlObjects();  // drawn for the first time: made now, when the scene before has gone
  } else if (!gl::sameContext(m.generation)) {
    makeGlObjects();
    for (size_t i = 0; i < m.slots.size(); ++i) {
      Impl::Slot& s = m.slots[i];
      if (!s.picture.empty()) show(i, std::string(s.picture));
    }
  }
  if (!m.stale) return;
  m.stale = false;
  for (size_t i = 0; i < m.slots.size(); ++i)
    if (m.slots[i].stale) copy(i);
}

std::shared_ptr<PageSprite> PageSprite::create(std::shared_ptr<PicturePage> page, size_t slot) {
  auto sprite = std::make_shared<PageSprite>();
  sprite->page_ = std::move(page);
  sprite->slot_ = slot;
  sprite->setSpriteFrame(sprite->page_ ? sprite->page_->frame(slot) : SpriteFrame{});
  return sprite;
}

bool PageSprite::show(const std::string& fileName) {
  if (!page_) return false;
  const bool shown = page_->show(slot_, fileName);
  setSpriteFrame(page_->frame(slot_));
  return shown;
}

const std::string& PageSprite::picture() const {
  static const std::string none;
  return page_ ? page_->picture(slot_) : none;
}

void PageSprite::draw(Renderer& renderer, const AffineTransform& world) {
  if (page_) page_->keepCurrent();
  Sprite::draw(renderer, world);
}

}  // namespace eng
