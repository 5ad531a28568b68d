/*
 * Runs the built game as a child process with its output in a log file, and lets a test wait for
 * its end, watch for a text or kill it. The exit status can be collected from the system only
 * once, so running() and kill() store it in status_, and the other methods go through them.
 */
#include "tests/reliability/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace reliability {

std::string GameBinary() {
  return std::string(WEDDING_BINARY_DIR) + "/wedding";
}

GameProcess::GameProcess(const std::vector<std::string>& args, const std::filesystem::path& folder,
                         const std::string& logName)
    : log_(folder / logName) {
  const std::string binary = GameBinary();
  // The argument list is built before the fork, leaving the child only system calls to make, and
  // execv needs the closing null.
  std::vector<char*> argv{const_cast<char*>(binary.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const int out = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  pid_ = ::fork();
  if (pid_ == 0) {
    // A failed start ends as an exit status: 126 when the folder cannot be entered, 127 when the
    // game cannot be executed.
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(out, STDERR_FILENO);
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
  }
  if (out >= 0) ::close(out);
}

GameProcess::~GameProcess() {
  if (running()) kill();
}

// Polls without blocking. An exit with 3 is stored as 3, a death by signal 11 as 128 + 11 = 139.
bool GameProcess::running() {
  if (pid_ < 0 || status_ >= 0) return false;
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) == 0) return true;
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return false;
}

// Gives the exit status, or kills the game and gives -1 when time runs out.
int GameProcess::wait(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (running()) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill();
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return status_;
}

void GameProcess::kill() {
  if (!running()) return;
  ::kill(pid_, SIGKILL);
  // The blocking wait collects the killed child, so no zombie stays behind.
  int status = 0;
  ::waitpid(pid_, &status, 0);
  status_ = 128 + SIGKILL;
}

std::string GameProcess::output() const {
  std::ifstream in(log_, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool GameProcess::waitForOutput(const std::string& text, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    if (output().find(text) != std::string::npos) return true;
    // Reads once more, since the game may have written the text after the read above and then
    // ended.
    if (!running() || std::chrono::steady_clock::now() > deadline)
      return output().find(text) != std::string::npos;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace reliability
