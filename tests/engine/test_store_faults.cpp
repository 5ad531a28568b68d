// The store under hostile conditions: a store path that is a folder, a FIFO, an endless device
// or an oversized file reads as defaults at once, and two games writing one folder never
// leave a file that does not parse.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/data_folder.h"
#include "engine/store.h"
#include "engine/texture.h"
#include "tests/engine/store_folder.h"

namespace {
namespace fs = std::filesystem;
using coretest::CoreTest;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// Runs `body` in a child process with a memory cap; true when it exits 0 within `seconds`. A
// hang or a crash in the child fails the test instead of taking the test runner down with it.
// AddressSanitizer reserves terabytes of address space for its shadow at start, so under it the
// cap is left off and the time limit alone catches a reader that keeps growing.
bool passesInChild(const std::function<bool()>& body, int seconds) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (!kAddressSanitizer) {
      rlimit cap{size_t{1} << 31, size_t{1} << 31};
      ::setrlimit(RLIMIT_AS, &cap);
    }
    bool passed = false;
    try {
      passed = body();
    } catch (...) {  // the child must never return into the test runner
    }
    ::_exit(passed ? 0 : 1);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using StoreFaults = coretest::StoreFolderTest;

struct UnreadableCase {
  const char* name;
  std::function<void(const std::string& path)> make;
  const char* line;
};

class UnreadableStore : public StoreFaults, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableStore, ReadsAsDefaultsAtOnceWithALine) {
  GetParam().make(path);
  const std::string line = GetParam().line;
  const std::string p = path;
  auto& logs = this->logs;
  EXPECT_TRUE(passesInChild(
      [&] {
        eng::KeyValueStore store(p);
        store.setIntegerForKey("UnlockLevel", 4);
        store.flush();  // may fail (a folder is in the way), but never throws or hangs
        bool said = false;
        for (const auto& l : logs) said = said || l.find(line) != std::string::npos;
        return said && store.getIntegerForKey("UnlockLevel") == 4 &&
               eng::KeyValueStore(p).getIntegerForKey("isFirstTime", 7) == 7;
      },
      20));
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnreadableStore,
    ::testing::Values(
        UnreadableCase{"Folder", [](const std::string& p) { fs::create_directories(p + "/x"); },
                       "store unreadable (not a regular file)"},
        UnreadableCase{"Fifo", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); },
                       "store unreadable (not a regular file)"},
        UnreadableCase{"EndlessDevice",
                       [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
                       "store unreadable (not a regular file)"},
        UnreadableCase{"Oversized",
                       [](const std::string& p) {
                         std::ofstream out(p, std::ios::binary);
                         out << "{\"UnlockLevel\": 3, \"pad\": \"" << std::string(3 << 20, 'x')
                             << "\"}";
                       },
                       "store larger than 1048576 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreFaults, OversizedFileIsKeptAsideNotDeleted) {
  { std::ofstream(path, std::ios::binary) << std::string(2 << 20, ' ') << "{}"; }
  eng::KeyValueStore store(path);
  EXPECT_EQ(fs::file_size(path + ".corrupt"), (2u << 20) + 2);
}

// One huge value, or many that add up: either way the file written stays within what the
// reader takes, and the progress saved before survives the next launch.
TEST_F(StoreFaults, AValueTheReaderWouldRefuseIsNeverWritten) {
  const std::function<void(eng::KeyValueStore&)> fills[] = {
      [](eng::KeyValueStore& s) { s.setBoolForKey(std::string(1100 << 10, 'r'), true); },
      [](eng::KeyValueStore& s) {
        s.setStringForKey("FatchedPhotoName", std::string(1100 << 10, 'p'));
      },
      [](eng::KeyValueStore& s) {
        for (int i = 0; i < 400; ++i)
          s.setBoolForKey(std::to_string(i) + std::string(4000, 'k'), true);
      },
      // Control characters take six bytes each once written.
      [](eng::KeyValueStore& s) { s.setStringForKey("odd", std::string(300 << 10, '\x01')); }};
  for (const auto& fill : fills) {
    fs::remove(path);
    {
      eng::KeyValueStore store(path);
      store.setIntegerForKey("UnlockLevel", 7);
      ASSERT_TRUE(store.flush());
      fill(store);
      store.flush();
      EXPECT_EQ(store.getIntegerForKey("UnlockLevel"), 7);
    }
    EXPECT_LE(fs::file_size(path), size_t{1} << 20);
    eng::KeyValueStore restarted(path);
    EXPECT_EQ(restarted.getIntegerForKey("UnlockLevel"), 7);
    EXPECT_FALSE(logged("store larger than"));
    EXPECT_TRUE(logged("not kept: the store would pass its 1048576-byte cap"));
  }
}

// Another process holds the folder until told to let go through its pipe.
struct OtherGame {
  pid_t pid = -1;
  int release = -1;
  explicit OtherGame(const std::string& folder) {
    int ready[2], go[2];
    if (::pipe(ready) != 0 || ::pipe(go) != 0) return;
    pid = ::fork();
    if (pid == 0) {
      ::close(go[1]);  // else the read below never sees the test let go
      ::close(ready[0]);
      eng::DataFolderLock lock(folder);
      char c = lock.held() ? 'y' : 'n';
      (void)!::write(ready[1], &c, 1);
      (void)!::read(go[0], &c, 1);
      ::_exit(0);
    }
    char c = 0;
    (void)!::read(ready[0], &c, 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ::close(go[0]);
    release = go[1];
  }
  ~OtherGame() {
    ::close(release);
    ::waitpid(pid, nullptr, 0);
  }
};

TEST_F(StoreFaults, SecondGameOnTheFolderIsTold) {
  {
    eng::KeyValueStore first(path);
    eng::KeyValueStore again(path);  // the same game opening its store again is not another
  }
  EXPECT_FALSE(logged("another game is using the data folder"));
  OtherGame other(dir.string());
  eng::KeyValueStore second(path);
  EXPECT_TRUE(logged("another game is using the data folder " + dir.string()));
}

TEST_F(StoreFaults, TheFolderLockIsOnePerProcessAndRefusesOthers) {
  {
    eng::DataFolderLock first(dir.string());
    eng::DataFolderLock second(dir.string());
    EXPECT_TRUE(first.held());
    EXPECT_TRUE(second.held());
  }
  {
    OtherGame other(dir.string());
    eng::DataFolderLock refused(dir.string());
    EXPECT_FALSE(refused.held());
    EXPECT_TRUE(refused.takenElsewhere());
  }
  eng::DataFolderLock afterwards(dir.string());  // the other game has gone
  EXPECT_TRUE(afterwards.held());
  eng::DataFolderLock missing((dir / "no-such-folder").string());
  EXPECT_FALSE(missing.held());
  EXPECT_FALSE(missing.takenElsewhere());
}

// Each process writes its own keys as fast as it can; the file must parse after every rename.
TEST_F(StoreFaults, TwoGamesWritingOneFolderNeverLeaveAnUnparsableFile) {
  {
    eng::KeyValueStore first(path);
    first.setIntegerForKey("UnlockLevel", 3);
    ASSERT_TRUE(first.flush());
  }
  std::vector<pid_t> games;
  for (int g = 0; g < 2; ++g) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
      eng::KeyValueStore store(path);
      for (int i = 0; i < 1000; ++i) {
        store.setIntegerForKey(std::string("game").append(std::to_string(g)), i);
        store.setStringForKey(std::string("pad").append(std::to_string(g)),
                              std::string(static_cast<size_t>(i % 97), 'p'));
        store.flush();
      }
      ::_exit(0);
    }
    games.push_back(pid);
  }
  int broken = 0, reads = 0;
  for (int alive = 2; alive > 0;) {
    ++reads;  // an empty file is as broken as a torn one: both reset the progress
    if (nlohmann::json::parse(readFile(path), nullptr, false).is_discarded()) ++broken;
    alive = 0;
    for (pid_t pid : games) alive += ::waitpid(pid, nullptr, WNOHANG) == 0 ? 1 : 0;
  }
  for (pid_t pid : games) ::waitpid(pid, nullptr, 0);
  EXPECT_EQ(broken, 0) << "of " << reads << " reads";
  eng::KeyValueStore after(path);
  EXPECT_FALSE(logged("store unreadable"));
  EXPECT_EQ(after.getIntegerForKey("UnlockLevel"), 3);
}

TEST_F(StoreFaults, TemporariesOfKilledWritesAreCleared) {
  { std::ofstream(path + ".tmp.999999.3") << "{\"UnlockLevel\": 9"; }
  { std::ofstream(dir / "other.json.tmp.1.1") << "not ours"; }
  eng::KeyValueStore store(path);
  EXPECT_FALSE(fs::exists(path + ".tmp.999999.3"));
  EXPECT_TRUE(fs::exists(dir / "other.json.tmp.1.1"));
}

// A full disk (a file-size limit stands in for it): the picture save reports the failure, and
// the picture saved before is left whole, not replaced by an empty or cut-short file.
TEST_F(StoreFaults, AFullDiskFailsThePictureSaveAndKeepsTheOldOne) {
  const std::string picture = (dir / "Wedding.png").string();
  eng::Image image;
  image.width = image.height = 64;
  image.pixels.assign(64 * 64 * 4, 0);
  std::mt19937 noise(5);  // does not compress below the limit
  for (auto& p : image.pixels) p = static_cast<uint8_t>(noise());
  { std::ofstream(picture, std::ios::binary) << "the earlier picture"; }
  EXPECT_TRUE(passesInChild(
      [&] {
        ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
        rlimit small{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &small);
        return !image.savePng(picture, true);
      },
      20));
  EXPECT_EQ(readFile(picture), "the earlier picture");
  EXPECT_TRUE(image.savePng(picture, true));  // with room it is written whole
  const std::string saved = readFile(picture);
  EXPECT_EQ(eng::Image::decode({saved.begin(), saved.end()}).width, 64);
}

}  // namespace
