// Headless scripts: one command per line, X and Y in window pixels (y down).
#include <string>

#include "engine/director.h"
#include "engine/log.h"
#include "headless/headless.h"
#include "headless/script_line.h"

namespace eng::headless {
namespace {

enum class Outcome { Done, Failed };

// Reads the first two numbers for every kind; readScriptLine resets all five to zero, so commands
// without coordinates see 0, 0. Only a shot can fail.
Outcome run(Driver& d, const ScriptLine& s) {
  const double* v = s.numbers;
  const float x = static_cast<float>(v[0]), y = static_cast<float>(v[1]);
  switch (s.kind) {
    case ScriptLine::Wait:
      d.wait(v[0]);
      break;
    case ScriptLine::Tap:
      d.tap(x, y);
      break;
    case ScriptLine::Down:
      d.down(x, y);
      break;
    case ScriptLine::Move:
      d.move(x, y);
      break;
    case ScriptLine::Up:
      d.up(x, y);
      break;
    case ScriptLine::Cancel:
      d.cancel(x, y);
      break;
    case ScriptLine::Drag:
      // For "drag 10 20 30 40 0.5" the end point is 30, 40 and v[4] is the 0.5 seconds.
      d.drag(x, y, static_cast<float>(v[2]), static_cast<float>(v[3]), v[4]);
      break;
    case ScriptLine::Back:
      d.back();
      break;
    case ScriptLine::Pause:
      d.enterBackground();
      break;
    case ScriptLine::Resume:
      d.enterForeground();
      break;
    case ScriptLine::Shot:
      return d.shot(s.file) ? Outcome::Done : Outcome::Failed;
    // Blank lines and # comments count as done. Other doesn't arrive here, since runScript deals
    // with it first.
    case ScriptLine::Blank:
    case ScriptLine::Other:
      break;
  }
  return Outcome::Done;
}

// Strips \r too, so CRLF scripts log cleanly: "  tap 1 2\r" has first 2 and last 8, giving 7
// characters.
std::string trimmed(const std::string& s) {
  size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

bool runScript(Driver& driver, std::istream& script,
               const std::function<bool(const std::vector<std::string>& words)>& extra) {
  std::string line;
  ScriptLine parsed;
  // Counts blank and comment lines as well, so logged numbers match the script's own lines.
  for (int number = 1; std::getline(script, line); ++number) {
    // The game asked to end (its quit answered "Yes"): the run stops as the window's loop does.
    if (director().isEnding()) {
      eng::log("script line %d: the game has ended; the rest of the script is not run", number);
      return true;
    }
    const bool wellFormed = readScriptLine(line, parsed);
    const std::string text = trimmed(line);
    if (!wellFormed) {
      // words[0] exists here, because a line without words is reported as well formed.
      eng::log("script line %d: expected %s: %s", number, usageOf(parsed.words[0]), text.c_str());
      return false;
    }
    if (parsed.kind == ScriptLine::Other) {
      // Calling an empty std::function would throw, so `extra` is tested first; its words include
      // the command itself.
      if (extra && extra(parsed.words)) continue;
      eng::log("script line %d: unknown command: %s", number, text.c_str());
      return false;
    }
    if (run(driver, parsed) == Outcome::Failed) {
      eng::log("script line %d: failed: %s", number, text.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace eng::headless
