// The headless window: screenshots have exactly the window's size and show what was drawn.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "headless/headless.h"
#include "support/picture_file.h"

namespace {

using eng::headless::Driver;

// Draws plain colour layers, takes screenshots and checks their size, colour and row order. One
// path writes a PNG and decodes it again, so it covers the file as well as the pixels; another
// reads the director's image directly. A further test makes the write fail and looks for the log
// line. A scene has to be run and stepped before the shot, since the picture shows what that frame
// drew.
struct Decoded {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  // Rows lie one after another with four bytes per pixel: in a 640 wide picture, (2, 1) starts at
  // byte (640 + 2) * 4 = 2568. Nothing is bounds-checked, so callers must keep x and y inside the
  // picture.
  const unsigned char* at(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};

Decoded readPng(const std::string& path) {
  eng::Image image = ReadPictureFile(path);
  return {image.width, image.height, std::move(image.pixels)};
}

struct WindowCase {
  int width, height;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height;
}

class HeadlessWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(HeadlessWindow, ScreenshotOfAColourLayerHasTheWindowSizeAndColour) {
  const WindowCase c = GetParam();
  Driver driver({.width = c.width, .height = c.height});
  eng::director().setDesignResolution({640, 1136});
  auto scene = eng::Scene::create();
  scene->addChild(eng::LayerColor::create({200, 40, 120, 255}));
  eng::director().runWithScene(scene);
  driver.step();

  const std::string path = eng::director().getFileSystem().getWritablePath() + "shot.png";
  ASSERT_TRUE(driver.shot(path));
  Decoded png = readPng(path);
  // Asserted, not just expected: a smaller picture would send the lookups below past the end of
  // the pixels.
  ASSERT_EQ(png.width, c.width);
  ASSERT_EQ(png.height, c.height);
  // The four corners and the centre, so a layer that falls short of an edge is caught.
  for (auto [x, y] : {std::pair{0, 0},
                      {c.width - 1, 0},
                      {c.width / 2, c.height / 2},
                      {0, c.height - 1},
                      {c.width - 1, c.height - 1}}) {
    const unsigned char* p = png.at(x, y);
    EXPECT_EQ(p[0], 200) << x << "," << y;
    EXPECT_EQ(p[1], 40) << x << "," << y;
    EXPECT_EQ(p[2], 120) << x << "," << y;
    EXPECT_EQ(p[3], 255) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HeadlessWindow,
                         ::testing::Values(WindowCase{640, 1136}, WindowCase{1080, 2340}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

// The top of the design space is the top row of the picture (the read-back is flipped).
TEST(HeadlessWindowRows, TopOfTheSceneIsTheFirstRowOfTheScreenshot) {
  Driver driver({.width = 64, .height = 114});
  eng::director().setDesignResolution({640, 1136});
  auto scene = eng::Scene::create();
  auto top = eng::LayerColor::create({0, 0, 255, 255}, 640, 568);
  // Design y grows upwards, so this blue layer fills the upper half, 568 to 1136, and the red one
  // the lower half.
  top->setPosition(0, 568);
  scene->addChild(eng::LayerColor::create({255, 0, 0, 255}, 640, 568));
  scene->addChild(top);
  eng::director().runWithScene(scene);
  driver.step();

  eng::Image image = eng::director().screenshot();
  ASSERT_EQ(image.width, 64);
  // The 114 rows split at row 57. Rows 5 and 108 are well inside their halves, and a picture left
  // upside down would swap the two colours.
  EXPECT_EQ(image.at(10, 5), (eng::Color4B{0, 0, 255, 255}));
  EXPECT_EQ(image.at(10, 108), (eng::Color4B{255, 0, 0, 255}));
}

TEST(HeadlessWindowRows, ShotIntoAMissingFolderFailsWithALogLine) {
  Driver driver({.width = 32, .height = 32});
  std::vector<std::string> lines;
  eng::setLogSink(
      [&](eng::LogLevel, const std::string&, const std::string& l) { lines.push_back(l); });
  EXPECT_FALSE(driver.shot("/nonexistent-folder/x.png"));
  // The sink refers to the local vector, so it is removed before the assertion below, which can
  // leave the test early.
  eng::setLogSink(nullptr);
  ASSERT_FALSE(lines.empty());
  // Only the path is required, so the wording of the message may change.
  EXPECT_NE(lines.back().find("/nonexistent-folder/x.png"), std::string::npos);
}

}  // namespace
