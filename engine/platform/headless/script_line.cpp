#include "headless/script_line.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace eng::headless {
namespace {

// A day of game time is more than any script needs, and far inside the frame counter; a
// million pixels is far past any window, and far inside a float.
constexpr double kMaxSeconds = 86400;
constexpr double kMaxPixels = 1e6;

std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string trimmed(const std::string& s) {
  size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Every number after the command word, or false when one is missing, extra or malformed.
bool numbers(const std::vector<std::string>& words, size_t count, double out[]) {
  if (words.size() != count + 1) return false;
  for (size_t i = 0; i < count; ++i) {
    const char* text = words[i + 1].c_str();
    char* end = nullptr;
    out[i] = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(out[i])) return false;
  }
  return true;
}

bool point(double v) {
  return std::fabs(v) <= kMaxPixels;
}
bool duration(double seconds) {
  return seconds >= 0 && seconds <= kMaxSeconds;
}

ScriptLine::Kind kindOf(const std::string& c) {
  static const std::pair<const char*, ScriptLine::Kind> kKinds[] = {
      {"wait", ScriptLine::Wait},     {"tap", ScriptLine::Tap},   {"down", ScriptLine::Down},
      {"move", ScriptLine::Move},     {"up", ScriptLine::Up},     {"cancel", ScriptLine::Cancel},
      {"drag", ScriptLine::Drag},     {"back", ScriptLine::Back}, {"pause", ScriptLine::Pause},
      {"resume", ScriptLine::Resume}, {"shot", ScriptLine::Shot}};
  for (const auto& [name, kind] : kKinds)
    if (c == name) return kind;
  return ScriptLine::Other;
}

}  // namespace

bool readScriptLine(const std::string& line, ScriptLine& out) {
  out = ScriptLine{};
  out.words = splitWords(line);
  if (out.words.empty() || out.words[0][0] == '#') return true;
  out.kind = kindOf(out.words[0]);
  double* v = out.numbers;
  switch (out.kind) {
    case ScriptLine::Wait:
      return numbers(out.words, 1, v) && duration(v[0]);
    case ScriptLine::Tap:
    case ScriptLine::Down:
    case ScriptLine::Move:
    case ScriptLine::Up:
    case ScriptLine::Cancel:
      return numbers(out.words, 2, v) && point(v[0]) && point(v[1]);
    case ScriptLine::Drag:
      return numbers(out.words, 5, v) && point(v[0]) && point(v[1]) && point(v[2]) && point(v[3]) &&
             duration(v[4]);
    case ScriptLine::Back:
    case ScriptLine::Pause:
    case ScriptLine::Resume:
      return out.words.size() == 1;
    case ScriptLine::Shot:
      // The file name is the rest of the line, so it may hold spaces.
      out.file = trimmed(trimmed(line).substr(4));
      return !out.file.empty();
    case ScriptLine::Blank:
    case ScriptLine::Other:
      break;
  }
  return true;
}

const char* usageOf(const std::string& command) {
  if (command == "wait") return "wait SECONDS (0 to 86400)";
  if (command == "drag") return "drag X1 Y1 X2 Y2 SECONDS (0 to 86400)";
  if (command == "shot") return "shot FILE";
  if (command == "back" || command == "pause" || command == "resume") return "no arguments";
  return "X Y";
}

}  // namespace eng::headless
