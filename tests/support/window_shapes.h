// The window shapes every player test runs at: 16:9, 19.5:9 and 20:9 phones and a 4:3 tablet.
#pragma once
#include <vector>

namespace wedding {

struct WindowShape {
  int width, height;
};

inline const std::vector<WindowShape>& SightedShapes() {
  static const std::vector<WindowShape> shapes{
      {640, 1136}, {1080, 2340}, {1440, 3200}, {1536, 2048}};
  return shapes;
}

}  // namespace wedding
