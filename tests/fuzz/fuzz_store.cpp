// libFuzzer target: the key-value store's reader on any file, followed by the launch's
// progress repair; whatever the file held, the progress must come out as a level from 1 to 11.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/progress.h"
#include "engine/director.h"
#include "engine/log.h"

namespace {

std::string folder() {
  // tmpfs where there is one: the store syncs every save.
  const std::filesystem::path base =
      std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  return (base / ("fuzz-store-" + std::to_string(::getpid()))).string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = [] {
    eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
    std::filesystem::create_directories(folder());
    eng::director().getFileSystem().setWritablePath(folder());
    return folder();
  }();
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ignored))
    std::filesystem::remove_all(entry.path(), ignored);
  std::ofstream(dir + "/store.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  eng::director().openStore();
  wedding::secureProgress();
  const int level = eng::director().getStore().getIntegerForKey("UnlockLevel");
  if (level < 1 || level > wedding::kLastUnlockLevel) __builtin_trap();
  return 0;
}
