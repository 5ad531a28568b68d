#include "app/trace.h"

#include <cstdio>
#include <mutex>

#include "engine/director.h"
#include "engine/log.h"
#include "headless/headless.h"

namespace {
std::mutex& traceMutex() {
  static std::mutex m;
  return m;
}
}  // namespace

void TraceLine(const std::string& line) {
  std::lock_guard lock(traceMutex());  // host callbacks may log from their own threads
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void InstallTrace(eng::headless::RecordingAudio* audio) {
  auto& director = eng::director();
  director.onSceneChanged = [](eng::Scene* scene) {
    TraceLine("scene " + (scene ? scene->getName() : std::string("?")));
  };
  // Kept by the director: the desktop opens its store only once the writable folder is set.
  director.setStoreObserver(
      [](const std::string& key, const std::string& value) { TraceLine("store " + key + "=" + value); });
  eng::setLogSink([](eng::LogLevel, const std::string& tag, const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", tag.c_str(), line.c_str());
    TraceLine("log " + line);
  });
  if (!audio) return;
  audio->observer = [](const eng::headless::AudioEvent& e) {
    using K = eng::headless::AudioEvent;
    switch (e.kind) {
      case K::Music: TraceLine("music " + e.file); break;
      case K::Effect: TraceLine("effect " + e.file); break;
      case K::EffectStop: case K::EffectStopAll: TraceLine("effect-stop"); break;
      default: break;
    }
  };
}
