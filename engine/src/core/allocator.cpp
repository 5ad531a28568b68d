// glibc's allocator, left to itself, gives every thread that allocates (picture decoders, the
// software rasteriser's threads) an arena of its own, and keeps what is freed in them: after a
// few scene changes tens of megabytes of freed pictures and textures stay resident. Two arenas
// serve the few threads that allocate at all often, and free memory goes back to the system at
// every scene change and whenever a fair amount has gathered. Large blocks still come from the
// heap (not a mapping each): mapping and unmapping every picture buffer made scene changes
// twice as slow on a loaded machine.
#include <algorithm>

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

bool returnFreeMemory(bool always) {
#if defined(__GLIBC__)
  constexpr size_t kWorthTrimming = size_t{8} << 20;  // bytes freed since the last trim
  // malloc's count of free bytes keeps the pages a trim already gave back, so it is measured
  // against the least that was free since the last trim (blocks taken from the trimmed pages
  // and freed again are resident once more): counted from zero, one trim made every later
  // check pass and the heap was walked every 30 frames for nothing.
  static size_t leastFreeSinceTrim = 0;
  const size_t freeNow = mallinfo2().fordblks;
  leastFreeSinceTrim = std::min(leastFreeSinceTrim, freeNow);
  if (!always && freeNow < leastFreeSinceTrim + kWorthTrimming) return false;
  malloc_trim(0);
  leastFreeSinceTrim = mallinfo2().fordblks;
  return true;
#else
  (void)always;
  return false;
#endif
}

namespace {
// Before main: the arena cap only counts if it is set before a second thread allocates (the
// GL driver starts its threads when the context is made).
[[maybe_unused]] const bool tunedAtStart = (boundAllocatorCaching(), true);
}  // namespace

}  // namespace eng::internal
