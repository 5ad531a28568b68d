// libFuzzer target: the particle plist loader on any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/log.h"
#include "graphics/particle_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
    return true;
  }();
  (void)quiet;
  // The explicit size keeps zero bytes inside the input, where a plain C string would end at the
  // first one.
  const auto config =
      eng::particles::parsePlist(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
  // A null config is a refusal and passes; an accepted one must hold 1 to 5000 particles.
  if (config && (config->maxParticles < 1 || config->maxParticles > 5000)) __builtin_trap();
  return 0;
}
