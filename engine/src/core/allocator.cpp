// glibc's allocator, left to itself, gives every thread that allocates (picture decoders, the
// software rasteriser's threads) an arena of its own, and keeps what is freed in them: after a
// few scene changes tens of megabytes of freed pictures and textures stay resident. Two arenas
// serve the few threads that allocate at all often, and free memory goes back to the system at
// every scene change and whenever a fair amount has gathered. Large blocks still come from the
// heap (not a mapping each): mapping and unmapping every picture buffer made scene changes
// twice as slow on a loaded machine.
#include "core/internal.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng::internal {

void boundAllocatorCaching() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 2);
#endif
}

void returnFreeMemory(bool always) {
#if defined(__GLIBC__)
  constexpr size_t kWorthTrimming = size_t{8} << 20;  // bytes held free
  if (always || mallinfo2().fordblks > kWorthTrimming) malloc_trim(0);
#else
  (void)always;
#endif
}

namespace {
// Before main: the arena cap only counts if it is set before a second thread allocates (the
// GL driver starts its threads when the context is made).
[[maybe_unused]] const bool tunedAtStart = (boundAllocatorCaching(), true);
}  // namespace

}  // namespace eng::internal
