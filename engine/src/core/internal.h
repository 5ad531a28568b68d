// Engine-private services shared by the core files (not part of the public headers).
#pragma once
#include <cstdint>

namespace eng {

class Platform;

namespace internal {

class ActionManager;
class Scheduler;

// The per-process action manager and scheduler. They live for the whole process (never
// destroyed), so nodes released during shutdown can still unregister safely.
ActionManager& actionManager();
Scheduler& scheduler();

// Number of the frame being run (or the last one run, between frames). Work added during
// frame N is first stepped in frame N + 1.
uint64_t currentFrame();

// Where the default log sink writes when no sink is installed.
void setLogPlatform(Platform* platform);

// Caps the allocator's per-thread arenas. Runs before main, and again when the director is
// first asked for.
void boundAllocatorCaching();
// Hands memory the allocator holds free back to the system: always, or when enough gathered;
// `aside`: on a thread of its own (the call returns at once). True when it trims.
bool returnFreeMemory(bool always, bool aside = false);

// Tolerance for comparing elapsed times against durations (seconds).
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace internal
}  // namespace eng
