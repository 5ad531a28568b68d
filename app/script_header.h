// The settings a script may carry at its top, before its first command, so that a recorded
// session replays as it was made: `seed N`, `size WxH`, `host desktop`.
#pragma once
#include <istream>
#include <string>
#include <vector>

namespace wedding {

struct ScriptHeader {
  std::string seed;           // empty: none given
  int width = 0, height = 0;  // 0: none given
  bool desktopHost = false;   // the window's own host (dialogs and cards) answers the game
  int settings = 0;           // how many lines the header holds
};

// Reads the header and rewinds the stream. False (with `error`) on a bad setting.
bool ReadScriptHeader(std::istream& script, ScriptHeader& header, std::string& error);
// A line of the runner's own commands that is one of these settings.
bool IsHeaderSetting(const std::vector<std::string>& words);

}  // namespace wedding
