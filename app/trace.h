// The --trace output: one line per event on standard output, in a stable format:
//   scene NAME | music FILE | effect FILE | effect-stop | host CLASS.METHOD ARGS |
//   store KEY=VALUE | log LINE
#pragma once
#include <functional>
#include <string>

namespace wedding {

// Installs the observers on the director (scenes, and the store and audio of either platform,
// also when they are opened later) and the log sink; each line goes to `sink`.
void installTrace(std::function<void(const std::string&)> sink);
void traceLine(const std::string& line);

}  // namespace wedding
