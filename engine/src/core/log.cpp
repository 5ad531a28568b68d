// Formatted log lines: to the sink a test or the trace output installed, else to the platform
// log when a platform is attached, else to stderr.
#include "engine/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "core/internal.h"
#include "engine/platform.h"

namespace eng {
namespace {

using Sink = std::function<void(LogLevel, const std::string&, const std::string&)>;

std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}
Sink& sinkSlot() {
  static Sink s;
  return s;
}
std::atomic<Platform*> gLogPlatform{nullptr};

std::string formatLine(const char* fmt, va_list args) {
  va_list copy;
  va_copy(copy, args);
  char small[512];
  const int n = std::vsnprintf(small, sizeof small, fmt, copy);
  va_end(copy);
  if (n < 0) return fmt;  // a broken format: keep the raw text rather than nothing
  if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(big.data(), big.size(), fmt, args);
  big.resize(static_cast<size_t>(n));
  return big;
}

void emit(LogLevel level, const char* tag, const std::string& line) {
  Sink sink;
  {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink = sinkSlot();
  }
  const std::string tagText = tag ? tag : "";
  if (sink) {
    sink(level, tagText, line);
  } else if (Platform* p = gLogPlatform.load()) {
    p->log(tagText + ": " + line);
  } else {
    std::fprintf(stderr, "%s: %s\n", tagText.c_str(), line.c_str());
  }
}

}  // namespace

namespace internal {
void setLogPlatform(Platform* platform) {
  gLogPlatform.store(platform);
}
}  // namespace internal

void logLine(LogLevel level, const char* tag, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  const std::string line = formatLine(fmt ? fmt : "", args);
  va_end(args);
  emit(level, tag, line);
}

void log(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  const std::string line = formatLine(fmt ? fmt : "", args);
  va_end(args);
  emit(LogLevel::Info, "engine", line);
}

void setLogSink(Sink sink) {
  std::lock_guard<std::mutex> lock(sinkMutex());
  sinkSlot() = std::move(sink);
}

}  // namespace eng
