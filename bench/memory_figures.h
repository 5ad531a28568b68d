// Where the process's memory is: the kernel's view (resident set, its peak, anonymous against
// file-backed pages) and the allocator's (bytes in use, bytes held free, how many arenas),
// so a figure can be split into the game's heap, the GL driver's own buffers and the mapped
// libraries.
#pragma once
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace wedding::bench {

struct MemoryFigures {
  double rss = 0, peak = 0;  // VmRSS, VmHWM (since the last reset)
  double anonymous = 0;      // anonymous resident pages (heap, mmapped buffers, stacks)
  double heapUsed = 0;       // malloc: in use, mmapped chunks included
  double heapFree = 0;       // malloc: free but kept by the arenas
  int arenas = 0;            // malloc arenas (one per thread that allocated, up to the cap)
  double other() const {     // anonymous pages outside malloc's view: the GL driver's
    return anonymous - heapUsed - heapFree;  // own mappings, thread stacks
  }
  double files() const { return rss - anonymous; }  // libraries and mapped files
};

namespace detail {

constexpr double kMiB = 1024.0 * 1024.0;

// "Name:   1234 kB" lines of a /proc file, in MiB.
inline double procField(const char* file, const std::string& name) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(name, 0) == 0) return std::stod(line.substr(name.size())) / 1024.0;
  return 0;
}

// Arenas as the allocator reports them: one <heap nr="..."> element per arena.
inline int countArenas() {
  char* text = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&text, &size);
  if (!out) return 0;
  malloc_info(0, out);
  std::fclose(out);
  int n = 0;
  for (const char* p = text; (p = std::strstr(p, "<heap nr=")) != nullptr; ++p) ++n;
  std::free(text);
  return n;
}

}  // namespace detail

inline MemoryFigures memoryNow() {
  MemoryFigures m;
  m.rss = detail::procField("/proc/self/status", "VmRSS:");
  m.peak = detail::procField("/proc/self/status", "VmHWM:");
  m.anonymous = detail::procField("/proc/self/smaps_rollup", "Anonymous:");
  const struct mallinfo2 info = mallinfo2();
  m.heapUsed = double(info.uordblks + info.hblkhd) / detail::kMiB;
  m.heapFree = double(info.fordblks) / detail::kMiB;
  m.arenas = detail::countArenas();
  return m;
}

// The peak starts again from what is resident now.
inline void resetPeakRss() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace wedding::bench
