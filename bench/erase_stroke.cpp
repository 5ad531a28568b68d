// An erase stroke: 300 stamps with the erase blend into a window-sized render texture, one
// begin/visit/end per stamp as a finger drag does it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "headless/headless.h"

namespace {

constexpr int kStamps = 300;

// A soft round stamp, opaque in the middle.
eng::TexturePtr stampTexture() {
  eng::Image image;
  image.width = image.height = 80;
  image.pixels.assign(80 * 80 * 4, 255);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) {
      float d = std::hypot(x - 39.5f, y - 39.5f);
      image.pixels[(y * 80 + x) * 4 + 3] =
          uint8_t(std::clamp((40.0f - d) / 8.0f, 0.0f, 1.0f) * 255);
    }
  return eng::Texture::fromImage(image);
}

void BM_EraseStroke300Stamps(benchmark::State& state) {
  eng::headless::Driver driver({.width = 1080, .height = 2340});
  eng::director().setDesignResolution({640, 1136});
  auto scene = eng::Scene::create();
  eng::director().runWithScene(scene);
  driver.step();
  // Window-sized: the design size at the window's pixel density.
  const float density = std::max(1080.0f / 640.0f, 2340.0f / 1136.0f);
  auto canvas = eng::RenderTexture::create(640, 1136, density);
  canvas->setPosition(320, 568);
  scene->addChild(canvas);
  auto holder = eng::Node::create();
  auto* stamp = holder->addChild(eng::Sprite::createWithTexture(stampTexture()));
  stamp->setBlendFunc(eng::BlendFunc::kErase);

  for (auto _ : state) {
    state.PauseTiming();
    canvas->clear({0.9f, 0.7f, 0.75f, 1.0f});  // a fresh covered picture for every stroke
    driver.platform().finish();
    state.ResumeTiming();
    for (int i = 0; i < kStamps; ++i) {
      float t = float(i) / (kStamps - 1);
      stamp->setPosition(60 + 520 * t, 150 + 836 * t + 120 * std::sin(t * 12.0f));
      canvas->begin();
      canvas->visit(stamp);
      canvas->end();
    }
    driver.platform().finish();
  }
  state.counters["canvas_pixels"] = canvas->pixelWidth() * double(canvas->pixelHeight());
  state.counters["time_per_stamp"] = benchmark::Counter(
      kStamps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EraseStroke300Stamps)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
