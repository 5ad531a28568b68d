// Frame cost of a busy scene: 200 sprites in 20 textures drawn at 1080x2340 every frame.
// "grouped": the sprites of one texture follow each other in draw order (as a tray of items
// from one picture sheet does), so the renderer can batch them; "interleaved": neighbours in
// draw order never share a texture, the worst case for batching.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "headless/headless.h"

namespace {

// A 96x96 picture: a disc of one colour with a soft edge, like the game's item pictures.
eng::Image discPicture(uint8_t r, uint8_t g, uint8_t b) {
  eng::Image image;
  image.width = image.height = 96;
  image.pixels.resize(96 * 96 * 4);
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x) {
      float d = std::hypot(x - 47.5f, y - 47.5f);
      float a = std::clamp(46.0f - d, 0.0f, 1.0f);
      uint8_t* p = &image.pixels[(y * 96 + x) * 4];
      p[0] = r, p[1] = g, p[2] = b, p[3] = static_cast<uint8_t>(a * 255);
    }
  return image;
}

std::shared_ptr<eng::Scene> busyScene(int sprites, int textures, bool grouped) {
  std::vector<eng::TexturePtr> pictures;
  for (int i = 0; i < textures; ++i)
    pictures.push_back(eng::Texture::fromImage(
        discPicture(uint8_t(40 + i * 10), uint8_t(200 - i * 7), uint8_t(90 + i * 5))));
  auto scene = eng::Scene::create();
  scene->addChild(eng::LayerColor::create({250, 230, 235, 255}));
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(0, 640), y(0, 1136), scale(0.6f, 1.6f), turn(0, 360);
  for (int i = 0; i < sprites; ++i) {
    const int picture = grouped ? i * textures / sprites : i % textures;
    auto sprite = eng::Sprite::createWithTexture(pictures[picture]);
    sprite->setPosition(x(random), y(random));
    sprite->setScale(scale(random));
    sprite->setRotation(turn(random));
    scene->addChild(sprite);
  }
  return scene;
}

void BM_FrameCost200Sprites20Textures(benchmark::State& state) {
  eng::headless::Driver driver({.width = 1080, .height = 2340, .drawEveryFrame = true});
  eng::director().setDesignResolution({640, 1136});
  eng::director().runWithScene(busyScene(200, 20, state.range(0) != 0));
  driver.step();
  driver.platform().finish();
  eng::Renderer& renderer = eng::director().getRenderer();
  int drawCalls = 0, quads = 0;
  for (auto _ : state) {
    renderer.resetStats();
    driver.step();
    driver.platform().finish();  // count the rendering, not only its submission
    drawCalls = renderer.stats().drawCalls;
    quads = renderer.stats().quads;
  }
  state.counters["draw_calls_per_frame"] = drawCalls;
  state.counters["quads_per_frame"] = quads;
  state.counters["frames_per_second"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameCost200Sprites20Textures)
    ->ArgName("grouped")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
