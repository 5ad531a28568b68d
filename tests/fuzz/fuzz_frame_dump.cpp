// libFuzzer target: the frame dump reader on any bytes. What it accepts must be consistent: every
// draw's picture and vertex range inside the dump, every picture's pixels of its size.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/frame_dump.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::FrameDump dump;
  std::string error;
  if (!eng::parseFrameDump(std::vector<uint8_t>(data, data + size), dump, error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  for (const eng::DumpPicture& p : dump.pictures)
    if (p.pixels.size() != size_t(p.width) * size_t(p.height) * 4) __builtin_trap();
  for (const eng::DumpDraw& d : dump.draws) {
    if (d.picture >= int(dump.pictures.size()) || d.picture < -1) __builtin_trap();
    if (size_t(d.first) + d.count > dump.vertices.size()) __builtin_trap();
  }
  return 0;
}
