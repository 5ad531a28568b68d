// The floor: raw GLES2 on an EGL surfaceless context of its own, into a framebuffer object,
// the whole vertex list uploaded once a frame and one glDrawArrays per run of consecutive draws
// that share picture, blend function and scissor (the order kept, nothing regrouped), with the
// same shader work as ours.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdio>
#include <cstring>

#include "bench/peers/peer.h"

namespace wedding::bench::peers {
namespace {

// Draws a dump with plain GLES2 calls, one vertex shader serving a texturing and a plain-colour
// fragment shader, into a texture that stands in for the window. Loading turns the pictures into
// textures, the geometry into y-down pixel vertices and the draws into batches; each frame then
// uploads the vertices and walks the batches in order. The batches point back into the loaded
// dump, so it must stay alive and in place until the next load. Loading, drawing and reading all
// need the peer's context current.
const char* kVertex = R"(
attribute vec2 a_position; attribute vec2 a_texCoord; attribute vec4 a_color;
uniform vec2 u_scale; varying vec2 v_texCoord; varying vec4 v_color;
void main() {
  gl_Position = vec4(a_position * u_scale + vec2(-1.0, 1.0), 0.0, 1.0);
  v_texCoord = a_texCoord; v_color = a_color;
})";
const char* kTextured = R"(
precision mediump float; uniform sampler2D u_texture;
varying highp vec2 v_texCoord; varying vec4 v_color;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";
const char* kFlat = R"(
precision mediump float; varying highp vec2 v_texCoord; varying vec4 v_color;
void main() { gl_FragColor = v_color; })";

GLuint compile(GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  return s;
}

// Attribute slots are fixed before linking so that both programs agree on them and drawFrame can
// set the vertex pointers once, whichever program a batch picks.
GLuint program(const char* fragment, int width, int height) {
  GLuint p = glCreateProgram();
  glAttachShader(p, compile(GL_VERTEX_SHADER, kVertex));
  glAttachShader(p, compile(GL_FRAGMENT_SHADER, fragment));
  glBindAttribLocation(p, 0, "a_position");
  glBindAttribLocation(p, 1, "a_texCoord");
  glBindAttribLocation(p, 2, "a_color");
  glLinkProgram(p);
  glUseProgram(p);
  // Uniforms go to the program in use, hence glUseProgram above. With the shader's offset of (-1,
  // 1), pixel (0, 0) lands on (-1, 1), the top left corner, and pixel (width, height) on (1, -1),
  // the bottom right.
  glUniform2f(glGetUniformLocation(p, "u_scale"), 2.0f / width, -2.0f / height);
  // The flat program has no u_texture; its location is then -1, which GL ignores.
  glUniform1i(glGetUniformLocation(p, "u_texture"), 0);
  return p;
}

// Null pixels only allocate storage, which is how the render target is made. GLES2 samples a
// texture whose sides are not powers of two only with clamped edges and no mipmap filter, so these
// parameters are needed for more than looks.
GLuint texture(int w, int h, const void* pixels) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return t;
}

// `next` can join the run that `first` began.
bool continues(const eng::DumpDraw& first, const eng::DumpDraw& next) {
  return first.picture == next.picture && first.blend == next.blend &&
         eng::sameScissor(first, next);
}

// A run of draws as one vertex range. Picture and blend are copied, but the scissor is read
// through the pointer into the dump.
struct Batch {
  int picture;
  eng::BlendFunc blend;
  GLint first;
  GLsizei count;
  const eng::DumpDraw* draw;  // the first draw: its scissor
};

class Gles2Peer : public Peer {
 public:
  Gles2Peer(EGLDisplay display, EGLContext context, int width, int height)
      : display_(display), context_(context), width_(width), height_(height) {
    // Creates GL objects from here on, so the context must already be current.
    target_ = texture(width, height, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_, 0);
    glViewport(0, 0, width, height);
    textured_ = program(kTextured, width, height);
    flat_ = program(kFlat, width, height);
    glGenBuffers(1, &buffer_);
  }
  std::string name() const override { return "gles2_raw"; }
  void activate() override { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }
  void release() override {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }
  void load(const eng::FrameDump& dump) override;
  void drawFrame() override;
  Frame read() override { return readBoundFramebuffer(width_, height_); }
  std::string glRenderer() const override {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  }

 private:
  EGLDisplay display_;
  EGLContext context_;
  int width_, height_;
  GLuint target_ = 0, framebuffer_ = 0, textured_ = 0, flat_ = 0, buffer_ = 0;
  std::vector<GLuint> textures_;
  std::vector<PixelVertex> vertices_;
  std::vector<Batch> batches_;
  void drawBatch(const Batch& b, GLuint& program, int& picture);
};

void Gles2Peer::load(const eng::FrameDump& dump) {
  if (!textures_.empty()) glDeleteTextures(GLsizei(textures_.size()), textures_.data());
  textures_.clear();
  for (const eng::DumpPicture& p : dump.pictures)
    textures_.push_back(texture(p.width, p.height, p.pixels.data()));
  vertices_ = pixelVertices(dump);
  batches_.clear();
  for (const eng::DumpDraw& d : dump.draws) {
    if (!batches_.empty() && continues(*batches_.back().draw, d)) {
      // Stretches the run to the end of the joining draw: a batch at 0 with 6 vertices, joined by
      // a draw at 6 with 12, gets 6 + 12 - 0 = 18. This relies on joined draws lying back to back
      // in the vertex list, since anything between them would be drawn too.
      batches_.back().count = GLsizei(d.first + d.count) - batches_.back().first;
      continue;
    }
    batches_.push_back({d.picture, d.blend, GLint(d.first), GLsizei(d.count), &d});
  }
}

// The two references carry what the frame has bound so far, so a program or texture is bound only
// when it changes. A batch without a picture leaves the texture record alone, and a later batch
// with the same picture needs no new bind.
void Gles2Peer::drawBatch(const Batch& b, GLuint& program, int& picture) {
  const GLuint wanted = b.picture >= 0 ? textured_ : flat_;
  if (wanted != program) glUseProgram(program = wanted);
  if (b.picture >= 0 && b.picture != picture)
    glBindTexture(GL_TEXTURE_2D, textures_[size_t(picture = b.picture)]);
  // One and Zero replace the destination outright, which is the same as no blending.
  if (b.blend == eng::BlendFunc{eng::BlendFactor::One, eng::BlendFactor::Zero}) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    // The casts work only while the engine's blend factors have the values of GL's own constants.
    glBlendFunc(GLenum(b.blend.src), GLenum(b.blend.dst));
  }
  if (b.draw->clipped) {
    glEnable(GL_SCISSOR_TEST);
    // The dump's box is y-up as glScissor expects, so it goes in unflipped, unlike the vertices.
    glScissor(b.draw->clip.x, b.draw->clip.y, b.draw->clip.w, b.draw->clip.h);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glDrawArrays(GL_TRIANGLES, b.first, b.count);
}

void Gles2Peer::drawFrame() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // glClear obeys the scissor, and the last batch of the previous frame may have left one on.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(PixelVertex)),
               vertices_.data(), GL_STREAM_DRAW);
  constexpr GLsizei stride = sizeof(PixelVertex);
  for (GLuint slot : {0u, 1u, 2u}) glEnableVertexAttribArray(slot);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
  // Position and texture coordinates take 8 bytes each, so the colour starts at byte 16 of 20.
  // GL_TRUE scales its bytes to 0..1, 255 becoming 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(16));
  glActiveTexture(GL_TEXTURE0);
  // Neither value matches a real program or picture, so the first batch that needs one binds it,
  // whatever loading left bound.
  GLuint program = 0;
  int picture = -1;
  for (const Batch& b : batches_) drawBatch(b, program, picture);
  uint8_t pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);  // waits for the rasteriser
}

}  // namespace

std::unique_ptr<Peer> makeGles2(int width, int height) {
  auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  EGLDisplay display = getDisplay
                           ? getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                           : EGL_NO_DISPLAY;
  EGLint major = 0, minor = 0, count = 0;
  // EGL asks for window-capable configs unless told otherwise, and a surfaceless display has no
  // windows.
  const EGLint attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                               EGL_OPENGL_ES2_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLContext context = EGL_NO_CONTEXT;
  // Each step needs the one before it, and a failure leaves the context at EGL_NO_CONTEXT for the
  // check below. The count is tested because eglChooseConfig also succeeds when nothing matches.
  if (display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor) &&
      eglBindAPI(EGL_OPENGL_ES_API) && eglChooseConfig(display, attributes, &config, 1, &count) &&
      count > 0)
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
  if (context == EGL_NO_CONTEXT ||
      !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    std::fprintf(stderr, "gles2_raw: no EGL surfaceless context (0x%04x)\n", eglGetError());
    return nullptr;
  }
  // Built while the context is still current, then released so that the next peer finds the thread
  // without one.
  auto peer = std::make_unique<Gles2Peer>(display, context, width, height);
  peer->release();
  return peer;
}

}  // namespace wedding::bench::peers
