// Packing rectangles into one page as small as can be found: a skyline packer (each rectangle,
// tallest first, goes where its top ends lowest) tried over the page widths worth trying,
// keeping the page of least area.
#pragma once
#include <vector>

namespace eng::packing {

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Packed {
  int width = 0, height = 0;
  std::vector<Box> boxes;  // in the order of the sizes asked for; empty sizes stay at (0, 0)
};

// Every size gets a box, none overlapping, the page no wider or taller than `maxSide`; false
// (and `out` untouched) when they cannot fit so.
bool pack(const std::vector<Box>& sizes, int maxSide, Packed& out);

}  // namespace eng::packing
