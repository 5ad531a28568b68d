// The settings a script may carry at its top, before its first command, so that a recorded
// session replays as it was made: `seed N`, `size WxH`, `host desktop`.
#pragma once
#include <istream>
#include <streambuf>
#include <string>
#include <vector>

namespace wedding {

struct ScriptHeader {
  std::string seed;           // empty: none given
  int width = 0, height = 0;  // 0: none given
  bool desktopHost = false;   // the window's own host (dialogs and cards) answers the game
  int settings = 0;           // how many lines the header holds
  std::string read;           // the lines read to find it, the first command's included
};

// Reads the header. False (with `error`) on a bad setting.
bool readScriptHeader(std::istream& script, ScriptHeader& header, std::string& error);

// The whole script again after its header was read: the lines the header took, then the rest
// of `script`. A script may be a pipe, which cannot be rewound.
class ReplayedScript : public std::istream {
 public:
  ReplayedScript(std::string read, std::istream& rest);

 private:
  class Buffer : public std::streambuf {
   public:
    Buffer(std::string read, std::istream& rest);

   protected:
    int_type underflow() override;

   private:
    std::string read_;
    std::istream& rest_;
    char next_ = 0;
  };
  Buffer buffer_;
};
// A line of the runner's own commands that is one of these settings.
bool isHeaderSetting(const std::vector<std::string>& words);

}  // namespace wedding
