#include "sdl/sdl_mouse_touch.h"

#include <SDL.h>

namespace eng::sdl {

MouseTouch::MouseTouch(Hooks hooks) : hooks_(std::move(hooks)) {}

void MouseTouch::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) onPress(e.button.x, e.button.y);
      break;
    case SDL_MOUSEMOTION:
      onMotion(e.motion.state, e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) onRelease(e.button.x, e.button.y);
      break;
    default:
      break;
  }
}

void MouseTouch::cancel() {
  if (!touching_) return;
  touching_ = false;
  send(TouchPhase::Cancelled, last_);
}

void MouseTouch::begin(Vec2 pixels) {
  cancel();  // a press never lands on top of a touch that lost its release
  touching_ = true;
  sdlRecordStale_ = false;
  send(TouchPhase::Began, pixels);
}

void MouseTouch::send(TouchPhase phase, Vec2 pixels) {
  last_ = pixels;
  if (hooks_.touch) hooks_.touch(phase, pixels);
}

void MouseTouch::onPress(int x, int y) {
  begin(hooks_.toPixels(x, y));
}

void MouseTouch::onMotion(unsigned buttons, int x, int y) {
  const Vec2 pixels = hooks_.toPixels(x, y);
  if (touching_) return send(TouchPhase::Moved, pixels);
  if ((buttons & SDL_BUTTON_LMASK) == 0) {
    sdlRecordStale_ = false;
    return;
  }
  if (hooks_.leftButtonHeld && !hooks_.leftButtonHeld()) {
    sdlRecordStale_ = true;  // hovering with a release SDL never saw
    return;
  }
  begin(pixels);  // held, but its press did not reach us: the touch starts here
}

void MouseTouch::onRelease(int x, int y) {
  const Vec2 pixels = hooks_.toPixels(x, y);
  if (touching_) {
    touching_ = false;
    return send(TouchPhase::Ended, pixels);
  }
  if (!sdlRecordStale_) return;
  // SDL dropped this click's press; the release puts its record right again.
  begin(pixels);
  touching_ = false;
  send(TouchPhase::Ended, pixels);
}

}  // namespace eng::sdl
