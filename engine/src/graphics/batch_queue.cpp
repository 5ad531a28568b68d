#include "graphics/batch_queue.h"

namespace eng {
namespace {

// How many batches back a quad may go to find its own: bounds the cost per quad.
constexpr size_t kLookBack = 24;

// Bounds that touch count as overlapping: a pixel on the shared edge may belong to both.
bool touch(const Rect& a, const Rect& b) {
  return a.getMinX() <= b.getMaxX() && b.getMinX() <= a.getMaxX() && a.getMinY() <= b.getMaxY() &&
         b.getMinY() <= a.getMaxY();
}

bool overlapsAny(const BatchQueue::Batch& batch, const Rect& area) {
  if (!touch(batch.bounds, area)) return false;
  for (const Rect& quad : batch.quads)
    if (touch(quad, area)) return true;
  return false;
}

}  // namespace

void BatchQueue::add(const BatchKey& key, const Vertex* vertices, int count, const Rect& area) {
  Batch* target = nullptr;
  for (size_t back = 0; back < used_ && back < kLookBack; ++back) {
    Batch& batch = batches_[used_ - 1 - back];
    if (batch.key == key) {
      target = &batch;
      break;
    }
    if (overlapsAny(batch, area)) break;  // drawn after that one, so after everything between
  }
  if (!target) target = &open(key);
  target->vertices.insert(target->vertices.end(), vertices, vertices + count);
  target->bounds = target->quads.empty() ? area : target->bounds.unionWithRect(area);
  target->quads.push_back(area);
}

bool BatchQueue::uses(unsigned texture) const {
  for (const Batch& batch : *this)
    if (batch.key.texture == texture) return true;
  return false;
}

void BatchQueue::clear() {
  for (size_t i = 0; i < used_; ++i) {
    batches_[i].vertices.clear();
    batches_[i].quads.clear();
  }
  used_ = 0;
}

BatchQueue::Batch& BatchQueue::open(const BatchKey& key) {
  if (used_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[used_++];
  batch.key = key;
  return batch;
}

}  // namespace eng
