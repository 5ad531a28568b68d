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

void traceLine(const std::string& line) {
  std::lock_guard lock(traceMutex());  // host callbacks may log from their own threads
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void installTrace(std::function<void(const std::string&)> sink) {
  auto& director = eng::director();
  director.onSceneChanged = [sink](eng::Scene* scene) {
    sink("scene " + (scene ? scene->getName() : std::string("?")));
  };
  // Kept by the director: the desktop opens its store only once the writable folder is set.
  director.setStoreObserver([sink](const std::string& key, const std::string& value) {
    sink("store " + key + "=" + value);
  });
  eng::setLogSink([sink](eng::LogLevel, const std::string& tag, const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", tag.c_str(), line.c_str());
    sink("log " + line);
  });
  director.setAudioTraceObserver([sink](eng::AudioTrace kind, const std::string& file) {
    switch (kind) {
      case eng::AudioTrace::Music:
        sink("music " + file);
        break;
      case eng::AudioTrace::Effect:
        sink("effect " + file);
        break;
      case eng::AudioTrace::EffectStop:
        sink("effect-stop");
        break;
    }
  });
}

}  // namespace wedding
