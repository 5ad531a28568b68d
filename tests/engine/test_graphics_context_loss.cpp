// A new GL context (a browser's WebGL context given back, a host's surface made again): once
// the renderer is made again and the render textures are restored from their last copy, every
// picture, text and render texture shows as it did in the old context.
#include <EGL/egl.h>

#include <initializer_list>
#include <utility>

#include "engine/director.h"
#include "engine/render_texture.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "tests/engine/test_graphics_support.h"

namespace {

using eng::Color4B;
using graphics_test::GraphicsTest;
using graphics_test::near;
using graphics_test::solid;

constexpr Color4B kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kRed{255, 0, 0, 255};

// A context of the same configuration made current; the old one stays, unused, as a lost
// WebGL context does: nothing made in it is valid in the new one.
bool makeNewContext() {
  EGLDisplay display = eglGetCurrentDisplay();
  EGLContext old = eglGetCurrentContext();
  EGLint configId = 0, count = 0;
  if (!eglQueryContext(display, old, EGL_CONFIG_ID, &configId)) return false;
  const EGLint want[] = {EGL_CONFIG_ID, configId, EGL_NONE};
  EGLConfig config = nullptr;
  if (!eglChooseConfig(display, want, &config, 1, &count) || count != 1) return false;
  const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLContext fresh = eglCreateContext(display, config, EGL_NO_CONTEXT, attributes);
  return fresh != EGL_NO_CONTEXT &&
         eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, fresh) == EGL_TRUE;
}

class ContextLossTest : public GraphicsTest {
 protected:
  // The three kinds side by side in a render texture of their own, read back.
  eng::Image drawn() {
    auto probe = eng::RenderTexture::create(30, 10);
    probe->beginWithClear({0, 0, 0, 0});
    const std::initializer_list<eng::Node*> nodes = {picture.get(), text.get(), painted.get()};
    for (eng::Node* node : nodes) probe->visit(node);
    probe->end();
    return probe->readPixels();
  }
  void SetUp() override {
    GraphicsTest::SetUp();
    writePicture("blue.png", solid(10, 10, kBlue));
    picture = eng::Sprite::create("blue.png");  // read by the cache from its file
    picture->setPosition(5, 5);
    text = eng::Sprite::createWithTexture(eng::Texture::fromImage(solid(10, 10, kGreen)));
    text->setPosition(15, 5);  // made from pixels, as a label's text is
    painted = eng::RenderTexture::create(10, 10);
    painted->clear({1, 0, 0, 1});
    painted->setPosition(25, 5);
  }
  std::shared_ptr<eng::Sprite> picture, text;
  std::shared_ptr<eng::RenderTexture> painted;
};

TEST_F(ContextLossTest, PicturesTextAndRenderTexturesComeBackInANewContext) {
  const eng::Image before = drawn();
  for (auto [x, colour] : {std::pair{5, kBlue}, {15, kGreen}, {25, kRed}})
    ASSERT_TRUE(near(before.at(x, 5), colour, 0)) << "before, at " << x;
  eng::RenderTexture::keepContents();
  ASSERT_TRUE(makeNewContext());
  eng::director().getRenderer().init();
  eng::RenderTexture::restoreContents();
  const eng::Image after = drawn();
  for (auto [x, colour] : {std::pair{5, kBlue}, {15, kGreen}, {25, kRed}})
    EXPECT_TRUE(near(after.at(x, 5), colour, 0)) << "in the new context, at " << x;
}

// What was drawn into a render texture after its last copy cannot come back; what came before
// it does, and drawing goes on into the restored texture.
TEST_F(ContextLossTest, ARenderTextureComesBackAsItsLastCopyAndTakesDrawingAgain) {
  eng::RenderTexture::keepContents();  // red
  painted->clear({0, 0, 1, 1});        // blue, never copied
  ASSERT_TRUE(makeNewContext());
  eng::director().getRenderer().init();
  eng::RenderTexture::restoreContents();
  EXPECT_TRUE(near(drawn().at(25, 5), kRed, 0));
  painted->clear({0, 1, 0, 1});
  EXPECT_TRUE(near(drawn().at(25, 5), kGreen, 0));
}

}  // namespace
