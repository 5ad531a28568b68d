// Render textures: a framebuffer object with an RGBA texture (alpha kept, so erase stamps can
// make it transparent), drawn into at once, and shown by a child sprite.
#include "engine/render_texture.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "graphics/gl_context.h"
#include "graphics/gl_texture.h"
#include "graphics/recorded_pass.h"

namespace eng {

struct RenderTexture::Impl {
  GLuint framebuffer = 0;
  TexturePtr texture;
  Size design;
  int pixelWidth = 0, pixelHeight = 0;
  uint64_t generation = 0;
  int depth = 0;  // begin/end nesting
  Rect content;   // what drawing has left in the texture (design units, y up); empty: nothing
  bool changed = false;       // drawn into since the last copy
  std::vector<uint8_t> kept;  // the last copy, GL's rows and premultiplied alpha
  // A pass that left a picture out: the draws since, and what the texture held before them
  // (`before` empty: nothing, so a clear brings it back).
  std::shared_ptr<RecordedPass> recorded;
  bool waiting = false;
  std::vector<uint8_t> before;
  Rect contentBefore;
  int redraws = 0;
};

namespace {
constexpr int kMostRedraws = 600;  // ten seconds of frames

std::set<RenderTexture*>& liveTextures() {
  static std::set<RenderTexture*> live;
  return live;
}
}  // namespace

RenderTexture::RenderTexture() : impl_(std::make_unique<Impl>()) {
  liveTextures().insert(this);
}

RenderTexture::~RenderTexture() {
  liveTextures().erase(this);
  if (impl_->framebuffer != 0 && gl::sameContext(impl_->generation))
    glDeleteFramebuffers(1, &impl_->framebuffer);
}

// The texture (with `pixels`, or cleared) and its framebuffer in the current context.
void RenderTexture::makeGlObjects(const uint8_t* pixels) {
  Impl& m = *impl_;
  m.generation = gl::contextGeneration();
  m.texture->glName_ = gl::newTexture(m.pixelWidth, m.pixelHeight, pixels);
  m.texture->glGeneration_ = m.generation;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &m.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m.texture->glName_,
                         0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    logLine(LogLevel::Error, "renderer", "render texture %dx%d is incomplete", m.pixelWidth,
            m.pixelHeight);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void RenderTexture::keepContents() {
  director().getRenderer().flush();
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  for (RenderTexture* rt : liveTextures()) {
    Impl& m = *rt->impl_;
    if (!m.changed || m.depth > 0 || !gl::sameContext(m.generation)) continue;
    m.changed = false;
    m.kept.resize(static_cast<size_t>(m.pixelWidth) * m.pixelHeight * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, m.framebuffer);
    glReadPixels(0, 0, m.pixelWidth, m.pixelHeight, GL_RGBA, GL_UNSIGNED_BYTE, m.kept.data());
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void RenderTexture::restoreContents() {
  for (RenderTexture* rt : liveTextures()) {
    Impl& m = *rt->impl_;
    if (m.texture == nullptr || gl::sameContext(m.generation)) continue;
    m.depth = 0;
    rt->makeGlObjects(m.kept.empty() ? nullptr : m.kept.data());
    if (m.kept.empty()) rt->clear({0, 0, 0, 0});  // never drawn into: as it was made
    m.changed = false;
  }
}

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height, float pixelScale) {
  director().getTextureCache().makeRoom();  // a scene change's outgoing pictures go first
  auto rt = std::make_shared<RenderTexture>();
  Impl& m = *rt->impl_;
  if (pixelScale <= 0) pixelScale = 1.0f;
  m.design = {static_cast<float>(std::max(width, 0)), static_cast<float>(std::max(height, 0))};
  m.pixelWidth = std::max(1, static_cast<int>(std::lround(m.design.width * pixelScale)));
  m.pixelHeight = std::max(1, static_cast<int>(std::lround(m.design.height * pixelScale)));
  std::shared_ptr<Texture> texture(new Texture());
  texture->pixelWidth_ = m.pixelWidth;
  texture->pixelHeight_ = m.pixelHeight;
  texture->contentScale_ = pixelScale;
  m.texture = texture;
  rt->makeGlObjects(nullptr);
  texture->countBytes();
  rt->clear({0, 0, 0, 0});
  m.changed = false;  // cleared as a new context would make it

  // GL rows run bottom-up, so the picture is shown flipped to appear upright.
  auto sprite = Sprite::createWithTexture(texture);
  sprite->setFlippedY(true);
  sprite->setAnchorPoint({0.5f, 0.5f});
  rt->sprite_ = rt->addChild(std::move(sprite));
  rt->showContent();
  return rt;
}

int RenderTexture::pixelWidth() const {
  return impl_->pixelWidth;
}
int RenderTexture::pixelHeight() const {
  return impl_->pixelHeight;
}

void RenderTexture::begin() {
  Renderer& renderer = director().getRenderer();
  renderer.pushTarget(
      impl_->framebuffer, impl_->design,
      {static_cast<float>(impl_->pixelWidth), static_cast<float>(impl_->pixelHeight)});
  if (impl_->recorded) renderer.recordTarget(impl_->recorded);
  ++impl_->depth;
}

void RenderTexture::beginWithClear(Color4F c) {
  stopWaiting();  // what the clear leaves is all the texture holds, pictures in or not
  begin();
  director().getRenderer().clear(c);
}

void RenderTexture::visit(Node* node) {
  if (!node) return;
  if (impl_->depth == 0) {  // drawing outside begin/end still lands in this texture
    begin();
    node->visit(director().getRenderer(), AffineTransform::identity());
    end();
    return;
  }
  node->visit(director().getRenderer(), AffineTransform::identity());
}

void RenderTexture::end() {
  if (impl_->depth == 0) return;
  --impl_->depth;
  Renderer& renderer = director().getRenderer();
  const TargetContent drawn = renderer.targetContent();
  impl_->content = drawn.cleared ? drawn.drawn : impl_->content.unionWithRect(drawn.drawn);
  if (drawn.leftOut && impl_->recorded) impl_->waiting = true;
  renderer.popTarget();  // flushes what was queued
  impl_->changed = true;
  showContent();
}

// The sprite shows only the part of the texture that drawing reached, in whole pixels with two
// to spare on each side (so filtering at its edges reads what the whole texture would): the
// rest is transparent, and drawing it cost fill for nothing.
void RenderTexture::showContent() {
  const Impl& m = *impl_;
  if (!sprite_) return;  // still being made
  const Size whole = m.texture->contentSize();
  const float k = m.texture->contentScale();
  SpriteFrame frame{m.texture, {}, {}, whole};
  const Rect& r = m.content;
  if (r.size.width > 0 && r.size.height > 0) {
    auto low = [k](float v) { return std::max(0.0f, std::floor(v * k) - 2) / k; };
    auto high = [k](float v, int pixels) {
      return std::min(static_cast<float>(pixels), std::ceil(v * k) + 2) / k;
    };
    const float x0 = low(r.getMinX()), y0 = low(r.getMinY());
    const float x1 = high(r.getMaxX(), m.pixelWidth), y1 = high(r.getMaxY(), m.pixelHeight);
    // Texture rows run up from the bottom here, so the rect's y is the design y; the sprite is
    // flipped to show them upright, which mirrors the offset too.
    frame.rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    frame.offset = {(x0 + x1 - whole.width) / 2, -((y0 + y1 - whole.height) / 2)};
  }
  sprite_->setSpriteFrame(frame);
}

void RenderTexture::drawPass(const std::function<void()>& pass) {
  Impl& m = *impl_;
  if (!m.waiting) {
    m.recorded = std::make_shared<RecordedPass>();
    m.contentBefore = m.content;
    m.before.clear();
#ifdef __EMSCRIPTEN__  // only the browser decodes pictures after they are asked for
    if (m.content.size.width > 0 && m.content.size.height > 0) m.before = readRawPixels().pixels;
#endif
    // Pixels drawn before, not copied: a redraw could not bring them back.
    if (m.before.empty() && m.content.size.width > 0 && m.content.size.height > 0)
      m.recorded.reset();
  }
  begin();
  pass();
  end();
  if (!m.waiting) stopWaiting();
}

void RenderTexture::stopWaiting() {
  impl_->redraws = 0;
  impl_->waiting = false;
  impl_->recorded.reset();
  impl_->before.clear();
}

bool RenderTexture::waitingForPictures() {
  for (RenderTexture* rt : liveTextures())
    if (rt->impl_->waiting) return true;
  return false;
}

void RenderTexture::redrawLeftOut() {
  std::vector<RenderTexture*> waiting;
  for (RenderTexture* rt : liveTextures())
    if (rt->impl_->waiting) waiting.push_back(rt);
  for (RenderTexture* rt : waiting) rt->redraw();
}

// Back to what the texture held before the pass, then its draws again, recorded once more in
// case a picture is still not in.
void RenderTexture::redraw() {
  Impl& m = *impl_;
  // A new context makes the texture again from its last copy; a picture that never comes in
  // must not hold the game's touches for good.
  if (!gl::sameContext(m.generation) || ++m.redraws > kMostRedraws) {
    logLine(LogLevel::Error, "renderer", "render texture %dx%d drawn without its pictures",
            m.pixelWidth, m.pixelHeight);
    stopWaiting();
    return;
  }
  const std::shared_ptr<RecordedPass> pass = std::move(m.recorded);
  m.recorded = std::make_shared<RecordedPass>();
  m.waiting = false;
  Renderer& renderer = director().getRenderer();
  if (m.before.empty()) {
    begin();
    renderer.clear({0, 0, 0, 0});
  } else {
    renderer.flushIfUsing(m.texture->glName_);
    glBindTexture(GL_TEXTURE_2D, m.texture->glName_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m.pixelWidth, m.pixelHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                    m.before.data());
    m.content = m.contentBefore;
    begin();
  }
  renderer.replay(*pass);
  end();
  if (!m.waiting) stopWaiting();
}

void RenderTexture::clear(Color4F c) {
  beginWithClear(c);
  end();
}

// The framebuffer's rows as GL gives them: bottom row first, premultiplied.
Image RenderTexture::readRawPixels() const {
  const Impl& m = *impl_;
  Renderer& renderer = director().getRenderer();
  renderer.flush();
  Image raw;
  raw.width = m.pixelWidth;
  raw.height = m.pixelHeight;
  raw.pixels.resize(static_cast<size_t>(m.pixelWidth) * m.pixelHeight * 4);
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, m.framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, m.pixelWidth, m.pixelHeight, GL_RGBA, GL_UNSIGNED_BYTE, raw.pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return raw;
}

// Rows bottom-up to top-down, premultiplied to straight alpha.
Image RenderTexture::uprightStraight(const Image& raw) {
  Image image;
  image.width = raw.width;
  image.height = raw.height;
  image.pixels.resize(raw.pixels.size());
  const size_t row = static_cast<size_t>(raw.width) * 4;
  for (int y = 0; y < raw.height; ++y) {
    const uint8_t* src = &raw.pixels[static_cast<size_t>(raw.height - 1 - y) * row];
    uint8_t* dst = &image.pixels[static_cast<size_t>(y) * row];
    for (size_t i = 0; i < row; i += 4) {
      const unsigned a = src[i + 3];
      for (int c = 0; c < 3; ++c)
        dst[i + c] =
            a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (src[i + c] * 255u + a / 2) / a));
      dst[i + 3] = static_cast<uint8_t>(a);
    }
  }
  return image;
}

Image RenderTexture::readPixels() const {
  return uprightStraight(readRawPixels());
}

bool RenderTexture::saveToFile(const std::string& fileName, bool withAlpha) {
  const std::string path = director().getFileSystem().getWritablePath() + fileName;
  if (!readPixels().savePng(path, withAlpha)) {
    log("could not save %s", fileName.c_str());
    return false;
  }
  return true;
}

std::shared_ptr<PictureSave> RenderTexture::saveToFileLater(const std::string& fileName,
                                                            bool withAlpha) {
  const std::string path = director().getFileSystem().getWritablePath() + fileName;
  // Only the read waits for the GPU; turning the rows upright and straight goes to the worker.
  return std::make_shared<PictureSave>(readRawPixels(), path, fileName, withAlpha,
                                       &RenderTexture::uprightStraight);
}

void RenderTexture::draw(Renderer&, const AffineTransform&) {}  // the child sprite shows it

}  // namespace eng
