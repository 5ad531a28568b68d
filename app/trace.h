// The --trace output: one line per event on standard output, in a stable format:
//   scene NAME | music FILE | effect FILE | effect-stop | host CLASS.METHOD ARGS |
//   store KEY=VALUE | log LINE
#pragma once
#include <string>

namespace eng::headless { class RecordingAudio; }

// Installs observers on the director, the store and the log; `audio` may be null (desktop).
void InstallTrace(eng::headless::RecordingAudio* audio);
void TraceLine(const std::string& line);
