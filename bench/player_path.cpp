// The game as a player goes through it, from a fresh install at 1080x2340 with every frame drawn:
// the title, the level screen, each of the ten levels opened from its card (a level entered
// opens the next), a busy moment played in it, then back to the level screen through the back
// key and its alert. Touches go through the engine's input path at window pixels; time moves one
// 1/60 s frame at a time. Prints every scene change (wall and main-thread time, its slowest
// frame, pictures read / decoded / uploaded), every scene's slowest frame, the draw calls of its
// busiest frame as GL sees them, its texture peak and resident memory, and the session's peak.
//
//   bench_player_path [--levels N] [--no-busy]   (the first N levels, 10 by default; no busy
//                                                 moments: the changes alone, for a profile)
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bench/game_session.h"
#include "bench/player_meter.h"
#include "bench/scene_cases.h"
#include "core/globals.h"
#include "engine/director.h"
#include "look/photo_shoot_view.h"
#include "menus/main_screen.h"

namespace wedding::bench {
namespace {

constexpr int kWidth = 1080, kHeight = 2340;
constexpr eng::Vec2 kCardCentre{320, 535};  // design: the level card of the page on show

struct Player {
  eng::headless::Driver& driver;
  RecordingChannel& host;
  PlayerMeter meter;

  eng::Vec2 toWindow(eng::Vec2 design) const {
    return {design.x * kWidth / designSize.width,
            (designSize.height - design.y) * kHeight / designSize.height};
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) meter.frame([this] { driver.step(1); });
  }
  void wait(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }
  void touch(eng::TouchPhase phase, eng::Vec2 w) {
    meter.frame([&] {
      if (phase == eng::TouchPhase::Began) driver.down(w.x, w.y);
      if (phase == eng::TouchPhase::Moved) driver.move(w.x, w.y);
      if (phase == eng::TouchPhase::Ended) driver.up(w.x, w.y);
    });
  }
  void tapWindow(eng::Vec2 w) {
    touch(eng::TouchPhase::Began, w);
    touch(eng::TouchPhase::Ended, w);
  }
  void play(const std::vector<Stroke>& strokes) {
    walkBusyMoment(strokes, [this](eng::TouchPhase phase, eng::Vec2 point, bool down) {
      if (down)
        touch(phase, point);
      else
        frames(1);
    });
  }
  // Frames until the running scene is `name`, at most `seconds`.
  bool until(const std::string& name, double seconds) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (eng::director().getRunningScene()->getName() == name) return true;
      frames(1);
    }
    return eng::director().getRunningScene()->getName() == name;
  }
  std::string running() const { return eng::director().getRunningScene()->getName(); }
  // Where the running scene's node called `name` is, on the window (depth first).
  std::optional<eng::Vec2> windowPointOfNamed(const std::string& name) const {
    std::function<const eng::Node*(const eng::Node*)> find = [&](const eng::Node* n) {
      for (const auto& child : n->getChildren()) {
        if (child->getName() == name) return static_cast<const eng::Node*>(child.get());
        if (const eng::Node* found = find(child.get())) return found;
      }
      return static_cast<const eng::Node*>(nullptr);
    };
    const eng::Node* node = find(eng::director().getRunningScene());
    if (!node) return std::nullopt;
    return toWindow(node->getParent()->convertToWorldSpace(node->getPosition()));
  }
  // Where a node of the running scene's layer T is on the window.
  template <class T>
  std::optional<eng::Vec2> windowPointOf(eng::Sprite* (T::*node)() const) const {
    for (const auto& child : eng::director().getRunningScene()->getChildren())
      if (auto* layer = dynamic_cast<T*>(child.get())) {
        eng::Sprite* s = (layer->*node)();
        return toWindow(s->getParent()->convertToWorldSpace(s->getPosition()));
      }
    return std::nullopt;
  }
};

const SceneCase* caseFor(const std::vector<SceneCase>& cases, int sceneNo) {
  for (const SceneCase& c : cases)
    if (c.sceneNo == sceneNo) return &c;
  return nullptr;
}

// The back key, the alert's "Yes", and the frames until the level screen runs.
bool leaveLevel(Player& p) {
  p.meter.frame([&] { p.driver.back(); });
  p.frames(2);
  bool answered = false;
  p.meter.frame([&] {
    answered = p.host.dismissLastAlert(-1);
    p.driver.step(1);
  });
  if (!answered) std::fprintf(stderr, "  %s: the back key asked nothing\n", p.running().c_str());
  return p.until("LevelScreen", 3.0);
}

bool playLevel(Player& p, int level, const std::vector<SceneCase>& cases, bool busy) {
  p.tapWindow(p.toWindow(kCardCentre));
  const std::string from = p.running();
  for (int i = 0; i < 120 && p.running() == from; ++i) p.frames(1);
  if (p.running() == from) {
    std::fprintf(stderr, "  level %d: the card opened nothing\n", level);
    return false;
  }
  p.meter.nameCurrent(p.running() + " " + std::to_string(level));
  const SceneCase* c = caseFor(cases, level + 1);
  if (c) p.frames(c->settleFrames);
  if (c && busy) p.play(c->busy);
  if (auto camera =
          p.running() == "PhotoShootView" ? p.windowPointOfNamed("camera") : std::nullopt) {
    p.tapWindow(*camera);  // the picture is saved and handed to the host
    p.wait(1.0);
    if (p.host.calls().empty() || p.host.calls().back().method != "SaveImageAndroidJNI")
      std::fprintf(stderr, "  the camera handed no picture to the host\n");
  }
  p.wait(0.5);
  return leaveLevel(p);
}

void printChanges(const PlayerMeter& m) {
  std::printf("\nscene changes (first frame of the new scene to the frame it takes over in)\n");
  std::printf("%-34s %8s %8s %7s %6s %6s %7s %7s %5s\n", "change", "wall ms", "main ms", "worst",
              "frames", "read", "decode", "upload", "pics");
  for (const ChangeFigures& c : m.changes())
    std::printf("%-34s %8.1f %8.1f %7.1f %6d %6.1f %7.1f %7.1f %5d\n",
                ((c.from.empty() ? "launch" : c.from) + " -> " + c.to).c_str(), c.wallMs, c.cpuMs,
                c.worstFrameMs, c.frames, c.pictures.read * 1e3, c.pictures.decode * 1e3,
                c.pictures.upload * 1e3, c.pictures.pictures);
}

void printScenes(const PlayerMeter& m) {
  std::printf(
      "\nscenes (frames outside the changes; draws: GL draw calls of the busiest frame; at: the\n"
      "slowest frame, counted from the scene's first; slowest cpu: the most main-thread time of\n"
      "one frame)\n");
  std::printf("%-20s %6s %12s %12s %6s %12s %9s\n", "scene", "frames", "slowest ms", "slowest cpu",
              "draws", "texture MiB", "RSS MiB");
  for (const SceneFigures& s : m.scenes())
    std::printf("%-20s %6d %12.1f %12.1f %6ld %12.1f %9.1f %5d\n", s.name.c_str(), s.frames,
                s.slowest.wallMs, s.slowestCpuMs, s.busiestDraws, s.texturePeakMiB, s.rssPeakMiB,
                s.slowestAt);
}

int run(int levels, bool busy) {
  const std::vector<SceneCase> cases = sceneCases();
  GameSession game = launchSession(kWidth, kHeight, /*firstFrame=*/false);
  Player p{*game.driver, *game.host, {}};
  p.frames(1);  // the launch's first frame
  p.wait(2.5);
  p.tapWindow(p.windowPointOf(&MainScreen::playButton).value_or(eng::Vec2{540, 1400}));
  if (!p.until("LevelScreen", 3.0)) {
    std::fprintf(stderr, "the title's play button led nowhere\n");
    return 1;
  }
  p.wait(2.5);  // the first visit's sweep back to level 1
  bool ok = true;
  for (int level = 1; ok && level <= levels; ++level) {
    ok = playLevel(p, level, cases, busy);
    p.wait(0.6);  // the scroll to the newly opened level
  }
  p.wait(1.0);
  std::printf("player's path at %dx%d, every frame drawn, %d levels from a fresh install\n", kWidth,
              kHeight, levels);
  printChanges(p.meter);
  printScenes(p.meter);
  double texturePeak = 0;
  for (const SceneFigures& s : p.meter.scenes())
    texturePeak = std::max(texturePeak, s.texturePeakMiB);
  std::printf("\nsession: peak RSS %.1f MiB, texture peak %.1f MiB\n", memoryNow().peak,
              texturePeak);
  endSession(game);
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace wedding::bench

int main(int argc, char** argv) {
  int levels = 10;
  bool busy = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--levels") == 0 && i + 1 < argc)
      levels = std::clamp(std::atoi(argv[++i]), 1, 10);
    if (std::strcmp(argv[i], "--no-busy") == 0) busy = false;
  }
  return wedding::bench::run(levels, busy);
}
