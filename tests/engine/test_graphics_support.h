// A small headless window whose design size equals its pixel size (one unit, one pixel), an
// asset folder of pictures made by the test, the running scene, and the log lines.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/texture.h"
#include "headless/headless.h"

namespace graphics_test {

inline eng::Image solid(int w, int h, eng::Color4B c) {
  eng::Image image;
  image.width = w;
  image.height = h;
  // Sized once: growing it by inserts makes GCC 12 warn falsely of an overflow in a release build.
  image.pixels.resize(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    image.pixels[i] = c.r, image.pixels[i + 1] = c.g;
    image.pixels[i + 2] = c.b, image.pixels[i + 3] = c.a;
  }
  return image;
}

inline void paint(eng::Image& image, int x0, int y0, int x1, int y1, eng::Color4B c) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
}

// Colour channels within `tolerance` of the expected value.
inline ::testing::AssertionResult near(eng::Color4B got, eng::Color4B want, int tolerance = 2) {
  auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
  if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b) && close(got.a, want.a))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a)
         << ") want (" << int(want.r) << "," << int(want.g) << "," << int(want.b) << ","
         << int(want.a) << ")";
}

class GraphicsTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 100, kHeight = 100;

  void SetUp() override {
    char pattern[] = "/tmp/wedding-gfx-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    eng::setLogSink([this](eng::LogLevel, const std::string&, const std::string& line) {
      logs_.push_back(line);
    });
    driver_ = std::make_unique<eng::headless::Driver>(
        eng::headless::Options{.width = kWidth, .height = kHeight, .assetRoot = root_});
    eng::director().setDesignResolution({kWidth, kHeight});
    scene_ = eng::Scene::create();
    eng::director().runWithScene(scene_);
    driver_->step();
  }

  void TearDown() override {
    driver_.reset();
    eng::setLogSink(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  void writePicture(const std::string& name, const eng::Image& image) {
    ASSERT_TRUE(image.savePng(root_ + "/" + name));
  }
  void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(root_ + "/" + name, std::ios::binary) << bytes;
  }
  // Draws the running scene now; (x, y) of the result is window pixels, y down.
  eng::Image frame() { return eng::director().screenshot(); }
  // A pixel by design position (y up), which here is the window pixel with y flipped.
  static eng::Color4B at(const eng::Image& image, int x, int yUp) {
    return image.at(x, image.height - 1 - yUp);
  }
  bool logged(const std::string& part) const {
    for (const auto& l : logs_)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  int countLogged(const std::string& line) const {
    int n = 0;
    for (const auto& l : logs_) n += l == line;
    return n;
  }

  std::string root_;
  std::unique_ptr<eng::headless::Driver> driver_;
  std::shared_ptr<eng::Scene> scene_;
  std::vector<std::string> logs_;
};

}  // namespace graphics_test
