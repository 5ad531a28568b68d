// The mouse as the game's single touch (id 0). A touch begins on a left-button press, moves
// with the pointer and ends on the release; going to the background cancels it.
//
// SDL keeps its own record of the buttons, and that record can go stale: a release made while
// the window was minimised never reaches SDL, so after the restore SDL still thinks the left
// button is held, reports every motion with it held, and drops the next press as "no change".
// The translation below does not trust that record alone:
// - a press always starts a touch (a stale one still in progress is cancelled first);
// - motion with the left button held and no touch in progress starts one, but only when the
//   button is really held (asked of the pointer itself), so hovering after a restore does not;
// - a release without a touch is ignored, except the one release SDL lets through of a click
//   whose press it dropped because its record was stale: that click is a tap where it ended.
#pragma once
#include <functional>

#include "engine/input.h"
#include "engine/math.h"

union SDL_Event;

namespace eng::sdl {

class MouseTouch {
 public:
  struct Hooks {
    std::function<Vec2(int x, int y)> toPixels;  // window units to drawable pixels
    std::function<bool()> leftButtonHeld;        // the pointer's real state, not SDL's record
    std::function<void(TouchPhase, Vec2 pixels)> touch;
  };
  explicit MouseTouch(Hooks hooks);

  // Mouse button and motion events; any other event is left alone.
  void handle(const SDL_Event& event);
  // The window went to the background: a touch in progress is cancelled where it was.
  void cancel();
  bool touching() const { return touching_; }

 private:
  void begin(Vec2 pixels);
  void send(TouchPhase phase, Vec2 pixels);
  void onPress(int x, int y);
  void onMotion(unsigned buttons, int x, int y);
  void onRelease(int x, int y);

  Hooks hooks_;
  bool touching_ = false;
  // SDL reported the left button held while it was not: its next press will be dropped.
  bool sdlRecordStale_ = false;
  Vec2 last_;
};

}  // namespace eng::sdl
