// Records a player's session on the headless backend (the title, the level screen with a
// rewarded unlock, the whole face spa, back to the level screen) as a tape of touches at
// window pixels, frame by frame, with the host calls it made and where it ended. The Java test
// host plays the tape again through the library's entry points and must end the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/director.h"
#include "menus/main_screen.h"
#include "overlay/activity_overlay.h"
#include "tests/menus/screen_probe.h"
#include "tests/spa/spa_player.h"

using namespace wedding;

namespace {

constexpr int kWidth = 320, kHeight = 568;
constexpr const char* kSeed = "7";
constexpr eng::Vec2 kPageCentre{320, 535};  // where each level card sits on its page

std::filesystem::path tapeFolder() {
  return std::filesystem::path(WEDDING_BINARY_DIR) / "android_host";
}

// The host calls as the Java host writes them: Class.method(arg, arg).
std::string describe(const HostCall& call) {
  std::ostringstream text;
  text << call.classPath.substr(call.classPath.rfind('/') + 1) << "." << call.method << "(";
  for (size_t i = 0; i < call.args.size(); ++i) text << (i ? ", " : "") << call.args[i];
  text << ")";
  return text.str();
}

class SessionRecorder : public SpaTest {
 protected:
  void SetUp() override {
    launchOptions = {{"seed", kSeed}};
    launch(kWidth, kHeight);
    driver().setInputObserver([this](const eng::headless::Driver::InputRecord& r) {
      std::ostringstream line;
      if (r.backKey)
        line << "back " << r.frame;
      else
        line << "touch " << r.frame << " " << static_cast<int>(r.phase) << " " << number(r.pixels.x)
             << " " << number(r.pixels.y);
      tape.push_back(line.str());
    });
    // The Java host answers between frames, as this does: every alert "Yes" (its answer reaches
    // the game at the start of the next frame), every rewarded video granted.
    driver().setStepObserver([this] { answerNewCalls(); });
  }

  static std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
  }

  void answerNewCalls() {
    const std::vector<HostCall> calls = host().calls();
    for (; answered < calls.size(); ++answered) {
      const HostCall& call = calls[answered];
      callFrames.push_back(driver().stepsTaken() - 1);
      if (call.method == "showNativeAlert")
        eng::director().runOnMainThread([this] { host().dismissLastAlert(-1); });
      else if (call.method == "ShowRewardAd")
        host().grantLastReward(call.args.empty() ? "" : call.args[0]);
    }
  }

  void tapNode(const eng::Node* node) { tapDesign(probe::WorldCentre(node)); }
  void turnToNextPage() {
    dragDesign({560, 535}, {80, 535}, 0.3);
    driver().wait(0.6);
  }

  void writeTape() {
    std::filesystem::create_directories(tapeFolder());
    std::ofstream out(tapeFolder() / "session.tape");
    out << "window " << kWidth << " " << kHeight << "\n";
    out << "seed " << kSeed << "\n";
    out << "frames " << driver().stepsTaken() << "\n";
    out << "unlock " << eng::director().getStore().getIntegerForKey("UnlockLevel") << "\n";
    const std::vector<HostCall> calls = host().calls();
    for (size_t i = 0; i < calls.size(); ++i)
      out << "call " << (i < callFrames.size() ? callFrames[i] : 0) << " " << describe(calls[i])
          << "\n";
    for (const std::string& line : tape) out << line << "\n";
  }

  std::vector<std::string> tape;
  size_t answered = 0;
  std::vector<uint64_t> callFrames;  // the frame each host call was made in
};

TEST_F(SessionRecorder, TitleLevelRewardAndTheWholeSpa) {
  driver().wait(2.5);  // the title's buttons have slid in
  tapNode(probe::RunningLayer<MainScreen>()->playButton());
  driver().wait(3.0);  // the level screen's first sweep has ended on level 1
  ASSERT_EQ(sceneName(), "LevelScreen");
  turnToNextPage();
  turnToNextPage();
  tapDesign(kPageCentre);  // level 3 is closed: the alert, "Yes", the video, the reward
  driver().wait(1.0);
  ASSERT_EQ(host().count("ShowRewardAd"), 1);
  ASSERT_TRUE(isLevelUnlocked[3]);
  tapDesign(kPageCentre);
  driver().wait(0.5);
  ASSERT_EQ(sceneName(), "SpaView");

  playToEnd();
  ASSERT_TRUE(waitUntil([this] { return spa()->stepNumber() == 6; }, 5.0));
  driver().wait(1.0);
  tapDesign(spa()->convertToWorldSpace(spa()->hints()->nextButton()->getPosition()));
  driver().wait(1.0);
  ASSERT_EQ(sceneName(), "LevelScreen");
  // The folder may not exist yet in a fresh build directory; the tape's writer makes it too.
  std::filesystem::create_directories(tapeFolder());
  ASSERT_TRUE(driver().shot((tapeFolder() / "recorded-end.png").string()));
  writeTape();
}

}  // namespace
