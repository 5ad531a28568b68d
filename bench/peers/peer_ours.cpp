// Our renderer drawing the dump: the engine's own headless window and context, the dump's draws
// handed to the renderer one by one (it batches them as in the live frame).
#include <EGL/egl.h>
#include <GLES2/gl2.h>

#include "bench/peers/peer.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "headless/headless.h"

namespace wedding::bench::peers {
namespace {

class OursPeer : public Peer {
 public:
  OursPeer(int width, int height) : driver_({.width = width, .height = height}) {
    eng::director().runWithScene(eng::Scene::create());
    driver_.step();
  }
  std::string name() const override { return "wedding_engine"; }
  void activate() override {
    eng::headless::ensureGLContext();
    driver_.platform().bindWindowFramebuffer();
  }
  void release() override {
    eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }
  void load(const eng::FrameDump& dump) override {
    replay_.reset();
    dump_ = &dump;
    eng::director().setDesignResolution(dump.design);
    replay_ = std::make_unique<eng::DumpReplay>(dump);
  }
  void drawFrame() override {
    driver_.platform().bindWindowFramebuffer();
    replay_->draw(eng::director().getRenderer());
    uint8_t pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);  // waits for the rasteriser
  }
  Frame read() override {
    driver_.platform().bindWindowFramebuffer();
    return readBoundFramebuffer(dump_->pixelWidth, dump_->pixelHeight);
  }
  std::string glRenderer() const override {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  }

 private:
  eng::headless::Driver driver_;
  const eng::FrameDump* dump_ = nullptr;
  std::unique_ptr<eng::DumpReplay> replay_;
};

}  // namespace

std::unique_ptr<Peer> makeOurs(int width, int height) {
  auto peer = std::make_unique<OursPeer>(width, height);
  peer->release();
  return peer;
}

}  // namespace wedding::bench::peers
