// libFuzzer target: the host settings file ("host_settings.json") on any bytes; whatever it
// holds, the reader gives settings (or the defaults) and never throws.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log.h"
#include "host/host_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = [] {
    eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
    const std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    const std::string d = (base / ("fuzz-settings-" + std::to_string(::getpid()))).string() + "/";
    std::filesystem::create_directories(d);
    return d;
  }();
  std::ofstream(dir + wedding::kHostSettingsFile, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const wedding::HostSettings settings = wedding::readHostSettingsFile(dir);
  if (settings.rateUrl.size() > size || settings.privacyUrl.size() > size) __builtin_trap();
  return 0;
}
