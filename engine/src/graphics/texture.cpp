// Pictures in memory (Image) and on the GPU (Texture, premultiplied alpha).
#include "engine/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "graphics/gl_context.h"
#include "graphics/picture_decode.h"
#include "graphics/stb.h"

namespace eng {

Color4B Image::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

Image Image::decode(const std::vector<unsigned char>& bytes) {
  Image image;
  if (bytes.empty()) return image;
  if (!picture::decode(bytes.data(), bytes.size(), image.width, image.height, image.pixels))
    return Image{};
  return image;
}

bool Image::savePng(const std::string& path, bool withAlpha) const {
  if (empty()) return false;
  if (withAlpha)
    return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) {
    for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = pixels[i * 4 + c];
  }
  return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

namespace {

TextureMemory textureMemory;

// Straight alpha to premultiplied, rounded to nearest.
std::vector<uint8_t> premultiplied(const Image& image) {
  std::vector<uint8_t> out = image.pixels;
  for (size_t i = 0; i + 3 < out.size(); i += 4) {
    unsigned a = out[i + 3];
    for (int c = 0; c < 3; ++c) out[i + c] = static_cast<uint8_t>((out[i + c] * a + 127) / 255);
  }
  return out;
}

}  // namespace

std::shared_ptr<Texture> Texture::fromImage(const Image& image, float contentScale) {
  if (image.empty() || image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4)
    return nullptr;
  std::shared_ptr<Texture> t(new Texture());
  t->pixelWidth_ = image.width;
  t->pixelHeight_ = image.height;
  t->contentScale_ = contentScale > 0 ? contentScale : 1.0f;
  t->glGeneration_ = gl::contextGeneration();
  std::vector<uint8_t> pixels = premultiplied(image);
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Clamp to edge: texture rectangles that reach past a picture stretch its edge pixels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  t->glName_ = name;
  t->countBytes();
  return t;
}

TextureMemory Texture::memory() {
  return textureMemory;
}

void Texture::resetPeakMemory() {
  textureMemory.peak = textureMemory.live;
}

void Texture::countBytes() {
  bytes_ = static_cast<size_t>(pixelWidth_) * pixelHeight_ * 4;
  textureMemory.live += bytes_;
  textureMemory.peak = std::max(textureMemory.peak, textureMemory.live);
}

Texture::~Texture() {
  textureMemory.live -= bytes_;
  if (glName_ != 0 && gl::sameContext(glGeneration_)) {
    GLuint name = glName_;
    gl::flushIfUsing(name);  // a batch still waiting to sample it draws first
    glDeleteTextures(1, &name);
  }
}

}  // namespace eng
