// printf-style log lines to the platform log with a tag.
#pragma once
#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Debug, Info, Warn, Error };

void logLine(LogLevel level, const char* tag, const char* fmt, ...)
    __attribute__((format(printf, 3, 4)));
// The engine's own log (tag "engine"), the form game code uses: eng::log("x = %d", x).
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Receives every formatted line (tests and the trace output listen here).
void setLogSink(
    std::function<void(LogLevel, const std::string& tag, const std::string& line)> sink);

}  // namespace eng
