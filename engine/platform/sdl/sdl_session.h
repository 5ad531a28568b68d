// What the desktop loop feeds the game, for recording a session that a headless run replays:
// each input with the frame it reached the game at.
//
// The headless runner steps one frame after every touch and key, so while a session is
// recorded the loop hands the game at most one of them per frame: the rest wait in order for
// the next frames, and a move waiting behind another move takes its place. Pause, resume and
// pictures take no frame, as in a script.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>

#include "engine/input.h"
#include "engine/math.h"

namespace eng::sdl {

struct FedInput {
  enum Kind { Touch, Back, Background, Foreground, Picture } kind = Touch;
  uint64_t frame = 0;  // frames stepped before it reached the game
  TouchPhase phase = TouchPhase::Began;
  Vec2 pixels;  // touches: drawable pixels, y down
};

struct SessionObserver {
  std::function<void(Size framePixels)> started;  // the window is open, nothing stepped yet
  std::function<void(const FedInput&)> fed;
  std::function<void(uint64_t frames)> ended;
};

class InputPacer {
 public:
  // Without an observer every input goes through at once, as a window normally does.
  explicit InputPacer(const SessionObserver* observer) : observer_(observer) {}
  void push(FedInput input, std::function<void()> deliver);
  // Delivers what may reach the game before frame `frame` is stepped.
  void deliver(uint64_t frame);

 private:
  struct Waiting {
    FedInput input;
    std::function<void()> deliver;
  };
  static bool takesFrame(const FedInput& input);
  const SessionObserver* observer_;
  std::deque<Waiting> waiting_;
};

}  // namespace eng::sdl
