// SFML drawing the dump into an sf::RenderTexture (GLX under an X server, Mesa llvmpipe): one
// draw of the draw's vertices per draw, with a matching sf::BlendMode. SFML 2.5 has no scissor,
// so a clipped draw goes through a view whose viewport is the clip rectangle and which shows
// the same pixels there: GL clips to the viewport.
#include <cstdio>
#include <cstdlib>

#include "bench/peers/peer.h"

#ifdef WEDDING_PEER_SFML
#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>
// After SFML: Xlib's macros (None, Status) would break SFML's headers.
#include <X11/Xlib.h>

namespace wedding::bench::peers {
namespace {

sf::BlendMode::Factor factor(eng::BlendFactor f) {
  using F = sf::BlendMode::Factor;
  switch (f) {
    case eng::BlendFactor::Zero:
      return F::Zero;
    case eng::BlendFactor::One:
      return F::One;
    case eng::BlendFactor::SrcAlpha:
      return F::SrcAlpha;
    case eng::BlendFactor::OneMinusSrcAlpha:
      return F::OneMinusSrcAlpha;
    case eng::BlendFactor::DstAlpha:
      return F::DstAlpha;
    case eng::BlendFactor::OneMinusDstAlpha:
      return F::OneMinusDstAlpha;
    case eng::BlendFactor::SrcColor:
      return F::SrcColor;
    case eng::BlendFactor::OneMinusSrcColor:
      return F::OneMinusSrcColor;
    case eng::BlendFactor::DstColor:
      return F::DstColor;
    case eng::BlendFactor::OneMinusDstColor:
      return F::OneMinusDstColor;
  }
  return F::One;
}

struct Draw {
  sf::RenderStates states;
  size_t first, count;
  bool clipped;
  eng::PixelBox clip;  // y down
};

class SfmlPeer : public Peer {
 public:
  SfmlPeer(Display* probe, int width, int height)
      : probe_(probe, XCloseDisplay), width_(width), height_(height) {}
  bool create() { return target_.create(unsigned(width_), unsigned(height_)); }
  std::string name() const override { return "sfml_vertices"; }
  // The render texture draws in whichever SFML context is active, and deactivating it does not
  // release that context: this peer's own context is what makes GLX current and not.
  void activate() override { context_.setActive(true); }
  void release() override {
    target_.setActive(false);
    context_.setActive(false);
  }
  void load(const eng::FrameDump& dump) override;
  void drawFrame() override;
  Frame read() override {
    const sf::Image image = target_.getTexture().copyToImage();
    const uint8_t* p = image.getPixelsPtr();
    return {width_, height_, std::vector<uint8_t>(p, p + size_t(width_) * height_ * 4)};
  }
  std::string glRenderer() const override {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  }

 private:
  // Held open while SFML runs: an X server resets when its last client leaves, and a connection
  // tried during the reset fails, which SFML answers with abort().
  std::unique_ptr<Display, int (*)(Display*)> probe_;
  int width_, height_;
  sf::Context context_;  // active from here on, until release
  sf::RenderTexture target_;
  std::vector<sf::Texture> textures_;
  std::vector<sf::Vertex> vertices_;
  std::vector<Draw> draws_;
  sf::View viewOf(const Draw& d) const;
};

void SfmlPeer::load(const eng::FrameDump& dump) {
  textures_.clear();
  textures_.resize(dump.pictures.size());
  for (size_t i = 0; i < dump.pictures.size(); ++i) {
    const eng::DumpPicture& p = dump.pictures[i];
    if (!textures_[i].create(unsigned(p.width), unsigned(p.height)))
      std::fprintf(stderr, "sfml_vertices: texture %dx%d failed\n", p.width, p.height);
    textures_[i].update(p.pixels.data());
    textures_[i].setSmooth(true);
  }
  const std::vector<PixelVertex> pixels = pixelVertices(dump);
  vertices_.assign(pixels.size(), sf::Vertex());
  draws_.clear();
  for (const eng::DumpDraw& d : dump.draws) {
    // SFML's texture coordinates are texels.
    const eng::DumpPicture* p = d.picture >= 0 ? &dump.pictures[size_t(d.picture)] : nullptr;
    for (size_t i = d.first; i < d.first + d.count; ++i) {
      const PixelVertex& v = pixels[i];
      vertices_[i] = sf::Vertex({v.x, v.y}, sf::Color(v.r, v.g, v.b, v.a),
                                {p ? v.u * p->width : 0, p ? v.v * p->height : 0});
    }
    sf::RenderStates states(sf::BlendMode(factor(d.blend.src), factor(d.blend.dst)));
    states.texture = p ? &textures_[size_t(d.picture)] : nullptr;
    draws_.push_back({states, d.first, d.count, d.clipped, topDown(d.clip, dump)});
  }
}

sf::View SfmlPeer::viewOf(const Draw& d) const {
  if (!d.clipped) return target_.getDefaultView();
  const sf::FloatRect area(float(d.clip.x), float(d.clip.y), float(d.clip.w), float(d.clip.h));
  sf::View view(area);
  view.setViewport(
      {area.left / width_, area.top / height_, area.width / width_, area.height / height_});
  return view;
}

void SfmlPeer::drawFrame() {
  target_.setView(target_.getDefaultView());
  target_.clear(sf::Color::Black);
  const Draw* previous = nullptr;
  for (const Draw& d : draws_) {
    const bool sameClip =
        previous && previous->clipped == d.clipped && (!d.clipped || previous->clip == d.clip);
    if (!sameClip) target_.setView(viewOf(d));
    if (!d.clipped || (d.clip.w > 0 && d.clip.h > 0))
      target_.draw(&vertices_[d.first], d.count, sf::Triangles, d.states);
    previous = &d;
  }
  target_.display();
  uint8_t pixel[4];
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);  // waits for the rasteriser
}

}  // namespace

std::unique_ptr<Peer> makeSfml(int width, int height) {
  // SFML aborts the process when it finds no X display, so look first.
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "sfml_vertices: no X display (run it under Xvfb, as run_all.sh does)\n");
    return nullptr;
  }
  auto peer = std::make_unique<SfmlPeer>(display, width, height);
  if (!peer->create()) {
    std::fprintf(stderr, "sfml_vertices: sf::RenderTexture %dx%d failed\n", width, height);
    return nullptr;
  }
  peer->release();
  return peer;
}

}  // namespace wedding::bench::peers

#else

namespace wedding::bench::peers {
std::unique_ptr<Peer> makeSfml(int, int) {
  std::fprintf(stderr, "sfml_vertices: built without SFML (tools/install-deps.sh --bench)\n");
  return nullptr;
}
}  // namespace wedding::bench::peers

#endif
