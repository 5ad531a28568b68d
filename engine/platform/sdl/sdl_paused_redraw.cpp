/*
 * Window events mark the picture as lost, and the per-frame check uses up that mark to decide
 * whether a paused game is drawn again.
 */
#include "sdl/sdl_paused_redraw.h"

#include <SDL.h>

#include <algorithm>

#include "engine/node.h"

namespace eng::sdl {

void PausedRedraw::onWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      pictureLost_ = true;
      break;
    default:
      break;
  }
}

bool PausedRedraw::due(bool loopPaused, bool windowVisible, bool notificationShowing) {
  if (!windowVisible) return false;  // remembered until the window is back
  if (!loopPaused) {
    pictureLost_ = false;  // the step has drawn a whole new frame
    return false;
  }
  const bool draw = pictureLost_ || notificationShowing;
  // Cleared whichever reason asked for the draw, since one draw answers both; several events
  // between two checks cost a single redraw.
  pictureLost_ = false;
  return draw;
}

bool notificationShowing(const Node* notification) {
  if (!notification || !notification->isVisible()) return false;
  const Size size = notification->getContentSize();
  // A size with a zero side, such as 0 by 40, leaves the answer to the direct children.
  if (size.width > 0 && size.height > 0) return true;
  const auto& children = notification->getChildren();
  return std::any_of(children.begin(), children.end(),
                     [](const auto& child) { return child->isVisible(); });
}

}  // namespace eng::sdl
