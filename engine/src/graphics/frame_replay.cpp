// Drawing a frame dump with our renderer: the same draws, blend functions, scissors and flushes
// as the live frame (so its batching groups them as it did live).
#include <algorithm>

#include "engine/frame_dump.h"

namespace eng {
namespace {

// Our textures take straight alpha and premultiply with (c * a + 127) / 255; this picks the
// straight value that gives back exactly the dumped premultiplied one.
uint8_t straight(unsigned premultiplied, unsigned a) {
  if (a == 0) return 0;
  const unsigned guess = std::min(255u, (premultiplied * 255u + a / 2) / a);
  for (unsigned c : {guess, guess - 1, guess + 1})
    if (c <= 255 && (c * a + 127) / 255 == premultiplied) return static_cast<uint8_t>(c);
  return static_cast<uint8_t>(guess);
}

TexturePtr textureOf(const DumpPicture& p) {
  Image image;
  image.width = p.width;
  image.height = p.height;
  image.pixels = p.pixels;
  for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    const unsigned a = image.pixels[i + 3];
    if (a == 255) continue;
    for (size_t c = 0; c < 3; ++c) image.pixels[i + c] = straight(image.pixels[i + c], a);
  }
  return Texture::fromImage(image);
}

// The scissor in design units, half a pixel inside each edge, so that the renderer's rounding
// out to whole pixels lands on the dumped edges exactly.
Rect designRect(const PixelBox& box, const FrameDump& dump) {
  const float kx = dump.design.width / static_cast<float>(dump.pixelWidth);
  const float ky = dump.design.height / static_cast<float>(dump.pixelHeight);
  const float x0 = (box.x + 0.5f) * kx, y0 = (box.y + 0.5f) * ky;
  return {x0, y0, (box.x + box.w - 0.5f) * kx - x0, (box.y + box.h - 0.5f) * ky - y0};
}

}  // namespace

DumpReplay::DumpReplay(const FrameDump& dump) : dump_(dump) {
  for (const DumpPicture& p : dump.pictures) textures_.push_back(textureOf(p));
}

void DumpReplay::draw(Renderer& renderer) const {
  const FrameDump& d = dump_;
  renderer.beginFrame(d.design,
                      {static_cast<float>(d.pixelWidth), static_cast<float>(d.pixelHeight)});
  const DumpDraw* previous = nullptr;
  for (const DumpDraw& draw : d.draws) {
    if (draw.clipped && (draw.clip.w == 0 || draw.clip.h == 0)) continue;  // shows nothing
    if (!previous || !sameScissor(*previous, draw)) {
      if (previous && previous->clipped) renderer.popClip();
      if (draw.clipped) renderer.pushClip(designRect(draw.clip, d));
    } else if (previous->flushGroup != draw.flushGroup) {
      renderer.flush();  // the live frame flushed here
    }
    const Texture* texture = draw.picture >= 0 ? textures_[size_t(draw.picture)].get() : nullptr;
    renderer.drawTriangles(texture, &d.vertices[draw.first], static_cast<int>(draw.count),
                           draw.blend);
    previous = &draw;
  }
  if (previous && previous->clipped) renderer.popClip();
  renderer.endFrame();
}

}  // namespace eng
