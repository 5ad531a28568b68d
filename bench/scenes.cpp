// Every scene of the game at 1080x2340 headless, the way a player reaches it: the scene change
// (ChangeView to the first frame drawn, textures included) split into reading, decoding,
// uploading and building; a busy moment's CPU time per frame (update plus draw submission),
// its frame time with the rasteriser's work, and its draw calls per frame; peak RSS and texture
// memory per scene; launch to first frame; the size of the built content.
//
//   bench_scenes [--shots DIR]   (DIR gets a screenshot of every scene after its busy moment)
//   bench_scenes --each          every scene's memory in a process of its own
//   bench_scenes --scene NAME    one scene's memory (main screen, level screen, then NAME)
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "bench/game_session.h"
#include "bench/memory_figures.h"
#include "bench/scene_cases.h"
#include "core/scene_flow.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/store.h"
#include "engine/texture.h"
#include "headless/headless.h"
#include "host/host_channel.h"
#include "host/recording_channel.h"

namespace wedding::bench {
namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// CPU time of the whole process: with a software rasteriser, what drawing costs in all, and a
// figure that other work on the machine disturbs much less than wall time.
double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// CPU time of the calling thread: the game's own work, without waiting for the rasteriser.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

constexpr int kWidth = 1080, kHeight = 2340;
constexpr double kMiB = 1024.0 * 1024.0;

using Game = GameSession;
Game launchGame() {
  return launchSession(kWidth, kHeight);
}
void endGame(Game& game) {
  endSession(game);
}

struct SceneFigures {
  double totalMs = 0, readMs = 0, decodeMs = 0, waitMs = 0, uploadMs = 0, buildMs = 0;
  double firstFrameMs = 0;  // the first step and its drawing, uploads included
  double changeCpuMs = 0;   // the main thread's CPU over the change (steadier than wall time)
  int pictures = 0;
  double cpuMs = 0, frameMs = 0;  // medians over the busy moment
  double processMs = 0;           // median CPU per frame of all threads (the rasteriser's too)
  int drawCalls = 0;              // the most in one frame of the busy moment
  double textureMiB = 0, texturePeakMiB = 0;
  MemoryFigures memory;  // at the end of the busy moment; its peak since the change began
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Plays the busy moment one frame at a time: the main thread's CPU time for the touch and the
// frame (update and draw submission), and the wall time until the frame is drawn.
struct BusyRecorder {
  eng::headless::Driver& driver;
  std::vector<double> cpu, frame, process;
  int mostDrawCalls = 0;

  void frameWith(eng::TouchPhase phase, eng::Vec2 w, bool touch) {
    eng::Renderer& renderer = eng::director().getRenderer();
    const uint64_t before = renderer.drawCallsEver();
    const Clock::time_point start = Clock::now();
    const double cpuStart = threadCpuMs(), processStart = processCpuMs();
    if (touch) eng::director().getEventDispatcher().dispatchTouch(phase, 0, {w.x, w.y});
    driver.step();
    cpu.push_back(threadCpuMs() - cpuStart);
    driver.platform().finish();
    frame.push_back(msSince(start));
    process.push_back(processCpuMs() - processStart);
    mostDrawCalls = std::max(mostDrawCalls, int(renderer.drawCallsEver() - before));
  }
};

void playBusy(BusyRecorder& recorder, const std::vector<Stroke>& strokes) {
  walkBusyMoment(strokes, [&recorder](eng::TouchPhase phase, eng::Vec2 point, bool touch) {
    recorder.frameWith(phase, point, touch);
  });
}

SceneFigures measureScene(Game& game, const SceneCase& c) {
  SceneFigures f;
  eng::TextureCache& cache = eng::director().getTextureCache();
  resetPeakRss();
  eng::Texture::resetPeakMemory();
  cache.resetLoadTimes();
  const Clock::time_point start = Clock::now();
  const double cpuStart = threadCpuMs();
  changeView(c.sceneNo, c.level);
  const Clock::time_point built = Clock::now();
  game.driver->step(1);
  game.driver->platform().finish();
  f.totalMs = msSince(start);
  f.changeCpuMs = threadCpuMs() - cpuStart;
  f.firstFrameMs = msSince(built);
  const eng::PictureLoadTimes& t = cache.loadTimes();
  f.readMs = t.read * 1000, f.decodeMs = t.decode * 1000, f.uploadMs = t.upload * 1000;
  // Decoding runs on workers; the main thread decodes a picture drawn before a worker took it,
  // and waits for one a worker is still decoding.
  f.waitMs = (t.waited + t.decodedHere) * 1000;
  f.buildMs = f.totalMs - f.readMs - f.waitMs - f.uploadMs;
  f.pictures = t.pictures;

  game.driver->step(c.settleFrames);
  BusyRecorder recorder{*game.driver, {}, {}, {}, 0};
  playBusy(recorder, c.busy);
  f.cpuMs = median(recorder.cpu);
  f.frameMs = median(recorder.frame);
  f.processMs = median(recorder.process);
  f.drawCalls = recorder.mostDrawCalls;
  f.memory = memoryNow();
  f.textureMiB = eng::Texture::memory().live / kMiB;
  f.texturePeakMiB = eng::Texture::memory().peak / kMiB;
  return f;
}

// The scene table: the change, the busy moment, the peak resident set and texture memory.
void printSceneHeader() {
  // decode: on any thread; main: the main thread decoding or waiting for a worker; build: the
  // rest of the change (scene code, drawing); first: the first frame with its uploads; cpu: the
  // main thread's CPU over the change; cpu/f: the main thread per busy frame; all/f: every thread
  // (rasteriser included); frame/f: wall.
  std::printf("%-12s %8s %6s %7s %6s %7s %6s %6s %5s %5s | %6s %6s %8s %5s | %6s %6s %7s\n",
              "scene", "change", "read", "decode", "main", "upload", "build", "first", "cpu",
              "pics", "cpu/f", "all/f", "frame/f", "draws", "rssMiB", "texMiB", "texPeak");
}

void printSceneRow(const char* name, const SceneFigures& f) {
  std::printf(
      "%-12s %8.1f %6.1f %7.1f %6.1f %7.1f %6.1f %6.1f %5.1f %5d | %6.2f %6.1f %8.2f %5d | %6.0f "
      "%6.1f %7.1f\n",
      name, f.totalMs, f.readMs, f.decodeMs, f.waitMs, f.uploadMs, f.buildMs, f.firstFrameMs,
      f.changeCpuMs, f.pictures, f.cpuMs, f.processMs, f.frameMs, f.drawCalls, f.memory.peak,
      f.textureMiB, f.texturePeakMiB);
}

// Where the memory is at the end of the busy moment (MiB): the peak resident set (the whole
// process's when the scene has one of its own), the peak since the scene change began, the
// resident set, malloc's bytes in use and held free, the rest of the anonymous pages (the GL
// driver's own mappings, thread stacks), file-backed pages (libraries), malloc arenas; texture
// memory live and its peak since the change began (the previous scene's textures included).
void printMemoryHeader() {
  std::printf("%-12s %7s %6s %6s | %6s %6s %6s %6s %6s | %6s %7s\n", "scene", "rssPeak", "since",
              "rss", "heap", "free", "driver", "files", "arenas", "texMiB", "texPeak");
}

void printMemoryRow(const char* name, double peak, const SceneFigures& f) {
  const MemoryFigures& m = f.memory;
  std::printf("%-12s %7.0f %6.0f %6.0f | %6.0f %6.0f %6.0f %6.0f %6d | %6.1f %7.1f\n", name, peak,
              m.peak, m.rss, m.heapUsed, m.heapFree, m.other(), m.files(), m.arenas, f.textureMiB,
              f.texturePeakMiB);
}

// Opens a scene as the level screen does; false when no screen is registered for it.
bool visitScene(Game& game, const SceneCase& c, SceneFigures& f) {
  const eng::Scene* before = eng::director().getRunningScene();
  f = measureScene(game, c);
  return eng::director().getRunningScene() != before;
}

// One process visits every scene in turn, as one long play-through does.
void printScenes(const std::string& shots) {
  Game game = launchGame();
  eng::director().getStore().setIntegerForKey("UnlockLevel", 11);
  printSceneHeader();
  std::vector<std::pair<const char*, SceneFigures>> visited;
  for (const SceneCase& c : sceneCases()) {
    SceneFigures f;
    if (!visitScene(game, c, f)) {
      std::printf("%-12s (no screen registered for scene %d)\n", c.name, c.sceneNo);
      continue;
    }
    printSceneRow(c.name, f);
    visited.emplace_back(c.name, f);
    if (!shots.empty()) game.driver->shot(shots + "/" + std::to_string(c.sceneNo) + ".png");
  }
  endGame(game);
  std::printf("## memory of the same run, per scene (MiB)\n");
  printMemoryHeader();
  for (const auto& [name, f] : visited) printMemoryRow(name, f.memory.peak, f);
}

// One scene in a process of its own, reached the way a player reaches it: the main screen, the
// level screen, then the scene. The peak is the whole process's since launch.
int printSceneAlone(const std::string& name) {
  std::vector<SceneCase> path;
  for (const SceneCase& c : sceneCases()) {
    if (c.sceneNo == kMainScreen || c.sceneNo == kLevelScreen || name == c.name) path.push_back(c);
    if (name == c.name) break;
  }
  if (path.empty() || name != path.back().name) {
    std::fprintf(stderr, "no scene case named %s\n", name.c_str());
    return 2;
  }
  Game game = launchGame();
  eng::director().getStore().setIntegerForKey("UnlockLevel", 11);
  double peak = memoryNow().peak;
  SceneFigures f;
  for (const SceneCase& c : path) {
    if (!visitScene(game, c, f)) {
      std::printf("%-12s (no screen registered for scene %d)\n", c.name, c.sceneNo);
      endGame(game);
      return 0;
    }
    peak = std::max(peak, f.memory.peak);  // each change restarts the kernel's high-water mark
  }
  endGame(game);
  printMemoryRow(name.c_str(), peak, f);
  return 0;
}

// Every scene in a child process of its own (this program again with --scene NAME).
int printEachScene() {
  printMemoryHeader();
  std::fflush(stdout);
  int failed = 0;
  for (const SceneCase& c : sceneCases()) {
    const pid_t child = fork();
    if (child == 0) {
      execl("/proc/self/exe", "bench_scenes", "--scene", c.name, static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      std::printf("%-12s (its process failed)\n", c.name);
      ++failed;
    }
    std::fflush(stdout);
  }
  return failed == 0 ? 0 : 1;
}

// Launch to first frame: the first in the process makes the GL context (cold), the others
// find it made and the files in the page cache (warm; the median of five).
void printLaunch() {
  auto once = [] {
    const Clock::time_point start = Clock::now();
    Game game = launchGame();
    const double ms = msSince(start);
    endGame(game);
    return ms;
  };
  const double cold = once();
  std::vector<double> warm;
  for (int i = 0; i < 5; ++i) warm.push_back(once());
  std::printf("launch to first frame: cold %.1f ms, warm %.1f ms\n", cold, median(warm));
}

void printContentSize() {
  namespace fs = std::filesystem;
  uintmax_t total = 0, pictures = 0, twins = 0;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(WEDDING_ASSET_DIR)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext == ".pix") {  // the PNGs' stored twins, counted apart
      twins += entry.file_size();
      continue;
    }
    ++files;
    total += entry.file_size();
    if (ext == ".png" || ext == ".jpg") pictures += entry.file_size();
  }
  std::printf("built content: %d files, %.1f MiB (pictures %.1f MiB); stored twins %.1f MiB\n",
              files, total / kMiB, pictures / kMiB, twins / kMiB);
}

}  // namespace
}  // namespace wedding::bench

int main(int argc, char** argv) {
  eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});  // figures only
  std::string shots;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--each") == 0) return wedding::bench::printEachScene();
    if (i + 1 >= argc) break;
    if (std::strcmp(argv[i], "--scene") == 0) return wedding::bench::printSceneAlone(argv[i + 1]);
    if (std::strcmp(argv[i], "--shots") == 0) shots = argv[i + 1];
  }
  wedding::bench::printLaunch();
  wedding::bench::printScenes(shots);
  wedding::bench::printContentSize();
  return 0;
}
