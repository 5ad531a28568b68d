// JPEG backdrops decoded no finer than the window shows them: fewer texels, the same content
// size and the same picture on screen.
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/sprite.h"
#include "graphics/stb.h"
#include "tests/engine/test_graphics_support.h"

namespace {

using graphics_test::GraphicsTest;
using graphics_test::near;

using BackdropDensity = GraphicsTest;

// Callback for the JPEG writer, which may hand over its output in several pieces; each is added to
// the string passed as context.
void appendTo(void* context, void* data, int size) {
  auto* out = static_cast<std::string*>(context);
  out->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

// Left half red, right half green, as a JPEG.
std::string halvesJpeg(int width, int height) {
  // JPEG is lossy and has no alpha, so the colours come back only roughly, and the checks on them
  // allow a difference of 8.
  eng::Image image = graphics_test::solid(width, height, {220, 30, 40, 255});
  graphics_test::paint(image, width / 2, 0, width, height, {30, 200, 60, 255});
  std::string out;
  stbi_write_jpg_to_func(appendTo, &out, width, height, 4, image.pixels.data(), 95);
  return out;
}

struct DensityCase {
  const char* what;
  int width, height;  // the file's pixels, at content scale 2
  float density;      // window pixels a design unit
  int texels;         // the texture's width
};

// The wanted share is density / content scale, rounded up to eighths and at most whole. For 80
// pixels, 1.5 / 2 is 6/8, giving 60; 1.6875 / 2 is 6.75 eighths, so 7/8, giving 70. A width of 84
// does not divide by 8 and stays whole.
TEST_F(BackdropDensity, AJpegTakesTheFewestEighthsThatStillFillTheWindow) {
  const std::vector<DensityCase> cases{
      {"no bound set", 80, 48, 0.0f, 80},
      {"window finer than the picture", 80, 48, 2.5f, 80},
      {"exactly the picture's", 80, 48, 2.0f, 80},
      {"three quarters", 80, 48, 1.5f, 60},
      {"between eighths: the finer one", 80, 48, 1.6875f, 70},
      {"one to one", 80, 48, 1.0f, 40},
      {"a side not a multiple of 8", 84, 48, 1.0f, 84},
  };
  writeFile("content.json", R"({"contentScale": 2.0})");
  auto& cache = eng::director().getTextureCache();
  for (const DensityCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The first three cases share the name 80-80.jpg, so without this a later one could be given
    // the texture decoded for an earlier density.
    cache.removeAllTextures();
    const std::string name = std::to_string(c.width) + "-" + std::to_string(c.texels) + ".jpg";
    writeFile(name, halvesJpeg(c.width, c.height));
    // Set before the sprite is made, since the bound acts when the file is decoded.
    cache.setWindowDensity(c.density);
    auto sprite = eng::Sprite::create(name);
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture()->pixelWidth(), c.texels);
    // Height shrinks by the same share: 48 * 60 / 80 is 36.
    EXPECT_EQ(sprite->getTexture()->pixelHeight(), c.height * c.texels / c.width);
    // Content size follows the file's pixels, not the texture's: 80 x 48 stays 40 x 24 units at
    // every density.
    EXPECT_EQ(sprite->getContentSize(), eng::Size(c.width / 2.0f, c.height / 2.0f));
  }
  // The director's cache outlives this loop, so the bound is taken off again.
  cache.setWindowDensity(0);
}

TEST_F(BackdropDensity, AShrunkBackdropShowsTheSamePictureAndPngsStayWhole) {
  writeFile("content.json", R"({"contentScale": 2.0})");
  writeFile("bg.jpg", halvesJpeg(160, 96));
  writePicture("dot.png", graphics_test::solid(16, 16, {0, 0, 255, 255}));
  auto& cache = eng::director().getTextureCache();
  cache.setWindowDensity(1.0f);
  auto* bg = scene_->addChild(eng::Sprite::create("bg.jpg"));
  // The file's 160 x 96 pixels are 80 x 48 units, so the backdrop covers x 0 to 80 with the
  // colours meeting at 40; the samples at 10 and 70 lie well clear of that seam.
  bg->setPosition(40, 24);
  auto* dot = scene_->addChild(eng::Sprite::create("dot.png"));
  dot->setPosition(80, 80);
  eng::Image shot = frame();
  EXPECT_EQ(bg->getTexture()->pixelWidth(), 80);
  EXPECT_EQ(dot->getTexture()->pixelWidth(), 16);
  EXPECT_TRUE(near(at(shot, 10, 24), {220, 30, 40, 255}, 8));
  EXPECT_TRUE(near(at(shot, 70, 24), {30, 200, 60, 255}, 8));
  EXPECT_TRUE(near(at(shot, 80, 80), {0, 0, 255, 255}));
  // Given up and read again, it comes back at the same size.
  EXPECT_GT(cache.giveUpStorage(bg->getTexture()), 0u);
  // Drawing needs the texture again, and the bound is still 1, so the 160 pixel file comes back at
  // 4/8, 80 wide.
  shot = frame();
  EXPECT_EQ(bg->getTexture()->pixelWidth(), 80);
  EXPECT_TRUE(near(at(shot, 70, 24), {30, 200, 60, 255}, 8));
  cache.setWindowDensity(0);
}

}  // namespace
