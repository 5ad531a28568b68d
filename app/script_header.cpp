#include "app/script_header.h"

#include <sstream>

#include "app/options.h"

namespace wedding {

namespace {

std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// False when the line is a setting with a bad value.
bool readSetting(const std::vector<std::string>& w, ScriptHeader& header, std::string& error) {
  if (w[0] == "seed" && !IsSeed(w[1])) {
    error = "bad seed " + w[1] + " (a whole number from 0 to 4294967295)";
    return false;
  }
  if (w[0] == "size" && !ParseSize(w[1], header.width, header.height)) {
    error = "bad size " + w[1] + " (WxH, each from 16 to 8192)";
    return false;
  }
  if (w[0] == "seed") header.seed = w[1];
  if (w[0] == "host") header.desktopHost = true;
  ++header.settings;
  return true;
}

}  // namespace

bool IsHeaderSetting(const std::vector<std::string>& w) {
  if (w.size() != 2) return false;
  return w[0] == "seed" || w[0] == "size" || (w[0] == "host" && w[1] == "desktop");
}

bool ReadScriptHeader(std::istream& script, ScriptHeader& header, std::string& error) {
  header = {};
  bool ok = true;
  for (std::string line; ok && std::getline(script, line);) {
    const std::vector<std::string> words = wordsOf(line);
    if (words.empty() || words[0][0] == '#') continue;
    if (!IsHeaderSetting(words)) break;
    ok = readSetting(words, header, error);
  }
  script.clear();
  script.seekg(0);
  return ok;
}

}  // namespace wedding
