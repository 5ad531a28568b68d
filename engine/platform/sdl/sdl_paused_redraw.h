// While the main loop is paused its frames draw nothing, but the desktop still needs a
// picture in the window: another window moved away uncovers it, a resize or a restore gives
// it a new, empty drawable, and a host card on the notification node (an interstitial pauses
// the game behind it) still answers the player. This decides, once a frame after the
// director's step, whether the backend draws the current picture itself.
#pragma once

struct SDL_WindowEvent;

namespace eng {
class Node;
}

namespace eng::sdl {

class PausedRedraw {
 public:
  // Uncovered, resized, shown, restored: the window's picture is gone.
  void onWindowEvent(const SDL_WindowEvent& event);
  // True when the picture is to be drawn now: the loop is paused (its step drew nothing),
  // the window can be seen, and it lost its picture or the notification node shows something.
  bool due(bool loopPaused, bool windowVisible, bool notificationShowing);

 private:
  bool pictureLost_ = true;
};

// The notification node is there, visible, and has content or a visible child.
bool notificationShowing(const Node* notification);

}  // namespace eng::sdl
