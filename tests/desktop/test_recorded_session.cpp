// A session played in the desktop window (SDL's offscreen video driver, synthetic mouse, key and
// window events) and recorded with --record replays headless to the same trace and pictures.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "app/desktop_run.h"
#include "app/options.h"
#include "headless/headless.h"
#include "support/picture_file.h"

namespace {

namespace fs = std::filesystem;
using wedding::GameOptions;

// What the player does, by frame, at design points of the 640x1136 portrait (y down): through
// the title to the first level, a drag in its activity, two moves inside one frame, the back key,
// the window minimised and restored, and two pictures.
enum class Act { Down, Move, Up, Back, Minimise, Restore, Picture };
struct Step {
  int frame;
  Act act;
  float x = 0, y = 0;
};
const std::vector<Step> kSession = {
    {60, Act::Down, 526, 476},  {62, Act::Up, 526, 476},    {320, Act::Picture},
    {330, Act::Down, 320, 601}, {332, Act::Up, 320, 601},   {450, Act::Down, 200, 600},
    {452, Act::Move, 250, 640}, {452, Act::Move, 300, 660}, {455, Act::Move, 400, 700},
    {456, Act::Up, 400, 700},   {470, Act::Down, 400, 700}, {474, Act::Move, 200, 500},
    {480, Act::Minimise},       {500, Act::Restore},        {505, Act::Up, 200, 500},
    {520, Act::Back},           {560, Act::Picture}};
constexpr int kLastFrame = 600;

void push(SDL_Event& e) {
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void pushMouse(SDL_Window* window, Act act, float x, float y) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_Event e{};
  const int wx = int(x * w / 640), wy = int(y * h / 1136);
  if (act == Act::Move) {
    e.type = SDL_MOUSEMOTION;
    e.motion = {SDL_MOUSEMOTION, 0, SDL_GetWindowID(window), 0, SDL_BUTTON_LMASK, wx, wy, 0, 0};
  } else {
    e.type = act == Act::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.type = e.type;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = act == Act::Down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = wx;
    e.button.y = wy;
  }
  push(e);
}

void pushKey(SDL_Window* window, SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.type = e.type;
  e.key.windowID = SDL_GetWindowID(window);
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  push(e);
}

void pushWindow(SDL_Window* window, SDL_WindowEventID event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(window);
  e.window.event = event;
  push(e);
}

void play(const Step& s) {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  ASSERT_NE(window, nullptr);
  switch (s.act) {
    case Act::Down:
    case Act::Move:
    case Act::Up:
      return pushMouse(window, s.act, s.x, s.y);
    case Act::Back:
      pushKey(window, SDLK_ESCAPE, true);
      return pushKey(window, SDLK_ESCAPE, false);
    case Act::Minimise:
      return pushWindow(window, SDL_WINDOWEVENT_MINIMIZED);
    case Act::Restore:
      return pushWindow(window, SDL_WINDOWEVENT_RESTORED);
    case Act::Picture:
      return pushKey(window, SDLK_F12, true);
  }
}

// The window's framebuffer (no alpha channel) rounds a blend a step off the headless one's now
// and then; a frame that is another frame, or drawn otherwise, is off by far more.
::testing::AssertionResult samePicture(const eng::Image& shown, const eng::Image& replayed) {
  if (shown.empty() || shown.width != replayed.width || shown.height != replayed.height)
    return ::testing::AssertionFailure() << "sizes " << shown.width << "x" << shown.height
                                         << " and " << replayed.width << "x" << replayed.height;
  size_t off = 0;
  for (size_t i = 0; i < shown.pixels.size(); ++i) {
    const int difference = std::abs(int(shown.pixels[i]) - int(replayed.pixels[i]));
    if (difference > 1)
      return ::testing::AssertionFailure() << "byte " << i << " differs by " << difference;
    off += difference != 0;
  }
  if (off * 100 > shown.pixels.size())
    return ::testing::AssertionFailure() << off << " bytes a step off";
  return ::testing::AssertionSuccess();
}

std::vector<std::string> linesOf(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class RecordedSession : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Keeps Mesa's driver loaded after the window closes: the leak checker cannot read what
    // it keeps until the process ends once its code is gone.
    eng::headless::ensureGLContext();
    dir = fs::temp_directory_path() / ("wedding-record-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    options.dataDir = (dir / "data").string();
    options.seed = "11";
  }
  void TearDown() override { fs::remove_all(dir); }

  // Plays kSession in the window, recording it; returns the trace.
  std::vector<std::string> record() {
    GameOptions o = options;
    o.record = script().string();
    wedding::gameStartEntry();
    wedding::AppDelegate& app = *wedding::currentApp();
    app.setLaunchOptions(wedding::launchOptionsOf(o));
    size_t next = 0;
    const int code = wedding::runDesktop(
        o, app, [&](const std::string& line) { trace.push_back(line); },
        [&](uint64_t frame) {
          for (; next < kSession.size() && kSession[next].frame == int(frame); ++next)
            play(kSession[next]);
          return frame < kLastFrame;
        });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(next, kSession.size());
    return trace;  // a copy: the log sink still writes to the member
  }

  // The game binary as a player runs it: its standard output is the trace.
  std::vector<std::string> replay() {
    const fs::path out = dir / "replay.trace";
    const std::string command = std::string(WEDDING_BINARY_DIR) + "/wedding --headless --trace" +
                                " --script " + script().string() + " --data " + options.dataDir +
                                " > " + out.string() + " 2> " + (dir / "replay.log").string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return linesOf(out);
  }

  fs::path script() const { return dir / "session.script"; }
  fs::path dir;
  std::vector<std::string> trace;
  GameOptions options;
};

TEST_F(RecordedSession, ReplaysHeadlessToTheSameTraceAndPictures) {
  const std::vector<std::string> window = record();
  const std::vector<std::string> lines = linesOf(script());
  ASSERT_GT(lines.size(), 4u);
  EXPECT_EQ(lines[1], "seed 11");
  EXPECT_EQ(lines[3], "host desktop");
  std::map<std::string, int> commands;
  for (const std::string& line : lines) ++commands[line.substr(0, line.find(' '))];
  EXPECT_EQ(commands["down"], 4);
  EXPECT_EQ(commands["up"], 3);
  EXPECT_EQ(commands["cancel"], 1) << "the minimised window cancels the held touch";
  EXPECT_EQ(commands["move"], 3) << "two moves in one frame reach the game as one";
  EXPECT_EQ(commands["pause"], 1);
  EXPECT_EQ(commands["resume"], 1);
  EXPECT_EQ(commands["back"], 1);
  EXPECT_EQ(commands["shot"], 2);
  EXPECT_EQ(lines.back(), "# ended after " + std::to_string(kLastFrame) + " frames");

  fs::remove_all(options.dataDir);  // the replay starts from the same empty progress
  const std::vector<std::string> headless = replay();
  EXPECT_EQ(headless, window);
  EXPECT_GT(window.size(), 10u);
  for (const char* n : {"1", "2"}) {
    const std::string base = (dir / "session-").string() + n;
    EXPECT_TRUE(samePicture(ReadPictureFile(base + ".window.png"), ReadPictureFile(base + ".png")))
        << base;
  }
}

}  // namespace
