// glibc's allocator, left to itself, raises its mmap threshold each time a large block is
// freed, so later pictures and textures come from the heap and stay there when freed; and it
// gives every thread that allocates (picture decoders, the software rasteriser) an arena of
// its own that keeps freed memory. A scene change then leaves tens of megabytes resident that
// nothing uses. A fixed threshold keeps every large block in its own mapping, returned on free;
// two arenas are plenty for the few threads that allocate at all often.
#include "core/internal.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng::internal {

void boundAllocatorCaching() {
#if defined(__GLIBC__)
  constexpr int kLargeBlock = 256 * 1024;  // bytes; a 256x256 RGBA picture
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_ARENA_MAX, 2);
#endif
}

namespace {
// Before main: the arena cap only counts if it is set before a second thread allocates (the
// GL driver starts its threads when the context is made).
[[maybe_unused]] const bool tunedAtStart = (boundAllocatorCaching(), true);
}  // namespace

}  // namespace eng::internal
