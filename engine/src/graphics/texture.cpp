// Pictures in memory (Image) and on the GPU (Texture, premultiplied alpha).
#include "engine/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"
#include "graphics/gl_context.h"
#include "graphics/gl_texture.h"
#include "graphics/picture_decode.h"
#include "graphics/picture_decoding.h"
#include "graphics/picture_stored.h"
#include "graphics/stb.h"
#include "graphics/texture_pool.h"

namespace eng {

Image Image::decode(const std::vector<unsigned char>& bytes) {
  Image image;
  if (bytes.empty()) return image;
  if (!picture::decode(bytes.data(), bytes.size(), image.width, image.height, image.pixels))
    return Image{};
  return image;
}

namespace {

void appendTo(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<unsigned char>*>(context);
  const auto* bytes = static_cast<const unsigned char*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

// Encoded in memory and written through a temporary file: a full disk or a FIFO in the file's
// place fails with a line instead of leaving an empty picture or blocking the game.
bool Image::savePng(const std::string& path, bool withAlpha) const {
  if (empty()) return false;
  std::vector<unsigned char> png;
  int encoded = 0;
  if (withAlpha) {
    encoded = stbi_write_png_to_func(appendTo, &png, width, height, 4, pixels.data(), width * 4);
  } else {
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) {
      for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = pixels[i * 4 + c];
    }
    encoded = stbi_write_png_to_func(appendTo, &png, width, height, 3, rgb.data(), width * 3);
  }
  std::string why = "could not encode it";
  if (encoded != 0 && writeFileAtomically(path, png.data(), png.size(), why)) return true;
  log("could not write %s: %s", path.c_str(), why.c_str());
  return false;
}

bool Image::readSize(const std::vector<unsigned char>& bytes, int& width, int& height) {
  return picture::readSize(bytes.data(), bytes.size(), width, height);
}

unsigned gl::newTexture(int width, int height, const uint8_t* pixels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Clamp to edge: texture rectangles that reach past a picture stretch its edge pixels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return name;
}

namespace {

TextureMemory textureMemory;

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// A PNG or JPEG decodes on a worker; a stored picture, whose strips decompress faster than a
// worker could be handed them, waits as it was read and uploads strip by strip.
struct Texture::Pending {
  std::shared_ptr<decoding::Job> job;
  std::string fileName;  // the file the bytes came from, for the line when they do not decode
  std::vector<unsigned char> stored;
};

std::shared_ptr<Texture> Texture::fromImage(const Image& image, float contentScale) {
  if (image.empty() || image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4)
    return nullptr;
  std::shared_ptr<Texture> t(new Texture());
  t->pixelWidth_ = image.width;
  t->pixelHeight_ = image.height;
  t->contentScale_ = contentScale > 0 ? contentScale : 1.0f;
  t->glGeneration_ = gl::contextGeneration();
  auto pixels = std::make_shared<std::vector<uint8_t>>(image.pixels);
  t->opaque_ = decoding::premultiply(*pixels);
  t->glName_ = gl::pictureTexture(image.width, image.height, pixels->data());
  t->kept_ = std::move(pixels);
  t->countBytes();
  return t;
}

uint64_t Texture::liveGeneration() {
  return gl::contextGeneration();
}

// The GL context the texture's name belonged to went: a picture the cache made is read from
// its file again (on the way through upload), one made from pixels gets them back, and a
// render texture's is made again by its render texture. Anything else comes back transparent.
bool Texture::renew() const {
  textureMemory.live -= bytes_;
  bytes_ = 0;
  glName_ = 0;
  if (!sourcePath_.empty()) {
    unloaded_ = true;
    return false;
  }
  glGeneration_ = gl::contextGeneration();
  if (kept_) {
    glName_ = gl::newTexture(pixelWidth_, pixelHeight_, kept_->data());
  } else {
    uploadUnreadable(path_.empty() ? "a picture the GL context took" : path_);
  }
  countBytes();
  return true;
}

std::shared_ptr<Texture> Texture::decodeLater(std::vector<unsigned char> bytes, int width,
                                              int height, float contentScale,
                                              const std::string& sourcePath,
                                              const std::string& fileName, int eighths) {
  std::shared_ptr<Texture> t(new Texture());
  t->eighths_ = eighths >= 1 && eighths < 8 ? eighths : 8;
  t->pixelWidth_ = width * t->eighths_ / 8;
  t->pixelHeight_ = height * t->eighths_ / 8;
  t->contentScale_ = (contentScale > 0 ? contentScale : 1.0f) * static_cast<float>(t->eighths_) / 8;
  t->sourcePath_ = sourcePath;
  t->sourceName_ = fileName;
  t->startDecode(std::move(bytes));
  return t;
}

void Texture::startDecode(std::vector<unsigned char> bytes) const {
  const size_t pixelBytes = static_cast<size_t>(pixelWidth_) * pixelHeight_ * 4;
#ifndef __EMSCRIPTEN__  // the browser build reads no stored pictures
  if (picture::stored::isStored(bytes.data(), bytes.size())) {
    pending_ = std::make_shared<Pending>(Pending{nullptr, sourceName_, std::move(bytes)});
    return;
  }
#endif
  pending_ = std::make_shared<Pending>(
      Pending{decoding::submit(std::move(bytes), pixelBytes, eighths_), sourceName_, {}});
}

// The file is read again as it was the first time. One that no longer reads, or reads as a
// picture of another size, shows as transparent pixels of the size it had, with one log line.
void Texture::loadAgain() const {
  unloaded_ = false;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  std::optional<std::vector<unsigned char>> bytes =
      director().getFileSystem().readBytes(sourcePath_);
  PictureLoadTimes& times = director().getTextureCache().loadTimes_;
  times.read += secondsSince(start);
  ++times.pictures;
  int width = 0, height = 0;
  if (bytes && decoding::readSize(*bytes, width, height) && width * eighths_ / 8 == pixelWidth_ &&
      height * eighths_ / 8 == pixelHeight_) {
    startDecode(std::move(*bytes));
    return;
  }
  pending_ = std::make_shared<Pending>(Pending{nullptr, sourceName_, {}});  // uploads unreadable
}

// Only a picture the cache made can be loaded again; render textures and pictures made from
// pixels keep their storage.
size_t Texture::unload() {
  leaving_ = false;
  if (sourcePath_.empty() || unloaded_) return 0;
  pending_.reset();  // a decode in flight gives its result up
  deleteName();
  glName_ = 0;
  const size_t given = bytes_;
  textureMemory.live -= bytes_;
  bytes_ = 0;
  unloaded_ = true;
  return given;
}

// One strip at a time through a buffer kept for the next picture; false (nothing uploaded past
// the strips before) when a strip does not decompress.
bool Texture::uploadStored(const std::vector<unsigned char>& bytes, double& decodeSeconds) const {
#ifdef __EMSCRIPTEN__  // never reached: such a texture is never made there
  (void)bytes;
  (void)decodeSeconds;
  return false;
#else
  picture::stored::Reader reader;
  if (!reader.open(bytes.data(), bytes.size()) || reader.width() != pixelWidth_ ||
      reader.height() != pixelHeight_)
    return false;
  static std::vector<uint8_t> strip;  // the main thread's alone
  strip.resize(static_cast<size_t>(reader.stripRows()) * pixelWidth_ * 4);
  glName_ = gl::pictureTexture(pixelWidth_, pixelHeight_, nullptr);
  for (int s = 0; s < reader.strips(); ++s) {
    const auto start = std::chrono::steady_clock::now();
    const bool whole = reader.decodeStrip(s, strip.data());
    decodeSeconds += secondsSince(start);
    if (!whole) return false;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, s * reader.stripRows(), pixelWidth_, reader.rowsOf(s),
                    GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
  }
  opaque_ = reader.opaque();
  return true;
#endif
}

// The header promised a size; a body that does not decode to it shows as transparent pixels
// of that size, with one log line.
void Texture::upload() const {
  if (!pending_ && !unloaded_ && renew()) return;
  director().getTextureCache().makeRoom();
  if (unloaded_) loadAgain();
  if (pending_->job && !pending_->job->ready()) return;  // the browser decodes it still
  std::shared_ptr<Pending> pending = std::move(pending_);
  pending_.reset();
  glGeneration_ = gl::contextGeneration();
  if (!pending->job) {
    const auto start = std::chrono::steady_clock::now();
    double decoded = 0;
    const bool whole = uploadStored(pending->stored, decoded);
    if (!whole) uploadUnreadable(pending->fileName);
    countBytes();
    PictureLoadTimes& times = director().getTextureCache().loadTimes_;
    times.decode += decoded;
    times.decodedHere += decoded;
    times.upload += secondsSince(start) - decoded;
    return;
  }
#ifdef __EMSCRIPTEN__
  // The browser's bitmap goes straight into the texture: no pixels pass through the wasm.
  const auto start = std::chrono::steady_clock::now();
  glName_ = gl::pictureTexture(pixelWidth_, pixelHeight_, nullptr);
  bool opaque = false;
  if (pending->job->intoTexture(glName_, pixelWidth_, pixelHeight_, opaque))
    opaque_ = opaque;
  else
    uploadUnreadable(pending->fileName);
  countBytes();
  director().getTextureCache().loadTimes_.upload += secondsSince(start);
#else
  double waited = 0;
  decoding::Decoded d = pending->job->take(waited);
  const auto start = std::chrono::steady_clock::now();
  if (d.width != pixelWidth_ || d.height != pixelHeight_) {
    log("picture unreadable: %s", pending->fileName.c_str());
    d.pixels.assign(static_cast<size_t>(pixelWidth_) * pixelHeight_ * 4, 0);
    d.opaque = false;
  }
  opaque_ = d.opaque;
  glName_ = gl::pictureTexture(pixelWidth_, pixelHeight_, d.pixels.data());
  countBytes();
  PictureLoadTimes& times = director().getTextureCache().loadTimes_;
  times.decode += d.seconds;
  if (d.here) times.decodedHere += d.seconds;
  times.waited += waited;
  times.upload += secondsSince(start);
#endif
}

const std::vector<unsigned char>* Texture::storedBytes() const {
  if (!pending_ || pending_->job || pending_->stored.empty()) return nullptr;
  return &pending_->stored;
}

// Transparent pixels of the promised size, named in one line.
void Texture::uploadUnreadable(const std::string& fileName) const {
  log("picture unreadable: %s", fileName.c_str());
  const std::vector<uint8_t> clear(static_cast<size_t>(pixelWidth_) * pixelHeight_ * 4, 0);
  if (glName_ == 0) glName_ = gl::pictureTexture(pixelWidth_, pixelHeight_, clear.data());
  glBindTexture(GL_TEXTURE_2D, glName_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixelWidth_, pixelHeight_, GL_RGBA, GL_UNSIGNED_BYTE,
                  clear.data());
  opaque_ = false;
}

TextureMemory Texture::memory() {
  return textureMemory;
}

void Texture::resetPeakMemory() {
  textureMemory.peak = textureMemory.live;
}

void Texture::countBytes() const {
  bytes_ = static_cast<size_t>(pixelWidth_) * pixelHeight_ * 4;
  textureMemory.live += bytes_;
  textureMemory.peak = std::max(textureMemory.peak, textureMemory.live);
}

Texture::~Texture() {
  textureMemory.live -= bytes_;
  deleteName();
}

void Texture::deleteName() const {
  if (glName_ != 0 && gl::sameContext(glGeneration_)) {
    GLuint name = glName_;
    gl::flushIfUsing(name);  // a batch still waiting to sample it draws first
    // A cache picture's storage waits for the next picture of its size (every row of a
    // picture is uploaded, so none of the old pixels can show).
    if (!sourcePath_.empty())
      gl::keepForReuse(name, pixelWidth_, pixelHeight_, director().getFrameCount());
    else
      glDeleteTextures(1, &name);
  }
}

}  // namespace eng
