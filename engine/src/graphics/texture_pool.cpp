#include "graphics/texture_pool.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

#include "graphics/gl_context.h"
#include "graphics/gl_texture.h"

namespace eng::gl {

namespace {

struct Pooled {
  unsigned name;
  int width, height;
  uint64_t frame, generation;
  size_t bytes() const { return static_cast<size_t>(width) * height * 4; }
};

// More than a scene's worth of pictures is deleted at once: the pool bridges one change.
constexpr size_t kMostPooled = size_t{128} << 20;

std::vector<Pooled>& pool() {
  static std::vector<Pooled> entries;  // main thread only, like every GL call
  return entries;
}

void deleteIfCurrent(const Pooled& p) {
  if (!sameContext(p.generation)) return;  // the name may belong to a new context's object
  GLuint name = p.name;
  glDeleteTextures(1, &name);
}

// No storage of the size asked for: pooled storage of other sizes, largest first, is deleted
// until as much is free, so that the allocator hands its resident pages out again rather than
// growing the heap with fresh ones.
void makeRoomFor(size_t bytes) {
  std::vector<Pooled>& entries = pool();
  std::sort(entries.begin(), entries.end(),
            [](const Pooled& a, const Pooled& b) { return a.bytes() < b.bytes(); });
  size_t freed = 0;
  while (freed < bytes && !entries.empty()) {
    freed += entries.back().bytes();
    deleteIfCurrent(entries.back());
    entries.pop_back();
  }
}

}  // namespace

unsigned pictureTexture(int width, int height, const uint8_t* pixels) {
  std::vector<Pooled>& entries = pool();
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->width != width || it->height != height || !sameContext(it->generation)) continue;
    const unsigned name = it->name;
    entries.erase(it);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (pixels)
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
  }
  makeRoomFor(static_cast<size_t>(width) * height * 4);
  return newTexture(width, height, pixels);
}

void keepForReuse(unsigned name, int width, int height, uint64_t frame) {
  Pooled p{name, width, height, frame, contextGeneration()};
  size_t total = p.bytes();
  for (const Pooled& e : pool()) total += e.bytes();
  if (total > kMostPooled) {
    deleteIfCurrent(p);
    return;
  }
  pool().push_back(p);
}

void releasePooled(uint64_t frame, uint64_t frames) {
  std::vector<Pooled>& entries = pool();
  std::erase_if(entries, [&](const Pooled& p) {
    const bool old =
        frames == 0 || p.frame + frames <= frame || p.frame > frame || !sameContext(p.generation);
    if (old) deleteIfCurrent(p);
    return old;
  });
}

size_t pooledBytes() {
  size_t total = 0;
  for (const Pooled& e : pool()) total += e.bytes();
  return total;
}

}  // namespace eng::gl
