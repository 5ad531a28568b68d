// The director's private state, shared by the director's source files.
#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "core/null_platform.h"
#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/store.h"

namespace eng {

struct Director::Impl {
  std::shared_ptr<Scene> running;
  std::shared_ptr<Scene> next;  // replaces `running` at the start of the next frame
  double nextFadeSeconds = 0;
  // A fade through black: the scenes swap at its midpoint.
  struct Fade {
    bool active = false;
    bool swapped = false;
    double duration = 0, elapsed = 0;
    std::shared_ptr<Scene> incoming;
  } fade;
  std::shared_ptr<Node> notification;

  Platform* platform = nullptr;
  internal::NoPlatform none;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<KeyValueStore> store;
  KeyValueStore::Observer storeObserver;     // given to every store opened
  AudioEngine::TraceObserver audioObserver;  // given to every platform's audio

  std::mutex taskMutex;
  std::vector<std::function<void()>> tasks;

  // The frame at which the memory a scene change freed goes back to the system: a few frames
  // after the new scene's first, so the trim and the faults it causes are not on the change's.
  uint64_t trimAt = 0;

  bool designSet = false;
  Size design;
};

}  // namespace eng
