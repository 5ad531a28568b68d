// The window shapes every player test runs at: 16:9, 19.5:9 and 20:9 phones and a 4:3 tablet.
#pragma once
#include <string>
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

// A paired-limb activity at one shape: the hands (or the other limb) at each of the four.
struct LimbShape {
  bool hands;
  WindowShape shape;
};

inline std::vector<LimbShape> LimbShapes() {
  std::vector<LimbShape> cases;
  for (bool hands : {true, false})
    for (WindowShape s : SightedShapes()) cases.push_back({hands, s});
  return cases;
}

// "Hands1080x2340", or the other limb's word ("Legs", "Feet") and the shape.
inline std::string LimbShapeName(const LimbShape& c, const char* otherLimb) {
  return std::string(c.hands ? "Hands" : otherLimb) + std::to_string(c.shape.width) + "x" +
         std::to_string(c.shape.height);
}

}  // namespace wedding
