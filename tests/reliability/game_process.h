// The game binary itself, run as a player's machine runs it: started with arguments, its
// standard output and error kept in a file, waited for, or killed.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace reliability {

class GameProcess {
 public:
  // Starts `wedding ARGS` in `folder` (its working folder), output into `folder`/`logName`.
  GameProcess(const std::vector<std::string>& args, const std::filesystem::path& folder,
              const std::string& logName = "game.log");
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Its exit status, or 128 + the signal that ended it; -1 when it was still running after
  // `seconds` (it is then killed).
  int wait(double seconds = 120);
  void kill();
  bool running();
  std::string output() const;
  // Waits until the output holds `text`; false when the game ended or `seconds` passed first.
  bool waitForOutput(const std::string& text, double seconds = 60);

 private:
  pid_t pid_ = -1;
  int status_ = -1;
  std::filesystem::path log_;
};

// The game's built binary and content.
std::string GameBinary();

}  // namespace reliability
