// Which GL context the engine's GL objects belong to. Renderer::init on a new context starts a
// new generation (a desktop window may be recreated; the headless backend keeps one context
// and is recognised as the same); an object made under an older generation must not delete its
// name, because the same number may now name an object of the new context.
#pragma once
#include <cstdint>

namespace eng::gl {

uint64_t contextGeneration();
void beginContextGeneration();  // needs the context current; a no-op when it is the same one
// Draws the pending batch first when it samples `texture` (called before the name is deleted).
void flushIfUsing(unsigned texture);
// True while objects made in `generation` may still be deleted.
inline bool sameContext(uint64_t generation) {
  return generation == contextGeneration();
}

}  // namespace eng::gl
