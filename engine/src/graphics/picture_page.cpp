// Picture pages: one RGBA texture cut into slots packed once, written from the pictures'
// stored bytes, or through a framebuffer object drawing a picture's texture in. A slot holds
// its picture one texel from its corner, with a one-texel border copied from around the
// picture in its own texture, so filtering at the picture's edges reads there what it read in
// the picture's own texture.
#include "engine/picture_page.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "graphics/gl_context.h"
#include "graphics/gl_texture.h"
#include "graphics/page_packing.h"
#include "graphics/picture_stored.h"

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

// What a page draws from: its texture and slots, shared by the pages showing the same pictures
// in slots of the same places.
struct PicturePage::Store {
  struct Slot {
    packing::Box box;  // page pixels, y from the texture's first row
    std::string picture;
    SpriteFrame frame;
    SpriteFrame source;  // the picture waiting to be copied in
    // The store `source` is a slot of, kept from changing while the copy waits.
    std::shared_ptr<Store> sourcePage;
    bool stale = false;  // the texture does not hold what the slot shows yet
  };
  std::vector<Slot> slots;
  TexturePtr texture;
  unsigned framebuffer = 0;
  uint64_t generation = 0;
  int width = 1, height = 1;  // pixels
  float scale = 1.0f;         // pixels per design unit
  bool stale = false;         // some slot is

  Store() = default;
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store() {
    if (framebuffer != 0 && gl::sameContext(generation)) {
      GLuint name = framebuffer;
      glDeleteFramebuffers(1, &name);
    }
  }
};

struct PicturePage::Impl {
  std::shared_ptr<Store> store;
  std::vector<PageSprite*> sprites;  // showing its slots
  std::vector<packing::Box> room;    // each slot's box for the largest picture it may show
};

namespace {

// The stores alive, for a page asked to show what one of them shows already.
std::vector<std::weak_ptr<PicturePage::Store>>& liveStores() {
  static std::vector<std::weak_ptr<PicturePage::Store>> stores;
  return stores;
}

// The box a picture's slot needs, its border included; empty when the picture is unknown.
packing::Box slotSize(const std::string& name) {
  const Size s = director().getTextureCache().pictureSize(name);
  if (s.width <= 0 || s.height <= 0) return {};
  return {0, 0, static_cast<int>(std::ceil(s.width)) + 2 * kBorder,
          static_cast<int>(std::ceil(s.height)) + 2 * kBorder};
}

// The box that holds the largest of `pictures`.
packing::Box largestSlot(const std::vector<std::string>& pictures) {
  packing::Box size;
  for (const std::string& name : pictures) {
    const packing::Box s = slotSize(name);
    size.width = std::max(size.width, s.width);
    size.height = std::max(size.height, s.height);
  }
  return size;
}

bool fits(const packing::Box& size, const packing::Box& box) {
  return size.width <= box.width && size.height <= box.height;
}

// Whether `store` shows `shown` now.
bool showsAlready(const PicturePage::Store& store, const std::vector<std::string>& shown) {
  if (store.slots.size() != shown.size()) return false;
  if (store.scale != director().getTextureCache().contentScale()) return false;
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i].empty() || store.slots[i].picture != shown[i]) return false;
  return true;
}

// The box a picture's slot needs, its border included.
packing::Box neededBox(const SpriteFrame& picture, float scale) {
  return {0, 0, pixels(picture.rect.size.width, scale) + 2 * kBorder,
          pixels(picture.rect.size.height, scale) + 2 * kBorder};
}

// Rows of the picture and its border, `width` texels from column `x` of `row` (of `rowWidth`),
// the columns outside it taking its edge texels, as a texture clamped to its edges reads them.
void clampedRow(const uint8_t* row, int rowWidth, int x, int width, uint8_t* out) {
  for (int i = 0; i < width;) {
    const int sx = x + i;
    if (sx < 0 || sx >= rowWidth) {
      std::memcpy(out + i * 4, row + std::clamp(sx, 0, rowWidth - 1) * 4, 4);
      ++i;
      continue;
    }
    const int run = std::min(width - i, rowWidth - sx);
    std::memcpy(out + i * 4, row + sx * 4, static_cast<size_t>(run) * 4);
    i += run;
  }
}

}  // namespace

PicturePage::PicturePage() : impl_(std::make_unique<Impl>()) {}

PicturePage::~PicturePage() = default;

std::shared_ptr<PicturePage::Store> PicturePage::newStore(const std::vector<packing::Box>& sizes) {
  auto store = std::make_shared<Store>();
  Store& m = *store;
  m.scale = director().getTextureCache().contentScale();
  packing::Packed packed;
  if (!packing::pack(sizes, largestTextureSide(), packed)) {
    log("picture page: %zu slots do not fit one texture; they stay empty", sizes.size());
    packed = {1, 1, std::vector<packing::Box>(sizes.size())};
  }
  m.width = packed.width;
  m.height = packed.height;
  m.slots.resize(sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) m.slots[i].box = packed.boxes[i];
  m.texture = newPageTexture(m);
  for (Store::Slot& slot : m.slots) slot.frame.texture = m.texture;
  return adopt(std::move(store));
}

std::shared_ptr<PicturePage> PicturePage::create(
    const std::vector<std::vector<std::string>>& slotPictures) {
  auto page = std::make_shared<PicturePage>();
  for (const auto& pictures : slotPictures) page->impl_->room.push_back(largestSlot(pictures));
  page->impl_->store = newStore(page->impl_->room);
  return page;
}

std::shared_ptr<PicturePage> PicturePage::showing(
    const std::vector<std::vector<std::string>>& slotPictures,
    const std::vector<std::string>& shown) {
  auto page = std::make_shared<PicturePage>();
  std::vector<packing::Box> tight;
  for (size_t i = 0; i < slotPictures.size(); ++i) {
    page->impl_->room.push_back(largestSlot(slotPictures[i]));
    const std::vector<std::string>& names = slotPictures[i];
    const bool listed =
        i < shown.size() && std::find(names.begin(), names.end(), shown[i]) != names.end();
    tight.push_back(listed ? slotSize(shown[i]) : packing::Box{});
  }
  for (const auto& held : liveStores()) {
    std::shared_ptr<Store> store = held.lock();
    if (!store || !showsAlready(*store, shown)) continue;
    page->impl_->store = std::move(store);
    return page;
  }
  page->impl_->store = newStore(tight);
  for (size_t i = 0; i < shown.size(); ++i) page->show(i, shown[i]);
  return page;
}

std::shared_ptr<PicturePage::Store> PicturePage::adopt(std::shared_ptr<Store> store) {
  auto& stores = liveStores();
  std::erase_if(stores, [](const std::weak_ptr<Store>& held) { return held.expired(); });
  stores.push_back(store);
  return store;
}

TexturePtr PicturePage::newPageTexture(const Store& store) {
  std::shared_ptr<Texture> texture(new Texture());
  texture->pixelWidth_ = store.width;
  texture->pixelHeight_ = store.height;
  texture->contentScale_ = store.scale;
  return texture;
}

// Another page shares the store: this one takes a fresh store of the same slots, each slot to
// be copied from the shared one (or from its own picture while that copy still waits).
void PicturePage::ownStore() {
  std::shared_ptr<Store>& held = impl_->store;
  if (held.use_count() == 1) return;
  const std::shared_ptr<Store> shared = held;
  auto fresh = std::make_shared<Store>();
  fresh->width = shared->width;
  fresh->height = shared->height;
  fresh->scale = shared->scale;
  fresh->texture = newPageTexture(*fresh);
  fresh->slots.resize(shared->slots.size());
  for (size_t i = 0; i < shared->slots.size(); ++i) {
    const Store::Slot& from = shared->slots[i];
    Store::Slot& to = fresh->slots[i];
    to.box = from.box;
    to.picture = from.picture;
    to.frame = from.frame;
    to.frame.texture = fresh->texture;
    if (from.stale) {
      to.source = from.source;
      to.sourcePage = from.sourcePage;
    } else if (!from.picture.empty()) {
      to.source = from.frame;  // with its border, as the slot holds it
      to.sourcePage = shared;
    }
    to.stale = to.source.valid();
    fresh->stale = fresh->stale || to.stale;
  }
  held = adopt(std::move(fresh));
}

// A texture name and a framebuffer for the current context. What the texture holds outside
// the slots' pictures and borders is never shown, so it is not cleared.
void PicturePage::makeGlObjects() {
  Store& m = *impl_->store;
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
  return impl_->store->slots.size();
}

bool PicturePage::show(size_t slot, const std::string& fileName) {
  const Store& m = *impl_->store;
  if (slot >= m.slots.size()) return false;
  if (!fileName.empty() && m.slots[slot].picture == fileName) return true;  // shows it already
  SpriteFrame picture = director().getTextureCache().getFrame(fileName);
  const packing::Box needed = neededBox(picture, m.scale);
  if (picture.valid() && !fits(needed, m.slots[slot].box) && slot < impl_->room.size() &&
      fits(needed, impl_->room[slot]))
    grow();
  else
    ownStore();
  const bool shown = place(slot, fileName, std::move(picture));
  refreshSprites();  // the slot's own, and all of them on a new store
  return shown;
}

void PicturePage::attach(PageSprite* sprite) {
  impl_->sprites.push_back(sprite);
}

void PicturePage::detach(PageSprite* sprite) {
  std::erase(impl_->sprites, sprite);
}

void PicturePage::refreshSprites() {
  for (PageSprite* sprite : impl_->sprites) sprite->setSpriteFrame(frame(sprite->slot_));
}

// The page laid out again with every slot as large as its largest picture, each picture
// fetched again; the old texture goes as the sprites take their new frames, before the new
// one is made, unless another page draws from it.
void PicturePage::grow() {
  const std::shared_ptr<Store> old = impl_->store;
  impl_->store = newStore(impl_->room);
  for (size_t i = 0; i < old->slots.size(); ++i)
    if (!old->slots[i].picture.empty()) fetch(i, old->slots[i].picture);
}

bool PicturePage::fetch(size_t slot, const std::string& fileName) {
  return place(slot, fileName, director().getTextureCache().getFrame(fileName));
}

bool PicturePage::place(size_t slot, const std::string& fileName, SpriteFrame picture) {
  Store& m = *impl_->store;
  Store::Slot& s = m.slots[slot];
  s.picture.clear();
  s.frame = SpriteFrame{m.texture, {}, {}, {}, {}};
  s.sourcePage.reset();
  s.source = std::move(picture);  // a stored picture's bytes are read, a PNG decodes on a worker
  s.stale = m.stale = true;
  const bool fits = eng::fits(neededBox(s.source, m.scale), s.box);
  if (s.source.valid() && !fits) log("picture larger than its page slot: %s", fileName.c_str());
  if (!s.source.valid() || !fits) {
    s.source = {};
    return false;
  }
  s.picture = fileName;
  s.frame.rect = {(s.box.x + kBorder) / m.scale, (s.box.y + kBorder) / m.scale,
                  s.source.rect.size.width, s.source.rect.size.height};
  s.frame.offset = s.source.offset;
  s.frame.originalSize = s.source.originalSize;
  s.frame.name = fileName;
  return true;
}

// A picture whose texture was never uploaded goes from its stored bytes straight into the slot,
// with the texels a clamped texture reads around it as its border: no texture of its own is
// made and nothing is drawn. False when it cannot (the texture is then drawn in).
bool PicturePage::fillFromStored(size_t slot) {
#ifdef __EMSCRIPTEN__  // the browser build reads no stored pictures
  (void)slot;
  return false;
#else
  Store& m = *impl_->store;
  Store::Slot& s = m.slots[slot];
  const Texture& t = *s.source.texture;
  const std::vector<unsigned char>* bytes = t.glName_ == 0 ? t.storedBytes() : nullptr;
  picture::stored::Reader reader;
  if (!bytes || !reader.open(bytes->data(), bytes->size()) || reader.width() != t.pixelWidth_ ||
      reader.height() != t.pixelHeight_)
    return false;
  const int x = static_cast<int>(std::lround(s.source.rect.getMinX() * t.contentScale_)) - kBorder;
  const int y = static_cast<int>(std::lround(s.source.rect.getMinY() * t.contentScale_)) - kBorder;
  const packing::Box filled = neededBox(s.source, m.scale);
  const int width = filled.width, height = filled.height;
  static std::vector<uint8_t> strip, block;  // the main thread's alone
  constexpr int kBlockRows = 64;
  strip.resize(static_cast<size_t>(reader.stripRows()) * reader.width() * 4);
  block.resize(static_cast<size_t>(kBlockRows) * width * 4);
  gl::flushIfUsing(m.texture->glName_);  // a batch still waiting draws the slot as it was
  glBindTexture(GL_TEXTURE_2D, m.texture->glName_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  int decoded = -1;
  for (int top = 0; top < height; top += kBlockRows) {
    const int rows = std::min(kBlockRows, height - top);
    for (int j = 0; j < rows; ++j) {
      const int sy = std::clamp(y + top + j, 0, reader.height() - 1);
      const int stripNo = sy / reader.stripRows();
      if (stripNo != decoded && !reader.decodeStrip(stripNo, strip.data())) return false;
      decoded = stripNo;
      const size_t offset = static_cast<size_t>(sy - stripNo * reader.stripRows()) * reader.width();
      clampedRow(&strip[offset * 4], reader.width(), x, width,
                 &block[static_cast<size_t>(j) * width * 4]);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, s.box.x, s.box.y + top, width, rows, GL_RGBA,
                    GL_UNSIGNED_BYTE, block.data());
  }
  return true;
#endif
}

// Draws the picture's texture and its border into the slot with a replace blend, upside down:
// the framebuffer's first row is the texture's first row, which sprites read as the top. The
// rest of the slot is never read, so it is not cleared.
void PicturePage::drawIn(size_t slot) {
  Store& m = *impl_->store;
  const Store::Slot& s = m.slots[slot];
  Renderer& renderer = director().getRenderer();
  const Size whole{static_cast<float>(m.width), static_cast<float>(m.height)};
  renderer.pushTarget(m.framebuffer, whole, whole);
  const SpriteFrame& source = s.source;
  const Size t = source.texture->contentSize();
  const float border = kBorder / source.texture->contentScale();
  const float u0 = (source.rect.getMinX() - border) / t.width;
  const float u1 = (source.rect.getMaxX() + border) / t.width;
  const float vTop = (source.rect.getMinY() - border) / t.height;
  const float vBottom = (source.rect.getMaxY() + border) / t.height;
  const packing::Box filled = neededBox(source, m.scale);
  const float x0 = static_cast<float>(s.box.x), y0 = static_cast<float>(s.box.y);
  const float x1 = x0 + static_cast<float>(filled.width);
  const float y1 = y0 + static_cast<float>(filled.height);
  const Vertex quad[4] = {{x0, y0, u0, vTop, 255, 255, 255, 255},
                          {x1, y0, u1, vTop, 255, 255, 255, 255},
                          {x0, y1, u0, vBottom, 255, 255, 255, 255},
                          {x1, y1, u1, vBottom, 255, 255, 255, 255}};
  renderer.drawQuad(source.texture.get(), quad, kCopy);
  renderer.popTarget();  // draws it now
}

// Brings the slot's picture into the texture: straight from its stored bytes when it can,
// else drawn from its texture (or from the page it is copied off).
void PicturePage::copy(size_t slot) {
  Store& m = *impl_->store;
  Store::Slot& s = m.slots[slot];
  // A copy from a page of a lost context: the picture's own file instead.
  if (s.sourcePage && !gl::sameContext(s.sourcePage->generation)) fetch(slot, s.picture);
  if (s.source.valid()) {
    if (s.sourcePage || !fillFromStored(slot)) drawIn(slot);
    if (!s.sourcePage) director().getTextureCache().removeTexture(s.source.texture);
  }
  s.source = {};  // its texture goes now unless something else holds it
  s.sourcePage.reset();
  s.stale = false;
}

SpriteFrame PicturePage::frame(size_t slot) const {
  const Store& m = *impl_->store;
  if (slot >= m.slots.size()) return {};
  return m.slots[slot].frame;
}

const std::string& PicturePage::picture(size_t slot) const {
  static const std::string kNone;
  const Store& m = *impl_->store;
  return slot < m.slots.size() ? m.slots[slot].picture : kNone;
}

const TexturePtr& PicturePage::texture() const {
  return impl_->store->texture;
}

bool PicturePage::sharesWith(const PicturePage& other) const {
  return impl_->store == other.impl_->store;
}

void PicturePage::keepCurrent() {
  Store& m = *impl_->store;
  if (m.framebuffer == 0) {
    makeGlObjects();  // drawn for the first time: made now, when the scene before has gone
  } else if (!gl::sameContext(m.generation)) {
    makeGlObjects();
    for (size_t i = 0; i < m.slots.size(); ++i) {
      Store::Slot& s = m.slots[i];
      if (!s.picture.empty()) fetch(i, std::string(s.picture));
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
  if (sprite->page_) sprite->page_->attach(sprite.get());
  return sprite;
}

PageSprite::~PageSprite() {
  if (page_) page_->detach(this);
}

bool PageSprite::show(const std::string& fileName) {
  return page_ && page_->show(slot_, fileName);  // the page sets its sprites' frames
}

const std::string& PageSprite::picture() const {
  static const std::string kNone;
  return page_ ? page_->picture(slot_) : kNone;
}

void PageSprite::draw(Renderer& renderer, const AffineTransform& world) {
  if (page_) page_->keepCurrent();
  Sprite::draw(renderer, world);
}

}  // namespace eng
