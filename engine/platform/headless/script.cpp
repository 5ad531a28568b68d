// Headless scripts: one command per line, X and Y in window pixels (y down).
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/log.h"
#include "headless/headless.h"

namespace eng::headless {
namespace {

using Words = std::vector<std::string>;

Words splitWords(const std::string& line) {
  Words words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Every number after the command word, or false when one is missing, extra or malformed.
bool numbers(const Words& words, size_t count, double out[]) {
  if (words.size() != count + 1) return false;
  for (size_t i = 0; i < count; ++i) {
    const char* text = words[i + 1].c_str();
    char* end = nullptr;
    out[i] = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(out[i])) return false;
  }
  return true;
}

std::string trimmed(const std::string& s) {
  size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

enum class Outcome { Done, Malformed, Unknown, Failed };

// A day of game time is more than any script needs, and far inside the frame counter.
constexpr double kMaxSeconds = 86400;

bool duration(double seconds) {
  return seconds >= 0 && seconds <= kMaxSeconds;
}

Outcome pointCommand(Driver& d, const Words& w) {
  double v[2];
  if (!numbers(w, 2, v)) return Outcome::Malformed;
  float x = static_cast<float>(v[0]), y = static_cast<float>(v[1]);
  if (w[0] == "tap")
    d.tap(x, y);
  else if (w[0] == "down")
    d.down(x, y);
  else if (w[0] == "move")
    d.move(x, y);
  else
    d.up(x, y);
  return Outcome::Done;
}

Outcome runCommand(Driver& d, const std::string& line, const Words& w) {
  const std::string& c = w[0];
  double v[5];
  if (c == "wait") {
    if (!numbers(w, 1, v) || !duration(v[0])) return Outcome::Malformed;
    d.wait(v[0]);
  } else if (c == "tap" || c == "down" || c == "move" || c == "up") {
    return pointCommand(d, w);
  } else if (c == "drag") {
    if (!numbers(w, 5, v) || !duration(v[4])) return Outcome::Malformed;
    d.drag(float(v[0]), float(v[1]), float(v[2]), float(v[3]), v[4]);
  } else if (c == "back" || c == "pause" || c == "resume") {
    if (w.size() != 1) return Outcome::Malformed;
    if (c == "back")
      d.back();
    else if (c == "pause")
      d.enterBackground();
    else
      d.enterForeground();
  } else if (c == "shot") {
    // The file name is the rest of the line, so it may hold spaces.
    std::string file = trimmed(trimmed(line).substr(4));
    if (file.empty()) return Outcome::Malformed;
    if (!d.shot(file)) return Outcome::Failed;
  } else {
    return Outcome::Unknown;
  }
  return Outcome::Done;
}

const char* usageOf(const std::string& command) {
  if (command == "wait") return "wait SECONDS (0 to 86400)";
  if (command == "drag") return "drag X1 Y1 X2 Y2 SECONDS (0 to 86400)";
  if (command == "shot") return "shot FILE";
  if (command == "back" || command == "pause" || command == "resume") return "no arguments";
  return "X Y";
}

}  // namespace

bool runScript(Driver& driver, std::istream& script,
               const std::function<bool(const std::vector<std::string>& words)>& extra) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    Words words = splitWords(line);
    if (words.empty() || words[0][0] == '#') continue;
    Outcome outcome = runCommand(driver, line, words);
    if (outcome == Outcome::Unknown && extra && extra(words)) outcome = Outcome::Done;
    std::string text = trimmed(line);
    switch (outcome) {
      case Outcome::Done:
        continue;
      case Outcome::Malformed:
        eng::log("script line %d: expected %s: %s", number, usageOf(words[0]), text.c_str());
        return false;
      case Outcome::Unknown:
        eng::log("script line %d: unknown command: %s", number, text.c_str());
        return false;
      case Outcome::Failed:
        eng::log("script line %d: failed: %s", number, text.c_str());
        return false;
    }
  }
  return true;
}

}  // namespace eng::headless
