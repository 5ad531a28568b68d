// The desktop mouse as the single touch, fed the events SDL delivers (no window needed):
// clicks, drags, a touch cancelled by minimising, and SDL's stale button record after a
// release made while the window was minimised.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdl/sdl_mouse_touch.h"
#include "tests/engine/core_fixture.h"

namespace {

using eng::TouchPhase;

// One thing that happens to the window: an SDL event, or the window going to the background.
struct Step {
  enum Kind { Press, Release, Motion, RightPress, RightRelease, Background } kind;
  int x = 0, y = 0;
  bool sdlHeld = false;     // SDL's record of the left button in a motion event
  bool reallyHeld = false;  // the pointer's own state when the event is handled
};

Step press(int x, int y) {
  return {Step::Press, x, y, true, true};
}
Step release(int x, int y) {
  return {Step::Release, x, y};
}
Step hover(int x, int y) {
  return {Step::Motion, x, y};
}
Step drag(int x, int y) {
  return {Step::Motion, x, y, true, true};
}
// SDL still reports the button held, but it was released while the window was minimised.
Step staleHover(int x, int y) {
  return {Step::Motion, x, y, true, false};
}
Step background() {
  return {Step::Background};
}

SDL_Event eventOf(const Step& s) {
  SDL_Event e{};
  switch (s.kind) {
    case Step::Press:
    case Step::RightPress:
      e.type = SDL_MOUSEBUTTONDOWN;
      break;
    case Step::Release:
    case Step::RightRelease:
      e.type = SDL_MOUSEBUTTONUP;
      break;
    default:
      e.type = SDL_MOUSEMOTION;
      e.motion.state = s.sdlHeld ? SDL_BUTTON_LMASK : 0;
      e.motion.x = s.x;
      e.motion.y = s.y;
      return e;
  }
  e.button.button =
      s.kind == Step::Press || s.kind == Step::Release ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
  e.button.state = e.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = s.x;
  e.button.y = s.y;
  return e;
}

std::string phaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began:
      return "began";
    case TouchPhase::Moved:
      return "moved";
    case TouchPhase::Ended:
      return "ended";
    default:
      return "cancelled";
  }
}

// Feeds the steps through a translator whose window units are half a drawable pixel.
std::vector<std::string> translate(const std::vector<Step>& steps) {
  std::vector<std::string> heard;
  bool reallyHeld = false;
  eng::sdl::MouseTouch mouse({
      [](int x, int y) {
        return eng::Vec2{x * 2.0f, y * 2.0f};
      },
      [&reallyHeld] { return reallyHeld; },
      [&heard](TouchPhase p, eng::Vec2 at) {
        heard.push_back(phaseName(p) + " " + std::to_string(int(at.x)) + "," +
                        std::to_string(int(at.y)));
      },
  });
  for (const Step& s : steps) {
    reallyHeld = s.reallyHeld;
    if (s.kind == Step::Background)
      mouse.cancel();
    else
      mouse.handle(eventOf(s));
  }
  return heard;
}

struct MouseCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> heard;
};

class MouseToTouch : public ::testing::TestWithParam<MouseCase> {};

TEST_P(MouseToTouch, GivesTheTouchPhases) {
  EXPECT_EQ(translate(GetParam().steps), GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    Mouse, MouseToTouch,
    ::testing::Values(
        MouseCase{"ClickIsATap", {press(10, 20), release(10, 20)}, {"began 20,40", "ended 20,40"}},
        MouseCase{"DragMovesTheTouch",
                  {hover(1, 1), press(10, 20), drag(15, 25), release(15, 25)},
                  {"began 20,40", "moved 30,50", "ended 30,50"}},
        MouseCase{"HoverAndOtherButtonsTouchNothing",
                  {hover(5, 5), {Step::RightPress, 5, 5}, hover(6, 6), {Step::RightRelease, 6, 6}},
                  {}},
        MouseCase{"ReleaseWithoutATouchIsIgnored", {release(10, 20)}, {}},
        MouseCase{"PressOnATouchThatLostItsReleaseCancelsItFirst",
                  {press(10, 20), press(30, 40), release(30, 40)},
                  {"began 20,40", "cancelled 20,40", "began 60,80", "ended 60,80"}},
        MouseCase{"HeldMotionWhosePressWentAstrayStartsATouch",
                  {drag(10, 20), drag(12, 22), release(12, 22)},
                  {"began 20,40", "moved 24,44", "ended 24,44"}},
        MouseCase{"BackgroundCancelsAndTheLaterReleaseIsIgnored",
                  {press(10, 20), drag(11, 21), background(), release(11, 21)},
                  {"began 20,40", "moved 22,42", "cancelled 22,42"}},
        // What SDL delivers for press, minimise, release while minimised, restore, click,
        // click: the restore brings motion "held" by SDL's stale record, the first click's
        // press is dropped by SDL and only its release arrives.
        MouseCase{"FirstClickAfterARestoreIsATap",
                  {press(10, 20), background(), staleHover(10, 20), staleHover(50, 60),
                   release(50, 60), hover(70, 80), press(70, 80), release(70, 80)},
                  {"began 20,40", "cancelled 20,40", "began 100,120", "ended 100,120",
                   "began 140,160", "ended 140,160"}},
        MouseCase{
            "FirstDragAfterARestoreStartsWhereThePointerMovesHeld",
            {press(10, 20), background(), staleHover(50, 60), drag(52, 62), drag(60, 70),
             release(60, 70)},
            {"began 20,40", "cancelled 20,40", "began 104,124", "moved 120,140", "ended 120,140"}},
        MouseCase{"RestoreWhileStillHeldGoesOnAsANewTouch",
                  {press(10, 20), background(), drag(10, 20), drag(14, 24), release(14, 24)},
                  {"began 20,40", "cancelled 20,40", "began 20,40", "moved 28,48", "ended 28,48"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same restore, heard by the game: a tool that is held while the finger is down is let go,
// and the first click after the restore reaches it whole.
class MouseThroughTheDispatcher : public coretest::CoreTest {};

TEST_F(MouseThroughTheDispatcher, FirstClickAfterARestoreIsHeardAndLeavesNothingHeld) {
  eng::Scene* scene = runScene();
  auto* layer = scene->addChild(eng::Layer::create());
  bool holding = false;
  int taps = 0;
  auto listener = eng::TouchListener::create();
  listener->onTouchBegan = [&](eng::Touch*) { return holding = true; };
  listener->onTouchEnded = [&](eng::Touch*) { holding = false, ++taps; };
  listener->onTouchCancelled = [&](eng::Touch*) { holding = false; };
  eng::director().getEventDispatcher().addListenerWithSceneGraphPriority(listener, layer);

  bool reallyHeld = true;
  eng::sdl::MouseTouch mouse({
      [](int x, int y) {
        return eng::Vec2{float(x), float(y)};
      },
      [&reallyHeld] { return reallyHeld; },
      [](TouchPhase p, eng::Vec2 at) {
        eng::director().getEventDispatcher().dispatchTouch(p, 0, at);
      },
  });
  mouse.handle(eventOf(press(100, 100)));
  EXPECT_TRUE(holding);
  mouse.cancel();  // minimised
  EXPECT_FALSE(holding);
  reallyHeld = false;  // released while minimised; SDL never hears of it
  mouse.handle(eventOf(staleHover(200, 300)));
  EXPECT_FALSE(holding);
  mouse.handle(eventOf(release(200, 300)));  // the first click: SDL dropped its press
  frames(1);
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(holding);
  EXPECT_FALSE(mouse.touching());
}

}  // namespace
