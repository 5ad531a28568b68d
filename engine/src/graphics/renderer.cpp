// GLES2 renderer: an orthographic projection of the target's design size, a queue of vertex
// batches by texture, blend function and shader (see batch_queue.h), a stack of targets
// (the window, then framebuffer objects of render textures) and a scissor stack per target.
// One picture per batch keeps each pixel to a single texture read: picking one of several
// samplers per pixel cost far more on a software rasteriser than the draw calls it saved.
#include "engine/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/frame_dump.h"
#include "graphics/batch_queue.h"
#include "graphics/empty_draws.h"
#include "graphics/gl_context.h"
#include "graphics/gl_program.h"
#include "graphics/recorded_pass.h"

namespace eng {
namespace gl {
namespace {
uint64_t generation = 0;
GLuint contextMarker = 0;  // a buffer name bound once in the context of the current generation
}  // namespace
uint64_t contextGeneration() {
  return generation;
}
void beginContextGeneration() {
  // The marker still being a buffer means the context is the same one (the headless backend
  // keeps one context for the whole process and attaches a new renderer per driver).
  if (contextMarker != 0 && glIsBuffer(contextMarker)) return;
  ++generation;
  glGenBuffers(1, &contextMarker);
  glBindBuffer(GL_ARRAY_BUFFER, contextMarker);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}
}  // namespace gl

namespace {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct Target {
  GLint framebuffer = 0;
  Size design;
  Size pixels;
  std::vector<PixelRect> clips;   // intersected scissor rectangles, innermost last
  GLint previousFramebuffer = 0;  // restored when this target is popped
  GLint previousViewport[4] = {0, 0, 0, 0};
  TargetContent content;
  std::shared_ptr<RecordedPass> recording;
};

Rect boundsOf(const Vertex* v, int count) {
  float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x);
    y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// True when the bounds lie wholly beyond one edge of the target: nothing of them can show.
bool outside(const Rect& r, Size design) {
  return r.getMaxX() < 0 || r.getMaxY() < 0 || r.getMinX() > design.width ||
         r.getMinY() > design.height;
}

// Opaque source over anything gives the source: drawn with blending off.
constexpr BlendFunc kNoBlend{BlendFactor::One, BlendFactor::Zero};

bool opaqueTint(const Vertex* v, int count) {
  for (int i = 0; i < count; ++i)
    if (v[i].a != 255) return false;
  return true;
}

// The number of vertices to draw: `count` when every triangle changes pixels (`shown` left
// empty), else the triangles that do, copied into `shown`.
int keepShown(const Vertex* v, int count, BlendFunc blend, std::vector<Vertex>& shown) {
  shown.clear();
  if (count % 3 != 0) return count;  // not whole triangles: drawn as given
  int first = 0;
  while (first < count && !drawsNothing(v + first, blend)) first += 3;
  if (first == count) return count;
  shown.assign(v, v + first);
  for (int i = first + 3; i < count; i += 3)
    if (!drawsNothing(v + i, blend)) shown.insert(shown.end(), v + i, v + i + 3);
  return static_cast<int>(shown.size());
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

struct Renderer::Impl {
  bool ready = false;
  uint64_t generation = 0;
  gl::Program textured, flat;
  std::optional<gl::PendingPrograms> pending;  // linked, not yet asked how it went
  GLuint vbo = 0;
  std::vector<Target> targets;
  BatchQueue queue;            // drawn at the next flush
  std::vector<Vertex> shown;   // a call's triangles that change pixels, when some do not
  std::vector<Vertex> staged;  // every batch of a flush, uploaded in one call

  // GL state set during one flush, so a batch sets only what differs from the one before.
  struct FlushState {
    const gl::Program* program = nullptr;
    GLuint texture = ~0u;
    int blendOn = -1;                                       // unknown, off, on
    BlendFunc blend{BlendFactor::Zero, BlendFactor::Zero};  // none set yet
    Scissor scissor{true, -1, -1, -1, -1};                  // none set yet
  };

  const Target* top() const { return targets.empty() ? nullptr : &targets.back(); }
  void applyTarget(const Target& t) const;
  void applyScissor(const Target& t) const;
  void setUpProgram(const gl::Program& p, const Target& t) const;
  void takePrograms();
  void setUpAttributes(bool withTexCoord) const;
  void upload();  // the queued batches' vertices into the buffer, one after another
  // One draw call of the batch whose vertices start at `first` in the buffer.
  void draw(const BatchQueue::Batch& batch, GLint first, FlushState& state) const;
};

void Renderer::Impl::applyTarget(const Target& t) const {
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(t.framebuffer));
  glViewport(0, 0, static_cast<GLsizei>(t.pixels.width), static_cast<GLsizei>(t.pixels.height));
  applyScissor(t);
}

void Renderer::Impl::applyScissor(const Target& t) const {
  if (t.clips.empty()) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const PixelRect& r = t.clips.back();
  glEnable(GL_SCISSOR_TEST);
  glScissor(r.x, r.y, r.w, r.h);
}

void Renderer::Impl::setUpProgram(const gl::Program& p, const Target& t) const {
  glUseProgram(p.id);
  float sx = t.design.width > 0 ? 2.0f / t.design.width : 0.0f;
  float sy = t.design.height > 0 ? 2.0f / t.design.height : 0.0f;
  glUniform2f(p.scaleLoc, sx, sy);
  glUniform2f(p.offsetLoc, -1.0f, -1.0f);
}

// Vertices sit in the buffer bound at the flush; flat colour reads no texture coordinates.
void Renderer::Impl::setUpAttributes(bool withTexCoord) const {
  constexpr GLsizei stride = sizeof(Vertex);
  auto attribute = [](GLuint slot, GLint size, GLenum type, bool normalise, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, type, normalise ? GL_TRUE : GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
  };
  attribute(gl::kPosition, 2, GL_FLOAT, false, offsetof(Vertex, x));
  if (withTexCoord)
    attribute(gl::kTexCoord, 2, GL_FLOAT, false, offsetof(Vertex, u));
  else
    glDisableVertexAttribArray(gl::kTexCoord);
  attribute(gl::kColor, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, r));
}

namespace {
Renderer* active = nullptr;  // the renderer of the current context
}  // namespace

void gl::flushIfUsing(unsigned texture) {
  if (active) active->flushIfUsing(texture);
}

void Renderer::flushIfUsing(unsigned glName) {
  if (glName != 0 && impl_->queue.uses(glName)) flush();
}

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() {
  if (active == this) active = nullptr;
  releaseGlObjects();
}

void Renderer::releaseGlObjects() {
  Impl& m = *impl_;
  if (!m.ready || !gl::sameContext(m.generation)) return;  // an older context's names
  m.takePrograms();
  glDeleteProgram(m.textured.id);
  glDeleteProgram(m.flat.id);
  glDeleteBuffers(1, &m.vbo);
  m.ready = false;
}

void Renderer::init() {
  releaseGlObjects();
  gl::beginContextGeneration();
  *impl_ = Impl{};
  impl_->generation = gl::contextGeneration();
  impl_->pending = gl::startPrograms();
  active = this;
  glGenBuffers(1, &impl_->vbo);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  impl_->ready = true;
}

void Renderer::beginFrame(Size designSize, Size framePixels) {
  impl_->queue.clear();
  impl_->targets.clear();
  Target base;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &base.framebuffer);
  base.previousFramebuffer = base.framebuffer;
  base.design = designSize;
  base.pixels = framePixels;
  impl_->targets.push_back(base);
  impl_->applyTarget(base);
  glEnable(GL_BLEND);
  // Each frame starts from black: after a swap the back buffer holds nothing defined, and what
  // a scene leaves uncovered must not show an older frame.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  stats_ = {};
  if (recorder_) recorder_->frameBegan(designSize, framePixels);
}

void Renderer::endFrame() {
  flush();
  if (recorder_) recorder_->frameEnded();
  if (!impl_->targets.empty()) {
    impl_->targets.front().clips.clear();
    impl_->applyScissor(impl_->targets.front());
  }
}

void Renderer::pushTarget(unsigned framebuffer, Size designSize, Size pixels) {
  flush();
  Target t;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &t.previousFramebuffer);
  glGetIntegerv(GL_VIEWPORT, t.previousViewport);
  t.framebuffer = static_cast<GLint>(framebuffer);
  t.design = designSize;
  t.pixels = pixels;
  impl_->targets.push_back(t);
  impl_->applyTarget(t);
  glEnable(GL_BLEND);
}

void Renderer::popTarget() {
  flush();
  if (impl_->targets.empty()) return;
  Target popped = impl_->targets.back();
  impl_->targets.pop_back();
  if (const Target* below = impl_->top()) {
    impl_->applyTarget(*below);
    return;
  }
  // Drawn outside a frame (a touch handler drawing into a render texture): put back what was
  // bound before.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(popped.previousFramebuffer));
  glViewport(popped.previousViewport[0], popped.previousViewport[1], popped.previousViewport[2],
             popped.previousViewport[3]);
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::clear(Color4F c) {
  flush();
  // Targets hold premultiplied colour, so the clear colour is premultiplied too.
  glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
  glClear(GL_COLOR_BUFFER_BIT);
  if (impl_->targets.empty()) return;
  Target& t = impl_->targets.back();
  t.content.cleared = true;
  t.content.drawn = c.a > 0 ? Rect{0, 0, t.design.width, t.design.height} : Rect{};
}

TargetContent Renderer::targetContent() const {
  const Target* t = impl_->top();
  return t ? t->content : TargetContent{};
}

void Renderer::drawQuad(const Texture* texture, const Vertex quad[4], BlendFunc blend) {
  const Vertex triangles[6] = {quad[0], quad[1], quad[2], quad[2], quad[1], quad[3]};
  drawTriangles(texture, triangles, 6, blend);
}

void Renderer::drawTriangles(const Texture* texture, const Vertex* vertices, int count,
                             BlendFunc blend) {
  Impl& m = *impl_;
  if (!m.ready || count <= 0 || m.targets.empty()) return;
  // Pictures off the target (the other pages of a page view) are neither drawn nor uploaded.
  Target& target = m.targets.back();
  Rect bounds = boundsOf(vertices, count);
  if (outside(bounds, target.design)) return;
  if (!target.clips.empty() && (target.clips.back().w == 0 || target.clips.back().h == 0)) return;
  if (target.recording) {
    std::optional<RecordedPass::Clip> clip;
    if (const PixelRect* c = target.clips.empty() ? nullptr : &target.clips.back())
      clip = RecordedPass::Clip{c->x, c->y, c->w, c->h};
    target.recording->draws.push_back({texture ? texture->shared_from_this() : nullptr,
                                       {vertices, vertices + count},
                                       blend,
                                       clip});
  }
  const unsigned name = texture ? texture->glName() : 0u;  // uploads a picture drawn first now
  if (texture && name == 0) {  // a picture the browser is still decoding: drawn when it is
    target.content.leftOut = true;
    return;
  }
  // Triangles that change no pixel stay out of the batches, where they would split others. The
  // picture is still uploaded above: a sprite popping in from scale 0 uploads nothing later.
  count = keepShown(vertices, count, blend, m.shown);
  if (count == 0) return;
  if (!m.shown.empty()) {
    vertices = m.shown.data();
    bounds = boundsOf(vertices, count);
  }
  if (blend.src != BlendFactor::Zero)
    target.content.drawn = target.content.drawn.unionWithRect(bounds);
  const bool opaque = blend == BlendFunc::kAlphaPremultiplied && (!texture || texture->opaque()) &&
                      opaqueTint(vertices, count);
  const PixelRect* c = target.clips.empty() ? nullptr : &target.clips.back();
  const Scissor scissor = c ? Scissor{true, c->x, c->y, c->w, c->h} : Scissor{};
  const BatchKey k{texture ? Shader::Textured : Shader::Flat, name, opaque ? kNoBlend : blend,
                   scissor};
  if (recorder_) {
    const PixelBox clip = c ? PixelBox{c->x, c->y, c->w, c->h} : PixelBox{};
    recorder_->drew(texture, vertices, count, k.blend, m.targets.size() == 1, c ? &clip : nullptr);
  }
  m.queue.add(k, vertices, count, bounds);
  stats_.quads += (count / 3 + 1) / 2;
}

void Renderer::flush() {
  Impl& m = *impl_;
  if (!m.queue.empty() && m.ready && !m.targets.empty()) {
    m.takePrograms();
    m.upload();
    Impl::FlushState state;
    GLint first = 0;
    for (const BatchQueue::Batch& batch : m.queue) {
      m.draw(batch, first, state);
      first += static_cast<GLint>(batch.vertices.size());
      ++stats_.drawCalls;
      ++drawCallsEver_;
      if (recorder_) recorder_->flushed(m.targets.size() == 1);
    }
    glEnable(GL_BLEND);                // what the rest of the renderer expects between flushes
    m.applyScissor(m.targets.back());  // the batches' scissors: back to the target's own
  }
  m.queue.clear();
}

// One buffer upload a flush instead of one a batch: each upload of a few quads had the driver
// allocate and copy a buffer of its own.
void Renderer::Impl::upload() {
  staged.clear();
  for (const BatchQueue::Batch& batch : queue)
    staged.insert(staged.end(), batch.vertices.begin(), batch.vertices.end());
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staged.size() * sizeof(Vertex)),
               staged.data(), GL_STREAM_DRAW);
}

void Renderer::Impl::takePrograms() {
  if (!pending) return;
  const gl::Programs programs = gl::finishPrograms(*pending);
  textured = programs.textured;
  flat = programs.flat;
  pending.reset();
}

void Renderer::Impl::draw(const BatchQueue::Batch& batch, GLint first, FlushState& state) const {
  const bool textured = batch.key.shader == Shader::Textured;
  const gl::Program* program = textured ? &this->textured : &flat;
  if (state.program != program) {
    setUpProgram(*program, targets.back());
    setUpAttributes(textured);
    state.program = program;
  }
  if (textured && state.texture != batch.key.texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batch.key.texture);
    state.texture = batch.key.texture;
  }
  const Scissor& scissor = batch.key.scissor;
  if (!(state.scissor == scissor)) {
    if (scissor.on) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(scissor.x, scissor.y, scissor.w, scissor.h);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    state.scissor = scissor;
  }
  const int blendOn = batch.key.blend == kNoBlend ? 0 : 1;
  if (state.blendOn != blendOn) {
    blendOn ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    state.blendOn = blendOn;
  }
  if (blendOn && !(state.blend == batch.key.blend)) {
    glBlendFunc(static_cast<GLenum>(batch.key.blend.src), static_cast<GLenum>(batch.key.blend.dst));
    state.blend = batch.key.blend;
  }
  glDrawArrays(GL_TRIANGLES, first, static_cast<GLsizei>(batch.vertices.size()));
}

// A clip needs no flush: each batch keeps the scissor its quads were queued under, so quads of
// one picture on either side of a clipped strip still share a draw call.
void Renderer::pushClip(const Rect& designRect) {
  if (impl_->targets.empty()) return;
  Target& t = impl_->targets.back();
  float kx = t.design.width > 0 ? t.pixels.width / t.design.width : 1.0f;
  float ky = t.design.height > 0 ? t.pixels.height / t.design.height : 1.0f;
  int x0 = static_cast<int>(std::floor(designRect.getMinX() * kx));
  int y0 = static_cast<int>(std::floor(designRect.getMinY() * ky));
  int x1 = static_cast<int>(std::ceil(designRect.getMaxX() * kx));
  int y1 = static_cast<int>(std::ceil(designRect.getMaxY() * ky));
  PixelRect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (!t.clips.empty()) r = intersect(t.clips.back(), r);
  t.clips.push_back(r);
  impl_->applyScissor(t);
}

void Renderer::popClip() {
  if (impl_->targets.empty()) return;
  Target& t = impl_->targets.back();
  if (!t.clips.empty()) t.clips.pop_back();
  impl_->applyScissor(t);
}

void Renderer::recordTarget(std::shared_ptr<RecordedPass> into) {
  if (!impl_->targets.empty()) impl_->targets.back().recording = std::move(into);
}

void Renderer::replay(const RecordedPass& pass) {
  if (impl_->targets.empty()) return;
  for (const RecordedPass::Draw& d : pass.draws) {
    Target& t = impl_->targets.back();
    if (d.clip) {
      t.clips.push_back({d.clip->x, d.clip->y, d.clip->w, d.clip->h});
      impl_->applyScissor(t);
    }
    drawTriangles(d.texture.get(), d.vertices.data(), static_cast<int>(d.vertices.size()), d.blend);
    if (d.clip) popClip();
  }
}

}  // namespace eng
