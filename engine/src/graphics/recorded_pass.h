// A render texture pass's draws as the renderer was given them, so the pass can be drawn again.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/renderer.h"

namespace eng {

struct RecordedPass {
  struct Clip {
    int x = 0, y = 0, w = 0, h = 0;  // target pixels
  };
  struct Draw {
    std::shared_ptr<const Texture> texture;  // null: flat colour
    std::vector<Vertex> vertices;
    BlendFunc blend;
    std::optional<Clip> clip;
  };
  std::vector<Draw> draws;
};

}  // namespace eng
