#include "app/trace.h"

#include <cstdio>
#include <mutex>

#include "engine/director.h"
#include "engine/log.h"

namespace wedding {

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

void InstallTrace() {
  auto& director = eng::director();
  director.onSceneChanged = [](eng::Scene* scene) {
    TraceLine("scene " + (scene ? scene->getName() : std::string("?")));
  };
  // Kept by the director: the desktop opens its store only once the writable folder is set.
  director.setStoreObserver([](const std::string& key, const std::string& value) {
    TraceLine("store " + key + "=" + value);
  });
  eng::setLogSink([](eng::LogLevel, const std::string& tag, const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", tag.c_str(), line.c_str());
    TraceLine("log " + line);
  });
  director.setAudioTraceObserver([](eng::AudioTrace kind, const std::string& file) {
    switch (kind) {
      case eng::AudioTrace::Music:
        TraceLine("music " + file);
        break;
      case eng::AudioTrace::Effect:
        TraceLine("effect " + file);
        break;
      case eng::AudioTrace::EffectStop:
        TraceLine("effect-stop");
        break;
    }
  });
}

}  // namespace wedding
