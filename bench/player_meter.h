// Frame-by-frame figures of a session played through touches: every frame's wall time, the main
// thread's CPU time and the GL draw calls the process made in it (render-texture draws
// included), grouped by the scene on screen, and the scene changes cut out of them.
#pragma once
#include <time.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "bench/memory_figures.h"
#include "engine/director.h"
#include "engine/texture.h"

extern "C" long wedding_gl_draws();  // bench_gl_count: glDrawArrays and glDrawElements so far

namespace wedding::bench {

inline double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct FrameFigures {
  double wallMs = 0, cpuMs = 0;
  long draws = 0;
};

// One scene change: from the frame that first drew the new scene (it is made in that frame's
// update, or by the input or host answer just before it) to the frame it took over in.
struct ChangeFigures {
  std::string from, to;
  double wallMs = 0, cpuMs = 0, worstFrameMs = 0;
  int frames = 0;
  eng::PictureLoadTimes pictures;
};

// A scene's stay: its frames other than those of the changes into and out of it.
struct SceneFigures {
  std::string name;
  FrameFigures slowest;  // by wall time
  double slowestCpuMs = 0;
  int slowestAt = 0;  // its frame, counted from the scene's first
  long busiestDraws = 0;
  int frames = 0;
  double texturePeakMiB = 0, rssPeakMiB = 0;
};

class PlayerMeter {
 public:
  // Runs `input` (which steps one frame) and files its figures under the scene on screen.
  void frame(const std::function<void()>& input) {
    eng::Director& d = eng::director();
    const eng::Scene* shownBefore = scenes_.empty() ? nullptr : d.getSceneOnScreen();
    d.getTextureCache().resetLoadTimes();
    const long draws0 = wedding_gl_draws();
    const double cpu0 = threadCpuMs();
    const auto t0 = std::chrono::steady_clock::now();
    input();
    FrameFigures f;
    f.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    f.cpuMs = threadCpuMs() - cpu0;
    f.draws = wedding_gl_draws() - draws0;
    const eng::Scene* shown = d.getSceneOnScreen();
    if (shown != shownBefore && shown) startChange(shown);
    if (changing_) {
      addToChange(f, d.getTextureCache().loadTimes());
      if (d.getRunningScene() == shown) endChange();
    } else {
      addToScene(f);
    }
  }

  const std::vector<ChangeFigures>& changes() const { return changes_; }
  const std::vector<SceneFigures>& scenes() const { return scenes_; }
  // Names the scene on screen and the change that brought it (a level's number besides its
  // scene's name).
  void nameCurrent(const std::string& name) {
    if (scenes_.empty()) return;
    scenes_.back().name = name;
    if (!changes_.empty()) changes_.back().to = name;
  }
  const std::string& current() const { return scenes_.empty() ? none_ : scenes_.back().name; }

 private:
  std::vector<ChangeFigures> changes_;
  std::vector<SceneFigures> scenes_;
  bool changing_ = false;
  std::string none_;

  void startChange(const eng::Scene* to) {
    if (changing_) endChange();  // a change cut short by another
    changing_ = true;
    ChangeFigures c;
    c.from = current();
    c.to = to->getName();
    changes_.push_back(c);
    scenes_.push_back({});
    scenes_.back().name = c.to;
    eng::Texture::resetPeakMemory();
  }
  void addToChange(const FrameFigures& f, const eng::PictureLoadTimes& pictures) {
    ChangeFigures& c = changes_.back();
    c.pictures.read += pictures.read;
    c.pictures.decode += pictures.decode;
    c.pictures.upload += pictures.upload;
    c.pictures.pictures += pictures.pictures;
    c.wallMs += f.wallMs;
    c.cpuMs += f.cpuMs;
    c.worstFrameMs = std::max(c.worstFrameMs, f.wallMs);
    ++c.frames;
    sampleMemory(scenes_.back(), f.draws);
  }
  void endChange() { changing_ = false; }
  void addToScene(const FrameFigures& f) {
    if (scenes_.empty()) return;
    SceneFigures& s = scenes_.back();
    ++s.frames;
    if (f.wallMs > s.slowest.wallMs) {
      s.slowest = f;
      s.slowestAt = s.frames;
    }
    s.slowestCpuMs = std::max(s.slowestCpuMs, f.cpuMs);
    sampleMemory(s, f.draws);
  }
  static void sampleMemory(SceneFigures& s, long draws) {
    constexpr double kMiB = 1024.0 * 1024.0;
    s.busiestDraws = std::max(s.busiestDraws, draws);
    s.texturePeakMiB = std::max(s.texturePeakMiB, double(eng::Texture::memory().peak) / kMiB);
    s.rssPeakMiB = std::max(s.rssPeakMiB, detail::procField("/proc/self/status", "VmRSS:"));
  }
};

}  // namespace wedding::bench
