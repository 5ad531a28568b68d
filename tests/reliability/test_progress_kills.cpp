// Saved progress under SIGKILL: a writer process is killed at random moments while it saves
// "UnlockLevel" over and over, some runs on a fresh install; after each kill a restart must read
// the last value saved or the one being saved, never garbage and never less than 1.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

struct Writer {
  pid_t pid = -1;
  FILE* out = nullptr;
};

Writer startWriter(const fs::path& dir, const char* mode) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], STDOUT_FILENO);
    ::close(fds[0]);
    ::close(fds[1]);
    const std::string writer = std::string(WEDDING_BINARY_DIR) + "/tests/progress_writer";
    ::execl(writer.c_str(), writer.c_str(), dir.c_str(), mode, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  return {pid, ::fdopen(fds[0], "r")};
}

// What the writer said last: the value saved, and the one it was saving when it died.
struct Heard {
  int start = -1, wrote = -1, writing = -1;
};

void listen(FILE* out, Heard& heard) {
  char line[64];
  while (std::fgets(line, sizeof line, out)) {
    int value = 0;
    if (std::sscanf(line, "start %d", &value) == 1) heard.start = heard.wrote = value;
    if (std::sscanf(line, "writing %d", &value) == 1) heard.writing = value;
    if (std::sscanf(line, "wrote %d", &value) == 1) heard.wrote = value;
  }
}

int readAfterRestart(const fs::path& dir) {
  Writer check = startWriter(dir, "check");
  Heard heard;
  listen(check.out, heard);
  std::fclose(check.out);
  int status = 0;
  ::waitpid(check.pid, &status, 0);
  return heard.start;
}

int killsToRun() {
  const char* asked = std::getenv("WEDDING_PROGRESS_KILLS");
  return asked ? std::atoi(asked) : 150;
}

TEST(ProgressUnderKills, ARestartReadsTheLastSaveOrTheOneInFlight) {
  const fs::path dir = fs::temp_directory_path() / ("progress-kills-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::mt19937 random(20261224);  // the same kill moments every run
  const int kills = killsToRun();
  int fresh = 0, midWrite = 0;
  for (int k = 0; k < kills; ++k) {
    if (k % 10 == 0) {
      fs::remove_all(dir);  // a fresh install: the kill may land in the first-run save
      ++fresh;
    }
    fs::create_directories(dir);
    const int before = k % 10 == 0 ? 1 : readAfterRestart(dir);
    Writer writer = startWriter(dir, "write");
    Heard heard;
    std::thread reader([&] { listen(writer.out, heard); });
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 25000));
    ::kill(writer.pid, SIGKILL);
    int status = 0;
    ::waitpid(writer.pid, &status, 0);
    reader.join();
    std::fclose(writer.out);
    const int after = readAfterRestart(dir);
    const int saved = heard.wrote >= 0 ? heard.wrote : before;
    midWrite += heard.writing >= 0 && heard.writing != heard.wrote;
    ASSERT_GE(after, 1) << "kill " << k;
    ASSERT_LE(after, 11) << "kill " << k;
    ASSERT_TRUE(after == saved || after == heard.writing)
        << "kill " << k << ": read " << after << ", saved " << saved << ", in flight "
        << heard.writing;
  }
  fs::remove_all(dir);
  RecordProperty("kills", kills);
  std::printf("%d kills (%d on a fresh install, %d in the middle of a save)\n", kills, fresh,
              midWrite);
}

}  // namespace
