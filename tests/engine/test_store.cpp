// The key-value store on disk: values survive a restart, writes are atomic, unreadable files
// fall back to defaults without losing the file, and failed writes keep what was saved.
#include <signal.h>
#include <sys/resource.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/store.h"
#include "support/case_name.h"
#include "tests/engine/store_folder.h"

namespace {
namespace fs = std::filesystem;
using coretest::CoreTest;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}
// "k<thread>_<i>", appended piece by piece: `"k" + std::string` trips GCC 12's false
// -Wrestrict in release builds.
std::string threadKey(int thread, int i) {
  return std::string("k").append(std::to_string(thread)).append("_").append(std::to_string(i));
}

using Store = coretest::StoreFolderTest;

TEST_F(Store, ValuesSurviveARestart) {
  {
    eng::KeyValueStore store(path);
    EXPECT_TRUE(logged("store not found, starting from defaults: " + path));
    EXPECT_FALSE(store.getBoolForKey("isFirstTime"));
    EXPECT_EQ(store.getIntegerForKey("UnlockLevel", 1), 1);
    store.setBoolForKey("isFirstTime", true);
    store.setIntegerForKey("UnlockLevel", 4);
    store.setStringForKey("FatchedPhotoName", "a \"quoted\" name");
    EXPECT_TRUE(store.flush());
  }
  eng::KeyValueStore again(path);
  EXPECT_TRUE(again.getBoolForKey("isFirstTime"));
  EXPECT_EQ(again.getIntegerForKey("UnlockLevel"), 4);
  EXPECT_EQ(again.getStringForKey("FatchedPhotoName"), "a \"quoted\" name");
  EXPECT_EQ(again.getStringForKey("missing", "fallback"), "fallback");
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

class CorruptStore : public Store, public ::testing::WithParamInterface<std::string> {};

TEST_P(CorruptStore, ReadsAsDefaultsKeepsTheFileAsideAndWritesAFreshOne) {
  const std::string bad = GetParam();
  writeFile(path, bad);
  eng::KeyValueStore store(path);
  EXPECT_TRUE(logged("store unreadable, starting from defaults: " + path));
  EXPECT_EQ(store.getIntegerForKey("UnlockLevel", 1), 1);
  EXPECT_EQ(readFile(path + ".corrupt"), bad);  // nothing is silently destroyed
  store.setIntegerForKey("UnlockLevel", 2);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(eng::KeyValueStore(path).getIntegerForKey("UnlockLevel"), 2);
  // A second bad file does not overwrite the first one kept aside.
  writeFile(path, bad);
  eng::KeyValueStore third(path);
  EXPECT_EQ(readFile(path + ".corrupt"), bad);
  EXPECT_EQ(readFile(path + ".corrupt.1"), bad);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CorruptStore,
    ::testing::Values(std::string("{\"isFirstTime\": true, \"UnlockLe"),  // truncated
                      std::string("\x89PNG\r\n\x1a\n garbage \xff\xfe", 18), std::string(""),
                      std::string("[1, 2, 3]"), std::string("\"just a string\"")),
    [](const auto& info) { return std::string("Case" + std::to_string(info.index)); });

TEST_F(Store, CrashBetweenWriteAndRenameKeepsTheOldValues) {
  {
    eng::KeyValueStore store(path);
    store.setIntegerForKey("UnlockLevel", 3);
    ASSERT_TRUE(store.flush());
  }
  // The temporary file of an interrupted write: written (or half written) but never renamed.
  writeFile(path + ".tmp", "{\"UnlockLevel\": 9");
  eng::KeyValueStore after(path);
  EXPECT_EQ(after.getIntegerForKey("UnlockLevel"), 3);
  after.setIntegerForKey("UnlockLevel", 5);
  EXPECT_TRUE(after.flush());
  EXPECT_EQ(eng::KeyValueStore(path).getIntegerForKey("UnlockLevel"), 5);
}

TEST_F(Store, FailedWriteReportsFalseAndLeavesThePreviousFile) {
  eng::KeyValueStore store(path);
  store.setIntegerForKey("UnlockLevel", 3);
  ASSERT_TRUE(store.flush());
  const std::string before = readFile(path);
  // A disk that takes no more bytes (a file size limit works for root too, unlike file
  // permissions).
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  auto* oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny{8, saved.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &tiny);
  store.setIntegerForKey("UnlockLevel", 7);
  const bool flushed = store.flush();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(flushed);
  EXPECT_TRUE(logged("could not write store " + path));
  EXPECT_EQ(readFile(path), before);
  // A folder that does not exist at all.
  eng::KeyValueStore nowhere((dir / "no" / "such" / "store.json").string());
  nowhere.setBoolForKey("k", true);
  EXPECT_FALSE(nowhere.flush());
  EXPECT_TRUE(nowhere.getBoolForKey("k"));  // the value is still there for this run
}

TEST_F(Store, ObserverSeesEachWriteAsText) {
  eng::KeyValueStore store(path);
  std::vector<std::string> seen;
  store.setObserver(
      [&](const std::string& k, const std::string& v) { seen.push_back(k + "=" + v); });
  store.setBoolForKey("isFirstTime", true);
  store.setBoolForKey("b", false);
  store.setIntegerForKey("UnlockLevel", -3);
  store.setStringForKey("name", "Wedding.png");
  EXPECT_EQ(seen, (std::vector<std::string>{"isFirstTime=true", "b=false", "UnlockLevel=-3",
                                            "name=Wedding.png"}));
}

TEST_F(Store, OddValuesAreSkippedOrRoundedAndKindsConvertSensibly) {
  writeFile(path, R"({"ok": 5, "flag": true, "whole": 2.0, "half": 2.5, "list": [1], "none": null,
                      "huge": 99999999999, "text": "hi"})");
  eng::KeyValueStore store(path);
  EXPECT_EQ(store.getIntegerForKey("ok"), 5);
  EXPECT_EQ(store.getIntegerForKey("whole"), 2);
  // Numbers that are not 32-bit integers read as the nearest one, with a line.
  EXPECT_EQ(store.getIntegerForKey("half", -1), 3);
  EXPECT_EQ(store.getIntegerForKey("huge", -1), INT_MAX);
  EXPECT_TRUE(logged("store value of huge is not a 32-bit integer; read as 2147483647"));
  EXPECT_EQ(store.kindOfKey("none"), eng::KeyValueStore::Kind::Missing);
  EXPECT_EQ(store.kindOfKey("text"), eng::KeyValueStore::Kind::String);
  EXPECT_EQ(store.getIntegerForKey("flag"), 1);
  EXPECT_TRUE(store.getBoolForKey("ok"));
  EXPECT_EQ(store.getIntegerForKey("text", -1), -1);
  EXPECT_EQ(store.getStringForKey("text"), "hi");
  EXPECT_FALSE(fs::exists(path + ".corrupt"));  // a readable file with odd entries is not corrupt
}

TEST_F(Store, TextThatIsNotUtf8IsStillWritten) {
  eng::KeyValueStore store(path);
  store.setStringForKey("FatchedPhotoName", std::string("bad \xff\xfe bytes"));
  EXPECT_TRUE(store.flush());
  EXPECT_FALSE(eng::KeyValueStore(path).getStringForKey("FatchedPhotoName").empty());
}

TEST_F(Store, WritesFromManyThreadsAllLand) {
  eng::KeyValueStore store(path);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&store, t] {
      for (int i = 0; i < 50; ++i) {
        store.setIntegerForKey(threadKey(t, i), i);
        if (i % 10 == 0) store.flush();
      }
    });
  }
  for (auto& th : threads) th.join();
  ASSERT_TRUE(store.flush());
  eng::KeyValueStore again(path);
  for (int t = 0; t < 4; ++t)
    for (int i = 0; i < 50; ++i) EXPECT_EQ(again.getIntegerForKey(threadKey(t, i), -1), i);
}

TEST_F(Store, DirectorOpensTheStoreInTheWritableFolder) {
  eng::director().getFileSystem().setWritablePath((dir / "data").string());
  eng::director().openStore();
  EXPECT_EQ(eng::director().getStore().filePath(), (dir / "data" / "store.json").string());
  eng::director().getStore().setIntegerForKey("UnlockLevel", 2);
  EXPECT_TRUE(eng::director().getStore().flush());
  eng::director().reset();  // closes it; the next use opens the file again
  EXPECT_EQ(eng::director().getStore().getIntegerForKey("UnlockLevel"), 2);
  eng::director().reset();
  eng::director().getFileSystem().setWritablePath("");
}

}  // namespace
