// The texture cache: pictures by bare file name through the search folders, one texture per
// resolved path, and the content index ("content.json" at the asset root) that gives the
// pictures' content scale and where packed pictures lie in their atlases.
//
// content.json:
//   {"contentScale": 2.0,
//    "frames": {"name.png": {"atlas": "sheet.png", "rect": [x, y, w, h],
//                            "offset": [x, y], "original": [w, h]}}}
// Rect, offset and original are in atlas pixels; rect has its origin at the atlas's top-left
// corner with y down, offset is the trimmed rect's centre relative to the original's centre
// with y up. "frames" and every field but "atlas" and "rect" are optional. An entry that is not
// this shape is logged and left out: that picture alone is missing.
//
//   "stored": {"name.png": "name.png.pix"}
// names the stored form of a built picture (see graphics/picture_stored.h), which the cache
// reads instead when it is there and whole, and the PNG when not.
#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/internal.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "graphics/picture_decoding.h"

namespace eng {
namespace {

constexpr const char* kContentIndex = "content.json";
constexpr const char* kManifest = "manifest.json";

bool isNumbers(const nlohmann::json& v, size_t count) {
  if (!v.is_array() || v.size() != count) return false;
  for (const auto& n : v)
    if (!n.is_number()) return false;
  return true;
}

float at(const nlohmann::json& v, size_t i) {
  return v[i].get<float>();
}

// One frame of the index; nothing when a field is missing or not the numbers it should be.
std::optional<TextureCache::AtlasEntry> entryFrom(const nlohmann::json& f) {
  if (!f.is_object()) return std::nullopt;
  const auto atlas = f.find("atlas"), rect = f.find("rect");
  if (atlas == f.end() || !atlas->is_string() || atlas->get<std::string>().empty())
    return std::nullopt;
  if (rect == f.end() || !isNumbers(*rect, 4)) return std::nullopt;
  TextureCache::AtlasEntry e;
  e.atlas = atlas->get<std::string>();
  e.rect = {at(*rect, 0), at(*rect, 1), at(*rect, 2), at(*rect, 3)};
  if (!(e.rect.origin.x >= 0 && e.rect.origin.y >= 0 && e.rect.size.width > 0 &&
        e.rect.size.height > 0))
    return std::nullopt;
  e.original = e.rect.size;
  if (const auto o = f.find("offset"); o != f.end()) {
    if (!isNumbers(*o, 2)) return std::nullopt;
    e.offset = {at(*o, 0), at(*o, 1)};
  }
  if (const auto o = f.find("original"); o != f.end()) {
    if (!isNumbers(*o, 2) || !(at(*o, 0) > 0) || !(at(*o, 1) > 0)) return std::nullopt;
    e.original = {at(*o, 0), at(*o, 1)};
  }
  return e;
}

// The browser build preloads the PNGs alone (it has no LZ4 decoder).
void readStoredNames(const nlohmann::json& index,
                     std::unordered_map<std::string, std::string>& stored) {
#ifndef __EMSCRIPTEN__
  if (!index.contains("stored") || !index["stored"].is_object()) return;
  for (const auto& [name, file] : index["stored"].items()) stored[name] = file.get<std::string>();
#else
  (void)index;
  (void)stored;
#endif
}

// Without a usable index the pictures are read under their own names; the build's manifest
// still says at what scale they were drawn (so a 2x build does not show at twice its size).
float scaleWithoutIndex(const FileSystem& files) {
  const std::optional<std::string> text = files.readText(kManifest);
  if (!text) return 1.0f;  // pictures made without the pipeline are at 1x
  const nlohmann::json manifest = nlohmann::json::parse(*text, nullptr, false);
  const auto scale = manifest.is_object() ? manifest.find("contentScale") : manifest.end();
  if (!manifest.is_object() || scale == manifest.end() || !scale->is_number() ||
      !(scale->get<float>() > 0 && scale->get<float>() <= 8))
    return 1.0f;
  log("no usable content index: pictures are read under their own names at scale %g",
      scale->get<double>());
  return scale->get<float>();
}

}  // namespace

void TextureCache::loadIndexIfNeeded() {
  const std::string& root = director().getFileSystem().getAssetRoot();
  if (indexLoaded_ && indexRoot_ == root) return;
  reloadContentIndex();
}

void TextureCache::reloadContentIndex() {
  FileSystem& files = director().getFileSystem();
  indexLoaded_ = true;
  indexRoot_ = files.getAssetRoot();
  contentScale_ = 1.0f;
  atlas_.clear();
  stored_.clear();
  std::optional<std::string> text = files.readText(kContentIndex);
  if (!text) {  // no index: pictures stand alone
    contentScale_ = scaleWithoutIndex(files);
    return;
  }
  nlohmann::json index = nlohmann::json::parse(*text, nullptr, false);
  if (index.is_discarded() || !index.is_object()) {
    log("content index unreadable: %s", kContentIndex);
    contentScale_ = scaleWithoutIndex(files);
    return;
  }
  try {
    const nlohmann::json scale = index.value("contentScale", nlohmann::json(1.0));
    contentScale_ = scale.is_number() && scale.get<float>() > 0 ? scale.get<float>() : 1.0f;
    readStoredNames(index, stored_);
  } catch (const nlohmann::json::exception&) {
    log("content index unreadable: %s", kContentIndex);
    stored_.clear();
  }
  const auto frames = index.find("frames");
  if (frames == index.end() || !frames->is_object()) return;
  for (const auto& [name, f] : frames->items()) {
    std::optional<AtlasEntry> entry = entryFrom(f);
    if (entry)
      atlas_[name] = *entry;
    else
      log("content index entry unreadable: %s", name.c_str());  // the picture alone is missing
  }
}

void TextureCache::reportOnce(const char* what, const std::string& fileName) {
  if (reported_.insert(fileName).second) log("%s: %s", what, fileName.c_str());
}

// A stored picture that is missing or broken is named in a line, and its PNG is read instead.
TexturePtr TextureCache::addImage(const std::string& fileName) {
  loadIndexIfNeeded();
  if (auto it = stored_.find(fileName); it != stored_.end())
    if (TexturePtr texture = addFile(it->second, fileName)) return texture;
  return addFile(fileName, fileName);
}

// The texture's path names the picture (its folder and name) whichever form was read.
TexturePtr TextureCache::addFile(const std::string& fileName, const std::string& pictureName) {
  FileSystem& files = director().getFileSystem();
  std::string path = fileName.empty() ? std::string() : files.fullPathForFilename(fileName);
  if (path.empty()) {
    reportOnce("picture not found", fileName);
    return nullptr;
  }
  if (auto it = textures_.find(path); it != textures_.end()) return loaded(it->second);
  if (TexturePtr held = stillHeld(path)) return textures_[path] = loaded(held);
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  std::optional<std::vector<unsigned char>> bytes = files.readBytes(path);
  loadTimes_.read += std::chrono::duration<double>(Clock::now() - start).count();
  ++loadTimes_.pictures;
  int width = 0, height = 0;
  TexturePtr texture;
  // Decoded on a worker while the scene goes on building; uploaded when first drawn.
  if (bytes && decoding::readSize(*bytes, width, height)) {
    const int eighths = eighthsFor(*bytes, width, height);
    texture = Texture::decodeLater(std::move(*bytes), width, height, contentScale_, path, fileName,
                                   eighths);
  }
  if (!texture) {
    reportOnce("picture unreadable", fileName);
    return nullptr;
  }
  texture->path_ = path.substr(0, path.size() - fileName.size()) + pictureName;
  textures_[path] = texture;
  return texture;
}

// The fewest eighths of a JPEG's size that still give the window a texel for every pixel; 8
// (the whole picture) for anything else, for a side not a multiple of 8, or in the browser, whose
// decoder makes the whole picture.
int TextureCache::eighthsFor(const std::vector<unsigned char>& bytes, int width, int height) const {
#ifdef __EMSCRIPTEN__
  (void)bytes;
  (void)width;
  (void)height;
  return 8;
#else
  const bool jpeg = bytes.size() > 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
  if (!jpeg || windowDensity_ <= 0 || width % 8 != 0 || height % 8 != 0) return 8;
  for (int eighths = 1; eighths < 8; ++eighths)
    if (contentScale_ * static_cast<float>(eighths) / 8 >= windowDensity_) return eighths;
  return 8;
#endif
}

SpriteFrame TextureCache::atlasFrame(const std::string& fileName, const AtlasEntry& entry) {
  TexturePtr atlas = addImage(entry.atlas);  // a missing or broken page is named there, once
  if (!atlas) return {};
  const float k = 1.0f / contentScale_;
  SpriteFrame frame;
  frame.texture = atlas;
  frame.name = fileName;
  frame.rect = {entry.rect.origin * k, entry.rect.size * k};
  frame.offset = entry.offset * k;
  frame.originalSize = entry.original * k;
  const Size page = atlas->contentSize();
  if (frame.rect.getMaxX() > page.width || frame.rect.getMaxY() > page.height) {
    reportOnce("content index entry outside its page", fileName);
    return {};
  }
  return frame;
}

SpriteFrame TextureCache::getFrame(const std::string& fileName) {
  loadIndexIfNeeded();
  if (auto it = atlas_.find(fileName); it != atlas_.end()) return atlasFrame(fileName, it->second);
  TexturePtr texture = addImage(fileName);
  if (!texture) return {};
  SpriteFrame frame;
  frame.texture = texture;
  frame.name = fileName;
  frame.rect = {Vec2{}, texture->contentSize()};
  frame.originalSize = texture->contentSize();
  return frame;
}

// A texture the cache let go of while sprites still hold it, taken back so the picture is not
// read and uploaded a second time beside the one on screen.
TexturePtr TextureCache::stillHeld(const std::string& path) {
  auto it = released_.find(path);
  if (it == released_.end()) return nullptr;
  TexturePtr texture = it->second.lock();
  released_.erase(it);
  return texture;
}

// An unloaded picture asked for again starts reading and decoding now, as a new one would, so
// the decode runs on a worker while the scene goes on building.
const TexturePtr& TextureCache::loaded(const TexturePtr& texture) {
  texture->leaving_ = false;
  if (texture->unloaded_) texture->loadAgain();
  return texture;
}

namespace {

void collectShown(const Node& node, std::vector<const Texture*>& found, bool hiddenToo = false) {
  if (!hiddenToo && !node.isVisible()) return;
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
    if (const Texture* t = sprite->getTexture().get();
        t && std::find(found.begin(), found.end(), t) == found.end())
      found.push_back(t);
  for (const auto& child : node.getChildren()) collectShown(*child, found, hiddenToo);
}

}  // namespace

void TextureCache::beginSceneChange(const Node* next) {
  endSceneChange();
  std::vector<const Texture*> kept;
  if (next) collectShown(*next, kept, true);
  auto leave = [this, &kept](const TexturePtr& texture) {
    if (std::find(kept.begin(), kept.end(), texture.get()) != kept.end()) return;
    texture->leaving_ = true;
    leaving_.push_back(texture);
  };
  for (const auto& [path, texture] : textures_) leave(texture);
  for (const auto& [path, held] : released_)
    if (TexturePtr texture = held.lock()) leave(texture);
}

void TextureCache::endSceneChange() {
  for (const auto& held : leaving_)
    if (TexturePtr texture = held.lock()) texture->leaving_ = false;
  leaving_.clear();
}

// The storage given up stays in the allocator's heap for the next scene's pictures (large blocks
// come from the heap, see allocator.cpp); what they leave goes back to the system a little after
// the change, off its frames.
void TextureCache::makeRoom() {
  if (leaving_.empty()) return;
  for (const auto& held : leaving_)
    if (TexturePtr texture = held.lock(); texture && texture->leaving_) texture->unload();
  endSceneChange();
}

size_t TextureCache::giveUpStorage(const TexturePtr& texture) {
  if (!texture || texture->glName_ == 0 || texture->unloaded_) return 0;
  return texture->unload();
}

namespace {

// The sprite lies at least partly on the window (its box in world space).
bool onWindow(const Sprite& sprite) {
  const Rect box = sprite.getBoundingBox();
  const Node* parent = sprite.getParent();
  Vec2 lo{box.getMinX(), box.getMinY()}, hi{box.getMaxX(), box.getMaxY()};
  if (parent) {
    const Vec2 corners[4] = {parent->convertToWorldSpace(lo), parent->convertToWorldSpace(hi),
                             parent->convertToWorldSpace({lo.x, hi.y}),
                             parent->convertToWorldSpace({hi.x, lo.y})};
    lo = hi = corners[0];
    for (const Vec2& c : corners) {
      lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
      hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
  }
  const Size win = director().getWinSize();
  return hi.x > 0 && hi.y > 0 && lo.x < win.width && lo.y < win.height;
}

void collectOnWindow(const Node& node, std::vector<const Texture*>& found) {
  if (!node.isVisible()) return;
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
    if (const Texture* t = sprite->getTexture().get();
        t && onWindow(*sprite) && std::find(found.begin(), found.end(), t) == found.end())
      found.push_back(t);
  for (const auto& child : node.getChildren()) collectOnWindow(*child, found);
}

}  // namespace

// Texture memory never goes past what the scene's first frame will show: the running scene's
// pictures go at the change, and until then the two together stay within the larger of the
// two scenes.
int TextureCache::uploadPicturesOf(const Node& root, int most) {
  std::vector<const Texture*> shown;
  collectOnWindow(root, shown);
  size_t total = 0;
  for (const Texture* t : shown) total += static_cast<size_t>(t->pixelWidth_) * t->pixelHeight_ * 4;
  int uploaded = 0;
  for (const Texture* t : shown) {
    if (uploaded >= most) break;
    if (!t->pending_ && !t->unloaded_) continue;
    const size_t bytes = static_cast<size_t>(t->pixelWidth_) * t->pixelHeight_ * 4;
    if (Texture::memory().live + bytes > total) continue;
    t->glName();
    ++uploaded;
  }
  return uploaded;
}

void TextureCache::removeAllTextures() {
  std::erase_if(released_, [](const auto& entry) { return entry.second.expired(); });
  for (const auto& [path, texture] : textures_)
    if (texture.use_count() > 1) released_[path] = texture;
  textures_.clear();
  reported_.clear();  // a purge starts a fresh round of reports
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.use_count() == 1)
      it = textures_.erase(it);
    else
      ++it;
  }
}

void TextureCache::removeTexture(const TexturePtr& texture) {
  // The cache keys a picture it made by the file it read (a page's or the picture's own).
  auto it = texture ? textures_.find(texture->sourcePath_) : textures_.end();
  if (it == textures_.end() || it->second != texture) return;
  released_[it->first] = texture;
  textures_.erase(it);
}

Size TextureCache::pictureSize(const std::string& fileName) {
  loadIndexIfNeeded();
  if (auto it = atlas_.find(fileName); it != atlas_.end()) return it->second.rect.size;
  FileSystem& files = director().getFileSystem();
  const std::string path = fileName.empty() ? std::string() : files.fullPathForFilename(fileName);
  int width = 0, height = 0;
  std::optional<std::vector<unsigned char>> bytes;
  if (!path.empty()) bytes = files.readBytes(path);
  if (!bytes || !decoding::readSize(*bytes, width, height)) return {};
  return {static_cast<float>(width), static_cast<float>(height)};
}

float TextureCache::contentScale() {
  loadIndexIfNeeded();
  return contentScale_;
}

size_t TextureCache::cachedCount() const {
  return textures_.size();
}

}  // namespace eng
