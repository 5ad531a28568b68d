// glibc's allocator, left to itself, gives every thread that allocates (picture decoders, the
// software rasteriser's threads) an arena of its own, and keeps what is freed in them: after a
// few scene changes tens of megabytes of freed pictures and textures stay resident. Two arenas
// serve the few threads that allocate at all often, and free memory goes back to the system at
// every scene change and whenever a fair amount has gathered. Large blocks still come from the
// heap (not a mapping each): mapping and unmapping every picture buffer made scene changes
// twice as slow on a loaded machine.
#include <algorithm>
#include <atomic>
#include <thread>

#include "core/internal.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng::internal {

#if defined(__GLIBC__)
namespace {
constexpr int kLargestHeapBlock = 64 << 20;  // a 4096x4096 page is 64 MiB
}
#endif

void boundAllocatorCaching() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 2);
  // Picture and texture storage from the heap, and freed storage kept there until the trim a
  // little after a scene change: the next scene's textures reuse the pages the outgoing scene's
  // left resident instead of faulting fresh mappings in (and zeroed) during the change.
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, kLargestHeapBlock);
#endif
}

#if defined(__GLIBC__)
namespace {

// malloc's count of free bytes keeps the pages a trim already gave back, so it is measured
// against the least that was free since the last trim (blocks taken from the trimmed pages and
// freed again are resident once more): counted from zero, one trim made every later check pass
// and the heap was walked every 30 frames for nothing.
std::atomic<size_t> leastFreeSinceTrim{0};

void trimNow() {
  malloc_trim(0);
  leastFreeSinceTrim = mallinfo2().fordblks;
}

// A trim walks the heap and hands its free pages back one system call at a time (4-8 ms after a
// scene), which would make a frame late: it runs on a thread of its own, one at a time.
class Trimmer {
 public:
  ~Trimmer() {
    if (thread_.joinable()) thread_.join();
  }
  void start() {
    if (busy_) return;
    if (thread_.joinable()) thread_.join();
    busy_ = true;
    thread_ = std::thread([this] {
      trimNow();
      busy_ = false;
    });
  }

 private:
  std::thread thread_;
  std::atomic<bool> busy_{false};
};

}  // namespace
#endif

bool returnFreeMemory(bool always, bool aside) {
#if defined(__GLIBC__)
  constexpr size_t kWorthTrimming = size_t{8} << 20;  // bytes freed since the last trim
  const size_t freeNow = mallinfo2().fordblks;
  leastFreeSinceTrim = std::min(leastFreeSinceTrim.load(), freeNow);
  if (!always && freeNow < leastFreeSinceTrim + kWorthTrimming) return false;
  if (aside) {
    static Trimmer trimmer;
    trimmer.start();
  } else {
    trimNow();
  }
  return true;
#else
  (void)always;
  (void)aside;
  return false;
#endif
}

namespace {
// Before main: the arena cap only counts if it is set before a second thread allocates (the
// GL driver starts its threads when the context is made).
[[maybe_unused]] const bool kTunedAtStart = (boundAllocatorCaching(), true);
}  // namespace

}  // namespace eng::internal
