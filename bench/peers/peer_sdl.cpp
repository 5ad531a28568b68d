// SDL2's renderer drawing the dump: the opengles2 render driver on the offscreen video driver
// (EGL, Mesa llvmpipe), one SDL_RenderGeometry per draw with the draw's blend function composed
// as a custom blend mode, scissors as clip rectangles. SDL batches consecutive geometry that
// shares texture and blend mode into one GL draw itself.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

#include "bench/peers/peer.h"

namespace wedding::bench::peers {
namespace {

// Translates a dump into SDL's terms once, at load time, and replays the result each frame.
// Loading creates a texture per picture, cuts textured triangles so that their coordinates stay
// within 0..1, and records for each draw its range in the new vertex list, its blend mode and its
// clip rectangle. Drawing only sets state and submits those ranges in order. The factory sets
// SDL's environment and hints before starting the library, and the peer then owns the window, the
// renderer and SDL itself until it is destroyed.
SDL_BlendFactor factor(eng::BlendFactor f) {
  switch (f) {
    case eng::BlendFactor::Zero:
      return SDL_BLENDFACTOR_ZERO;
    case eng::BlendFactor::One:
      return SDL_BLENDFACTOR_ONE;
    case eng::BlendFactor::SrcAlpha:
      return SDL_BLENDFACTOR_SRC_ALPHA;
    case eng::BlendFactor::OneMinusSrcAlpha:
      return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case eng::BlendFactor::DstAlpha:
      return SDL_BLENDFACTOR_DST_ALPHA;
    case eng::BlendFactor::OneMinusDstAlpha:
      return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    case eng::BlendFactor::SrcColor:
      return SDL_BLENDFACTOR_SRC_COLOR;
    case eng::BlendFactor::OneMinusSrcColor:
      return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case eng::BlendFactor::DstColor:
      return SDL_BLENDFACTOR_DST_COLOR;
    case eng::BlendFactor::OneMinusDstColor:
      return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
  }
  // Reached only by a value outside the cases above.
  return SDL_BLENDFACTOR_ONE;
}

// The same factors for colour and alpha, added; blending off for an opaque draw, as ours does.
SDL_BlendMode blendMode(eng::BlendFunc b) {
  if (b == eng::BlendFunc{eng::BlendFactor::One, eng::BlendFactor::Zero}) return SDL_BLENDMODE_NONE;
  return SDL_ComposeCustomBlendMode(factor(b.src), factor(b.dst), SDL_BLENDOPERATION_ADD,
                                    factor(b.src), factor(b.dst), SDL_BLENDOPERATION_ADD);
}

// One SDL_RenderGeometry call. The range counts vertices after cutting, so it can differ from the
// dump's own, and a null texture means plain vertex colours.
struct Draw {
  SDL_Texture* texture;
  SDL_BlendMode blend;
  int first, count;
  bool clipped;
  SDL_Rect clip;
};

class SdlPeer : public Peer {
 public:
  SdlPeer(SDL_Window* window, SDL_Renderer* renderer, SDL_GLContext context, int w, int h)
      : window_(window), renderer_(renderer), context_(context), width_(w), height_(h) {}
  // The order matters: SDL_DestroyRenderer frees the textures it still has, so destroying them
  // afterwards would touch freed memory, and the renderer needs its window until it is gone.
  ~SdlPeer() override {
    freeTextures();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  std::string name() const override { return "sdl_geometry"; }
  // SDL remembers which context it made current; telling it keeps that true.
  void activate() override { SDL_GL_MakeCurrent(window_, context_); }
  void release() override { SDL_GL_MakeCurrent(window_, nullptr); }
  void load(const eng::FrameDump& dump) override;
  void drawFrame() override;
  Frame read() override {
    // SDL returns the top row first, as Frame wants, so nothing is flipped here.
    Frame f{width_, height_, std::vector<uint8_t>(size_t(width_) * height_ * 4)};
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, f.rgba.data(), width_ * 4);
    return f;
  }
  std::string glRenderer() const override {
    using GetString = const unsigned char* (*)(unsigned);
    // Asks SDL for the function, so the answer comes from the GL library that SDL itself loaded.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    return getString ? reinterpret_cast<const char*>(getString(0x1F01)) : "?";  // GL_RENDERER
  }

 private:
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_GLContext context_;
  int width_, height_;
  std::vector<SDL_Texture*> textures_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<Draw> draws_;
  void freeTextures() {
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
    textures_.clear();
  }
};

void SdlPeer::load(const eng::FrameDump& dump) {
  freeTextures();
  for (const eng::DumpPicture& p : dump.pictures) {
    // ABGR8888 is R, G, B, A bytes on a little-endian machine.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                       SDL_TEXTUREACCESS_STATIC, p.width, p.height);
    if (t) {
      SDL_UpdateTexture(t, nullptr, p.pixels.data(), p.width * 4);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    } else {
      std::fprintf(stderr, "sdl_geometry: texture %dx%d: %s\n", p.width, p.height, SDL_GetError());
    }
    // A failed texture is kept as null so that picture numbers still index this list. Its draws
    // then go out untextured.
    textures_.push_back(t);
  }
  const std::vector<PixelVertex> pixels = pixelVertices(dump);
  vertices_.clear();
  draws_.clear();
  for (const eng::DumpDraw& d : dump.draws) {
    const eng::PixelBox c = topDown(d.clip, dump);
    // Taken from the growing list, not from the dump: if cutting turned an earlier draw's 6
    // vertices into 18, the next draw starts at 18.
    const int first = int(vertices_.size());
    std::vector<PixelVertex> own(&pixels[d.first], &pixels[d.first] + d.count);
    // Draws without a picture sample nothing, so their coordinates need no cutting.
    if (d.picture >= 0) own = clampTextureCoordinates(own.data(), own.size());
    for (const PixelVertex& v : own)
      vertices_.push_back({{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
    SDL_Texture* texture = d.picture >= 0 ? textures_[size_t(d.picture)] : nullptr;
    draws_.push_back({texture,
                      blendMode(d.blend),
                      first,
                      int(vertices_.size()) - first,
                      d.clipped,
                      {c.x, c.y, c.w, c.h}});
  }
}

void SdlPeer::drawFrame() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const Draw* previous = nullptr;
  for (const Draw& d : draws_) {
    // The clip is set again only when it changes. The first draw has no predecessor and always
    // sets it, and two unclipped draws count as equal whatever their rectangles hold.
    const bool sameClip = previous && previous->clipped == d.clipped &&
                          (!d.clipped || SDL_RectEquals(&previous->clip, &d.clip));
    if (!sameClip) SDL_RenderSetClipRect(renderer_, d.clipped ? &d.clip : nullptr);
    // SDL_RenderGeometry takes the blend mode from the texture, or from the renderer's draw mode
    // when there is none. Two draws may share a texture but blend differently, so it is set before
    // every call.
    if (d.texture)
      SDL_SetTextureBlendMode(d.texture, d.blend);
    else
      SDL_SetRenderDrawBlendMode(renderer_, d.blend);
    // Without indices, SDL takes the vertices three at a time as triangles.
    SDL_RenderGeometry(renderer_, d.texture, &vertices_[size_t(d.first)], d.count, nullptr, 0);
    previous = &d;
  }
  // With batching on, SDL queues the draws, and this hands them to GL.
  SDL_RenderFlush(renderer_);
  SDL_Rect one{0, 0, 1, 1};
  uint32_t pixel = 0;
  SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);  // waits
}

}  // namespace

std::unique_ptr<Peer> makeSdl(int width, int height) {
  // Both variables must be set before SDL_Init, which reads them. The final 0 keeps a value that
  // the environment already has.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // SDL fetches GL through this EGL library's eglGetProcAddress: the counting one.
  setenv("SDL_VIDEO_EGL_DRIVER", WEDDING_GL_COUNT_LIBRARY, 0);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // naming a driver turns batching off otherwise
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) == 0)
    window = SDL_CreateWindow("peer", 0, 0, width, height, SDL_WINDOW_OPENGL);
  if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  int w = 0, h = 0;
  // Vertices and clip rectangles are in pixels of the requested size, so a renderer with any other
  // output size is refused like a missing one.
  if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
  if (!renderer || w != width || h != height) {
    std::fprintf(stderr, "sdl_geometry: no renderer of %dx%d: %s\n", width, height, SDL_GetError());
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  // Creating the renderer left its context current, so this is the moment to note it; activate
  // needs it to make the same context current again after a release.
  auto peer =
      std::make_unique<SdlPeer>(window, renderer, SDL_GL_GetCurrentContext(), width, height);
  peer->release();
  return peer;
}

}  // namespace wedding::bench::peers
