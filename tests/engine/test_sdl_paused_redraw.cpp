// When the desktop backend draws the picture itself while the main loop is paused, fed the
// window events SDL delivers (no window needed).
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/layer.h"
#include "sdl/sdl_paused_redraw.h"
#include "support/case_name.h"

namespace {

using eng::sdl::PausedRedraw;

SDL_WindowEvent windowEvent(Uint8 kind) {
  SDL_WindowEvent e{};
  e.type = SDL_WINDOWEVENT;
  e.event = kind;
  return e;
}

// Whether each of `frames` paused frames draws, after the events came in.
std::vector<bool> pausedFrames(PausedRedraw& redraw, int frames, bool notificationShowing) {
  std::vector<bool> drawn;
  for (int i = 0; i < frames; ++i) drawn.push_back(redraw.due(true, true, notificationShowing));
  return drawn;
}

class PausedWindow : public ::testing::TestWithParam<Uint8> {};

TEST_P(PausedWindow, LosingThePictureRedrawsItOnce) {
  PausedRedraw redraw;
  redraw.due(false, true, false);  // a running frame drew the window
  EXPECT_EQ(pausedFrames(redraw, 2, false), (std::vector<bool>{false, false}));
  redraw.onWindowEvent(windowEvent(GetParam()));
  EXPECT_EQ(pausedFrames(redraw, 3, false), (std::vector<bool>{true, false, false}));
}

INSTANTIATE_TEST_SUITE_P(Events, PausedWindow,
                         ::testing::Values(SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESIZED,
                                           SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_SHOWN,
                                           SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED),
                         [](const auto& info) {
                           return std::string("Event" + std::to_string(info.param));
                         });

TEST(PausedRedraw, OtherWindowEventsAndRunningFramesDrawNothingExtra) {
  PausedRedraw redraw;
  redraw.due(false, true, false);
  for (Uint8 kind : {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_ENTER, SDL_WINDOWEVENT_FOCUS_LOST})
    redraw.onWindowEvent(windowEvent(kind));
  EXPECT_FALSE(redraw.due(true, true, false));
  // While the loop runs its own step draws every frame, even with a card showing.
  redraw.onWindowEvent(windowEvent(SDL_WINDOWEVENT_EXPOSED));
  EXPECT_FALSE(redraw.due(false, true, true));
  EXPECT_FALSE(redraw.due(true, true, false));  // that running frame drew the uncovered window
}

TEST(PausedRedraw, ACardOnTheNotificationNodeIsDrawnEveryPausedFrame) {
  PausedRedraw redraw;
  redraw.due(false, true, false);
  EXPECT_EQ(pausedFrames(redraw, 3, true), (std::vector<bool>{true, true, true}));
}

TEST(PausedRedraw, AMinimisedWindowDrawsWhenItComesBack) {
  PausedRedraw redraw;
  redraw.due(false, true, false);
  redraw.onWindowEvent(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
  EXPECT_FALSE(redraw.due(true, false, true));
  EXPECT_FALSE(redraw.due(true, false, false));
  EXPECT_TRUE(redraw.due(true, true, false));
}

TEST(NotificationShowing, NeedsAVisibleNodeWithContentOrAVisibleChild) {
  EXPECT_FALSE(eng::sdl::notificationShowing(nullptr));
  auto root = eng::Node::create();
  EXPECT_FALSE(eng::sdl::notificationShowing(root.get()));  // the host's empty overlay root
  eng::Node* card = root->addChild(eng::LayerColor::create({0, 0, 0, 200}, 100, 100));
  EXPECT_TRUE(eng::sdl::notificationShowing(root.get()));
  card->setVisible(false);
  EXPECT_FALSE(eng::sdl::notificationShowing(root.get()));
  card->setVisible(true);
  root->setVisible(false);
  EXPECT_FALSE(eng::sdl::notificationShowing(root.get()));
  auto panel = eng::LayerColor::create({0, 0, 0, 200}, 100, 100);
  EXPECT_TRUE(eng::sdl::notificationShowing(panel.get()));  // a node that is itself the card
}

}  // namespace
