// Which GL context the engine's GL objects belong to. A Renderer::init on a new context starts a new
// generation (tests and the headless driver may create several contexts in one process); an
// object made under an older generation must not delete its name, because the same number may
// now name an object of the new context.
#pragma once
#include <cstdint>

namespace eng::gl {

uint64_t contextGeneration();
void beginContextGeneration();
// True while objects made in `generation` may still be deleted.
inline bool sameContext(uint64_t generation) { return generation == contextGeneration(); }

}  // namespace eng::gl
