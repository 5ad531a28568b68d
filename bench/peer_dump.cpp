// Our renderer against SDL2's, SFML's and raw GLES2 on real frames of the game. Each busy scene
// is reached through the game's own path on the headless backend at 1080x2340, one frame of its
// busy moment is recorded as a frame dump (pictures, transformed vertices, opacity, blend,
// scissors), written and read back, and then every peer draws that same frame in this one
// process, on Mesa llvmpipe, interleaved over rounds. One line per peer: median and p90 ms per
// frame (clear, draw, wait for the rasteriser), GL draw calls per frame, our median over theirs,
// the drawing thread's CPU per frame (the library and the GL driver's work on that thread, not
// the rasteriser's threads) with our median over theirs, and how far its picture is from ours (RGB:
// largest channel difference, mean, share of pixels off by more than 2).
//
//   bench_peer_dump [--frames N] [--out DIR] [--dump FILE]...
//     --frames  timed frames per peer (default 60, in three rounds)
//     --out     where the dumps and pictures go (default /tmp/wedding-peer-dump)
//     --dump    draw this dump file instead of playing the game (may repeat)
// SFML needs an X server (run_all.sh starts a private Xvfb); without one its line is skipped.
#include <EGL/egl.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/game_session.h"
#include "bench/peers/peer.h"
#include "engine/director.h"
#include "engine/frame_dump.h"
#include "engine/log.h"
#include "engine/renderer.h"

namespace wedding::bench {
namespace {

using peers::Frame;
using peers::Peer;

constexpr int kWidth = 1080, kHeight = 2340;

// The scenes dumped, and the frame of the busy moment (counted from its first) that is kept:
// one with the most quads of its moment (foam and bottle over the face; an item put on; the
// side panel's category open, items sliding in; foam rubbed over the hand with its soap bubbles).
struct DumpCase {
  const char* scene;
  int frame;
};
constexpr DumpCase kDumpCases[] = {
    {"SpaView", 100}, {"Makeup", 85}, {"Dressup", 53}, {"HandClean", 124}};

struct Named {
  std::string name;
  eng::FrameDump dump;
  Frame live;
};

Frame readWindow(eng::headless::Driver& driver) {
  driver.platform().bindWindowFramebuffer();
  return peers::readBoundFramebuffer(driver.width(), driver.height());
}

// Plays the scene's busy moment and records its frame `at`; false when the scene is missing.
bool recordScene(GameSession& game, const SceneCase& c, int at, Named& out) {
  if (!openScene(game, c)) return false;
  game.driver->step(c.settleFrames);
  int index = 0;
  walkBusyMoment(c.busy, [&](eng::TouchPhase phase, eng::Vec2 point, bool touch) {
    if (touch) eng::director().getEventDispatcher().dispatchTouch(phase, 0, {point.x, point.y});
    if (index++ != at) {
      game.driver->step();
      return;
    }
    eng::FrameRecorder recorder(eng::director().getRenderer());
    game.driver->step();
    out.dump = recorder.take();
    out.live = readWindow(*game.driver);
  });
  return index > at;
}

std::vector<Named> recordGame(const std::string& dir) {
  std::vector<Named> dumps;
  GameSession game = launchSession(kWidth, kHeight);
  for (const DumpCase& d : kDumpCases)
    for (const SceneCase& c : sceneCases()) {
      if (std::strcmp(c.name, d.scene) != 0) continue;
      Named n{c.name, {}, {}};
      if (!recordScene(game, c, d.frame, n)) {
        std::printf("%s: not reached (no screen, or a busy moment under %d frames)\n", c.name,
                    d.frame + 1);
        continue;
      }
      const std::string path = dir + "/" + n.name + ".dump";
      if (!eng::writeFrameDump(path, n.dump))
        std::printf("%s: cannot write %s\n", c.name, path.c_str());
      dumps.push_back(std::move(n));
    }
  endSession(game);
  return dumps;
}

struct Timing {
  std::vector<double> ms, cpu;  // wall per frame; this thread's CPU (library and GL driver)
  long draws = 0;
  Frame frame;
};

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// The calling thread's CPU time: the library's own work and the GL driver's on this thread,
// without the rasteriser's threads.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void timeRound(Peer& peer, int frames, Timing& t) {
  peer.activate();
  for (int i = 0; i < 2; ++i) peer.drawFrame();  // warm: caches, first-use compiles
  const long before = peers::glDrawsSoFar();
  for (int i = 0; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuMs();
    peer.drawFrame();
    t.cpu.push_back(threadCpuMs() - cpuStart);
    t.ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  t.draws = frames > 0 ? (peers::glDrawsSoFar() - before) / frames : 0;
  peer.release();
}

struct Difference {
  int largest = 0;
  double mean = 0, offShare = 0;
};

// RGB only: SDL's window has no alpha channel to compare.
Difference compare(const Frame& a, const Frame& b, const std::string& diffPng) {
  Difference d;
  if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) return {255, 255, 1};
  eng::Image picture{a.width, a.height, std::vector<uint8_t>(a.rgba.size(), 255)};
  size_t off = 0, sum = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    int most = 0;
    for (size_t c = 0; c < 3; ++c) {
      const int diff = std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
      most = std::max(most, diff);
      sum += size_t(diff);
      picture.pixels[i + c] = uint8_t(std::min(255, diff * 16));
    }
    d.largest = std::max(d.largest, most);
    off += most > 2;
  }
  const double pixels = double(a.rgba.size() / 4);
  d.mean = double(sum) / (pixels * 3);
  d.offShare = double(off) / pixels;
  if (!diffPng.empty()) picture.savePng(diffPng, false);
  return d;
}

void savePicture(const Frame& f, const std::string& path) {
  eng::Image{f.width, f.height, f.rgba}.savePng(path, false);
}

void printDump(const Named& n) {
  const eng::FrameDump& d = n.dump;
  size_t bytes = 0, clipped = 0, blends = 0;
  for (const eng::DumpPicture& p : d.pictures) bytes += p.pixels.size();
  std::vector<eng::BlendFunc> seen;
  for (const eng::DumpDraw& draw : d.draws) {
    clipped += draw.clipped;
    if (std::find(seen.begin(), seen.end(), draw.blend) == seen.end()) seen.push_back(draw.blend);
  }
  blends = seen.size();
  std::printf(
      "## %s: %zu pictures (%.1f MiB), %zu draws, %zu triangles, %u draw calls live, %zu clipped "
      "draws, %zu blend functions; %u draws in %u draw calls into render textures (not replayed)\n",
      n.name.c_str(), d.pictures.size(), bytes / 1048576.0, d.draws.size(), d.vertices.size() / 3,
      d.drawCalls, clipped, blends, d.offscreenDraws, d.offscreenDrawCalls);
}

void runPeers(std::vector<std::unique_ptr<Peer>>& all, const Named& n, int frames,
              const std::string& dir) {
  printDump(n);
  std::vector<Timing> timings(all.size());
  for (auto& peer : all) {
    peer->activate();
    peer->load(n.dump);
    peer->release();
  }
  constexpr int kRounds = 3;
  for (int r = 0; r < kRounds; ++r)
    for (size_t i = 0; i < all.size(); ++i) timeRound(*all[i], frames / kRounds, timings[i]);
  for (size_t i = 0; i < all.size(); ++i) {
    all[i]->activate();
    timings[i].frame = all[i]->read();
    all[i]->release();
  }
  const double ours = percentile(timings[0].ms, 0.5);
  std::printf("%-16s %9s %7s %6s %11s %7s %11s | %s\n", "peer", "median_ms", "p90_ms", "draws",
              "ours/theirs", "cpu_ms", "ours/theirs", "picture vs ours: max mean off>2");
  const double oursCpu = percentile(timings[0].cpu, 0.5);
  for (size_t i = 0; i < all.size(); ++i) {
    const std::string base = dir + "/" + n.name + "-" + all[i]->name();
    savePicture(timings[i].frame, base + ".png");
    const bool againstLive = i == 0 && !n.live.rgba.empty();
    const Difference d = againstLive
                             ? compare(timings[0].frame, n.live, base + "-vs-live.png")
                             : compare(timings[0].frame, timings[i].frame, base + "-diff.png");
    const double median = percentile(timings[i].ms, 0.5), cpu = percentile(timings[i].cpu, 0.5);
    std::printf("%-16s %9.2f %7.2f %6ld %10.2fx %7.3f %10.2fx | %s%3d %5.3f %5.2f%%\n",
                all[i]->name().c_str(), median, percentile(timings[i].ms, 0.9), timings[i].draws,
                ours / median, cpu, oursCpu / cpu, againstLive ? "live: " : "", d.largest, d.mean,
                100 * d.offShare);
  }
  std::fflush(stdout);
}

std::vector<std::unique_ptr<Peer>> makePeers(int width, int height) {
  std::vector<std::unique_ptr<Peer>> all;
  for (auto make : {peers::makeOurs, peers::makeSdl, peers::makeSfml, peers::makeGles2})
    if (auto peer = make(width, height)) all.push_back(std::move(peer));
  for (auto& peer : all) {
    peer->activate();
    std::printf("# %-16s GL_RENDERER=%s\n", peer->name().c_str(), peer->glRenderer().c_str());
    peer->release();
  }
  return all;
}

// Reads every dump from its file: the recorded ones again (keeping their live frames), so that
// what the peers draw is what the file holds.
bool readDumps(const std::vector<std::string>& paths, std::vector<Named>& dumps) {
  for (size_t i = 0; i < paths.size(); ++i) {
    if (i == dumps.size())
      dumps.push_back({std::filesystem::path(paths[i]).stem().string(), {}, {}});
    std::string error;
    if (!eng::readFrameDump(paths[i], dumps[i].dump, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return false;
    }
  }
  return !dumps.empty();
}

void endPeers(std::vector<std::unique_ptr<Peer>>& all) {
  while (!all.empty()) {  // each goes with its own context current
    all.back()->activate();
    all.pop_back();
    if (eglGetCurrentContext() != EGL_NO_CONTEXT)
      eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  }
}

}  // namespace
}  // namespace wedding::bench

int main(int argc, char** argv) {
  using namespace wedding::bench;
  eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
  int frames = 60;
  std::string dir = "/tmp/wedding-peer-dump";
  std::vector<std::string> files;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(3, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--out") == 0) dir = argv[i + 1];
    if (std::strcmp(argv[i], "--dump") == 0) files.push_back(argv[i + 1]);
  }
  std::filesystem::create_directories(dir);
  std::vector<Named> dumps = files.empty() ? recordGame(dir) : std::vector<Named>{};
  for (Named& n : dumps) files.push_back(dir + "/" + n.name + ".dump");
  if (!readDumps(files, dumps)) return 1;
  eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  // Every peer draws into a window of the first dump's size; a dump of another size is skipped.
  const int width = dumps.front().dump.pixelWidth, height = dumps.front().dump.pixelHeight;
  std::vector<std::unique_ptr<peers::Peer>> all = makePeers(width, height);
  for (const Named& n : dumps) {
    if (n.dump.pixelWidth == width && n.dump.pixelHeight == height)
      runPeers(all, n, frames, dir);
    else
      std::printf("## %s: %dx%d, not the first dump's size: skipped\n", n.name.c_str(),
                  n.dump.pixelWidth, n.dump.pixelHeight);
  }
  endPeers(all);
  return 0;
}
