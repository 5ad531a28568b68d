// The Java host's render thread may hand the game a new GL context with a new surface (a
// phone's view paused without keeping its context): the hosted game makes the renderer and its
// render textures again, and every picture, text and render texture shows as before.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "android/hosted_game.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "tests/engine/test_graphics_support.h"

namespace {

using eng::Color4B;
using graphics_test::near;
using graphics_test::solid;

constexpr int kWidth = 60, kHeight = 20;
constexpr Color4B kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kRed{255, 0, 0, 255};

// A picture from its file, one made from pixels (as a label's text) and a render texture.
class ThreeKinds : public eng::Application {
 public:
  bool applicationDidFinishLaunching() override {
    eng::director().setDesignResolution({kWidth, kHeight});
    auto scene = eng::Scene::create();
    auto picture = eng::Sprite::create("blue.png");
    picture->setPosition(10, 10);
    scene->addChild(std::move(picture));
    auto text = eng::Sprite::createWithTexture(eng::Texture::fromImage(solid(20, 20, kGreen)));
    text->setPosition(30, 10);
    scene->addChild(std::move(text));
    auto painted = eng::RenderTexture::create(20, 20);
    painted->clear({1, 0, 0, 1});
    painted->setPosition(50, 10);
    scene->addChild(std::move(painted));
    eng::director().runWithScene(std::move(scene));
    return true;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

// Mesa's display without a window system, as the headless backend uses.
EGLDisplay surfacelessDisplay() {
  auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  return getPlatformDisplay
             ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
             : EGL_NO_DISPLAY;
}

// The host's side: an EGL display, a window-sized surface and contexts made on it.
struct HostGl {
  EGLDisplay display = surfacelessDisplay();
  EGLConfig config = nullptr;
  EGLSurface surface = EGL_NO_SURFACE;
  EGLContext previous = eglGetCurrentContext();
  EGLDisplay previousDisplay = eglGetCurrentDisplay();
  EGLSurface previousDraw = eglGetCurrentSurface(EGL_DRAW);

  bool open() {
    EGLint count = 0;
    const EGLint want[] = {EGL_SURFACE_TYPE,
                           EGL_PBUFFER_BIT,
                           EGL_RENDERABLE_TYPE,
                           EGL_OPENGL_ES2_BIT,
                           EGL_RED_SIZE,
                           8,
                           EGL_GREEN_SIZE,
                           8,
                           EGL_BLUE_SIZE,
                           8,
                           EGL_ALPHA_SIZE,
                           8,
                           EGL_NONE};
    if (!eglInitialize(display, nullptr, nullptr) ||
        !eglChooseConfig(display, want, &config, 1, &count) || count != 1)
      return false;
    const EGLint size[] = {EGL_WIDTH, kWidth, EGL_HEIGHT, kHeight, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, size);
    return surface != EGL_NO_SURFACE;
  }
  bool makeContextCurrent() {
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
    return context != EGL_NO_CONTEXT && eglMakeCurrent(display, surface, surface, context);
  }
  ~HostGl() {  // the headless backend's context, when a test before had one, is current again
    if (previous != EGL_NO_CONTEXT)
      eglMakeCurrent(previousDisplay, previousDraw, previousDraw, previous);
  }
};

TEST(HostedNewContext, PicturesTextAndRenderTexturesComeBackWithTheHostsNewContext) {
  char pattern[] = "/tmp/wedding-hosted-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string root = pattern;
  ASSERT_TRUE(solid(20, 20, kBlue).savePng(root + "/blue.png"));
  HostGl gl;
  ASSERT_TRUE(gl.open());
  ASSERT_TRUE(gl.makeContextCurrent());
  ThreeKinds app;
  eng::android::HostedGame game;
  ASSERT_TRUE(game.create({kWidth, kHeight, root + "/data", root, {}}));
  ASSERT_TRUE(game.surfaceCreated());
  for (int f = 0; f < 31; ++f) game.frame();  // the render texture's copy is taken at 30
  const eng::Image before = eng::director().screenshot();

  game.surfaceLost();
  ASSERT_TRUE(gl.makeContextCurrent());
  ASSERT_TRUE(game.surfaceCreated());
  game.frame();
  const eng::Image after = eng::director().screenshot();
  for (auto [x, colour] : {std::pair{10, kBlue}, {30, kGreen}, {50, kRed}}) {
    EXPECT_TRUE(near(before.at(x, 10), colour, 0)) << "before, at " << x;
    EXPECT_TRUE(near(after.at(x, 10), colour, 0)) << "with the new context, at " << x;
  }
  game.destroy();
  std::filesystem::remove_all(root);
}

}  // namespace
