// Saved progress at launch: a fresh install reaches the disk in one save, and any odd or
// out-of-range "UnlockLevel" is repaired to the nearest level with a line, never locking
// level 1; an odd "isFirstTime" never wipes a real progress.
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/globals.h"
#include "core/scene_flow.h"
#include "engine/director.h"
#include "support/game_fixture.h"

using namespace wedding;

namespace {

struct StoredCase {
  const char* name;
  const char* file;  // the store file a crash or a foreign hand left
  int progress;      // "UnlockLevel" after launch
  const char* line;  // what the log says about it ("" for nothing)
};

void PrintTo(const StoredCase& c, std::ostream* os) {
  *os << c.name;
}

class SavedProgress : public GameFixture, public ::testing::WithParamInterface<StoredCase> {
 protected:
  std::string storePath() const { return writablePath() + "/store.json"; }
  void launchWith(const std::string& file) {
    launch();
    std::filesystem::remove(storePath());
    if (!file.empty()) std::ofstream(storePath()) << file;
    relaunch();
  }
};

TEST_P(SavedProgress, LaunchRepairsTheProgressToTheNearestLevel) {
  const StoredCase& c = GetParam();
  launchWith(c.file);
  auto& store = eng::director().getStore();
  EXPECT_EQ(store.getIntegerForKey("UnlockLevel"), c.progress);
  EXPECT_TRUE(store.getBoolForKey("isFirstTime"));
  EXPECT_TRUE(isLevelOpen(1));
  if (*c.line) {
    EXPECT_TRUE(logged(c.line)) << c.line;
  }
  // The repair is on disk: the next start reads it as it is, with nothing left to repair.
  relaunch();
  EXPECT_EQ(eng::director().getStore().getIntegerForKey("UnlockLevel"), c.progress);
  EXPECT_FALSE(logged("saved progress:"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SavedProgress,
    ::testing::Values(
        StoredCase{"KilledBetweenTheTwoFirstSaves", R"({"isFirstTime": true})", 1,
                   "\"UnlockLevel\" is missing, not a level from 1 to 11; set to 1"},
        StoredCase{"Zero", R"({"isFirstTime": true, "UnlockLevel": 0})", 1,
                   "\"UnlockLevel\" is 0, not a level from 1 to 11; set to 1"},
        StoredCase{"Negative", R"({"isFirstTime": true, "UnlockLevel": -4})", 1,
                   "\"UnlockLevel\" is -4"},
        StoredCase{"PastTheLastLevel", R"({"isFirstTime": true, "UnlockLevel": 12})", 11,
                   "\"UnlockLevel\" is 12, not a level from 1 to 11; set to 11"},
        StoredCase{"WiderThan32Bits", R"({"isFirstTime": true, "UnlockLevel": 99999999999})", 11,
                   "set to 11"},
        StoredCase{"NegativeWiderThan32Bits",
                   R"({"isFirstTime": true, "UnlockLevel": -99999999999})", 1, "set to 1"},
        StoredCase{"Float", R"({"isFirstTime": true, "UnlockLevel": 4.6})", 5,
                   "store value of UnlockLevel is not a 32-bit integer; read as 5"},
        StoredCase{"NumberAsText", R"({"isFirstTime": true, "UnlockLevel": "7"})", 7,
                   "\"UnlockLevel\" is \"7\", not a level from 1 to 11; set to 7"},
        StoredCase{"Text", R"({"isFirstTime": true, "UnlockLevel": "lots"})", 1,
                   "\"UnlockLevel\" is \"lots\""},
        StoredCase{"Null", R"({"isFirstTime": true, "UnlockLevel": null})", 1,
                   "\"UnlockLevel\" is missing"},
        StoredCase{"Bool", R"({"isFirstTime": true, "UnlockLevel": true})", 1,
                   "\"UnlockLevel\" is true"},
        StoredCase{"FirstTimeMissingNextToProgress", R"({"UnlockLevel": 6})", 6,
                   "\"isFirstTime\" is missing; set to true"},
        StoredCase{"FirstTimeFalseNextToProgress", R"({"isFirstTime": false, "UnlockLevel": 6})", 6,
                   "\"isFirstTime\" is false; set to true"},
        StoredCase{"FirstTimeTextNextToProgress", R"({"isFirstTime": "yes", "UnlockLevel": 9})", 9,
                   "\"isFirstTime\" is \"yes\""},
        StoredCase{"Sound", R"({"isFirstTime": true, "UnlockLevel": 6})", 6, ""},
        StoredCase{"FreshInstall", "", 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedProgress, SoundProgressIsLeftAloneWithoutALine) {
  launchWith(R"({"isFirstTime": true, "UnlockLevel": 11})");
  EXPECT_EQ(eng::director().getStore().getIntegerForKey("UnlockLevel"), 11);
  EXPECT_FALSE(logged("saved progress:"));
}

// A kill can only ever find both first-run keys on disk or neither: they arrive in one rename.
TEST_F(SavedProgress, FreshInstallReachesTheDiskInOneSave) {
  launch();
  std::filesystem::remove(storePath());
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, writablePath().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE), 0);
  relaunch();
  int saves = 0;
  alignas(inotify_event) char buffer[4096];
  for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
    for (char* p = buffer; p < buffer + n;) {
      auto* event = reinterpret_cast<inotify_event*>(p);
      if ((event->mask & IN_MOVED_TO) && event->len && std::string(event->name) == "store.json")
        ++saves;
      p += sizeof(inotify_event) + event->len;
    }
  }
  ::close(watch);
  EXPECT_EQ(saves, 1);
  std::ifstream in(storePath());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"UnlockLevel\": 1"), std::string::npos) << text;
  EXPECT_NE(text.find("\"isFirstTime\": true"), std::string::npos) << text;
}

}  // namespace
