// Launch to first frame: a driver (window framebuffer, renderer, store), a simple scene and
// one drawn frame. The first run also makes the process's GL context; later ones reuse it.
#include <benchmark/benchmark.h>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "headless/headless.h"

namespace {

std::shared_ptr<eng::Scene> simpleScene() {
  auto scene = eng::Scene::create();
  scene->addChild(eng::LayerGradient::create({255, 200, 220, 255}, {200, 80, 140, 255}));
  eng::Image dot;
  dot.width = dot.height = 64;
  dot.pixels.assign(64 * 64 * 4, 255);
  for (int i = 0; i < 8; ++i) {
    auto sprite = eng::Sprite::createWithTexture(eng::Texture::fromImage(dot));
    sprite->setPosition(80.0f + 60 * i, 568);
    scene->addChild(sprite);
  }
  return scene;
}

void launchOnce(benchmark::State& state) {
  for (auto _ : state) {
    auto driver = std::make_unique<eng::headless::Driver>(
        eng::headless::Options{.width = 1080, .height = 2340, .drawEveryFrame = true});
    eng::director().setDesignResolution({640, 1136});
    eng::director().runWithScene(simpleScene());
    driver->step();
    driver->platform().finish();
    state.PauseTiming();
    driver.reset();
    state.ResumeTiming();
  }
}

// Registered first so that it runs first: it pays for the GL context.
void BM_LaunchToFirstFrameCold(benchmark::State& state) {
  launchOnce(state);
}
BENCHMARK(BM_LaunchToFirstFrameCold)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LaunchToFirstFrameWarm(benchmark::State& state) {
  launchOnce(state);
}
BENCHMARK(BM_LaunchToFirstFrameWarm)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
