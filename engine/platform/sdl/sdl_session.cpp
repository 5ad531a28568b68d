/*
 * Queues inputs while a session is observed and hands them out in order, reporting each just
 * before its callback runs.
 */
#include "sdl/sdl_session.h"

namespace eng::sdl {

bool InputPacer::takesFrame(const FedInput& input) {
  return input.kind == FedInput::Touch || input.kind == FedInput::Back;
}

void InputPacer::push(FedInput input, std::function<void()> deliver) {
  if (!observer_ || !observer_->fed) return deliver();
  const bool isMove = input.kind == FedInput::Touch && input.phase == TouchPhase::Moved;
  if (isMove && !waiting_.empty()) {
    Waiting& last = waiting_.back();
    if (last.input.kind == FedInput::Touch && last.input.phase == TouchPhase::Moved) {
      last = {input, std::move(deliver)};
      return;
    }
  }
  waiting_.push_back({input, std::move(deliver)});
}

void InputPacer::deliver(uint64_t frame) {
  while (!waiting_.empty()) {
    // Taken off the queue first: a callback that pushes another move could otherwise overwrite the
    // entry being run.
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    next.input.frame = frame;
    observer_->fed(next.input);
    next.deliver();
    // With Foreground, Touch, Touch waiting, one call delivers the first two and keeps the last.
    if (takesFrame(next.input)) return;
  }
}

}  // namespace eng::sdl
