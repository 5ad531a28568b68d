// The quads of a frame waiting to be drawn, as batches that share a texture, blend function,
// shader and scissor rectangle. A quad joins the last batch with its key when no quad queued after
// that batch overlaps it: quads that share no pixel give the same picture in either order, so
// pictures of one atlas page drawn between others (a strip's thumbnails and their badges) still
// share a draw call.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/math.h"
#include "engine/renderer.h"
#include "engine/sprite.h"

namespace eng {

enum class Shader { Textured, Flat };

// The scissor rectangle a batch is drawn with (target pixels, y up), if any.
struct Scissor {
  bool on = false;
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Scissor&) const = default;
};

struct BatchKey {
  Shader shader = Shader::Flat;
  unsigned texture = 0;  // 0 for flat colour
  BlendFunc blend;
  Scissor scissor;
  bool operator==(const BatchKey&) const = default;
};

class BatchQueue {
 public:
  struct Batch {
    BatchKey key;
    std::vector<Vertex> vertices;
    std::vector<Rect> quads;  // bounds of each quad added, for the overlap test
    Rect bounds;              // all of them
  };

  // Queues `count` vertices (whole triangles) with bounds `area`, in a batch with `key`.
  void add(const BatchKey& key, const Vertex* vertices, int count, const Rect& area);
  bool empty() const { return used_ == 0; }
  bool uses(unsigned texture) const;
  // The batches in drawing order; clear() empties the queue, keeping the buffers.
  const Batch* begin() const { return batches_.data(); }
  const Batch* end() const { return batches_.data() + used_; }
  void clear();

 private:
  std::vector<Batch> batches_;  // the first used_ are queued
  size_t used_ = 0;
  Batch& open(const BatchKey& key);
};

}  // namespace eng
