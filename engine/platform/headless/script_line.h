// One line of a headless script, read without running it (the runner and the fuzz target share
// this reader).
#pragma once
#include <string>
#include <vector>

namespace eng::headless {

struct ScriptLine {
  enum Kind {
    Blank,
    Wait,
    Tap,
    Down,
    Move,
    Up,
    Cancel,
    Drag,
    Back,
    Pause,
    Resume,
    Shot,
    Other
  } kind = Blank;
  std::vector<std::string> words;
  double numbers[5] = {0, 0, 0, 0, 0};  // seconds, or X Y (X1 Y1 X2 Y2 SECONDS for a drag)
  std::string file;                     // shot
};

// False when the line is one of the runner's commands but its arguments are wrong (missing,
// extra, not finite, a coordinate past a million pixels, a duration past a day). A line the
// runner does not know is Other, for the caller's own commands.
bool readScriptLine(const std::string& line, ScriptLine& out);
// What a command's arguments should look like, for the log line of a bad one.
const char* usageOf(const std::string& command);

}  // namespace eng::headless
