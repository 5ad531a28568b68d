// Textures, picture frames and the texture cache.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math.h"

namespace eng {

class Node;

// RGBA8 pixels, rows top to bottom, straight (not premultiplied) alpha.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  // (0,0) is the top-left pixel; outside the picture, clear. Inline: searches call it per pixel.
  Color4B at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  bool empty() const { return width == 0 || height == 0; }
  // Decodes PNG or JPEG bytes into RGBA; an empty image when they are not a picture.
  static Image decode(const std::vector<unsigned char>& bytes);
  // The pixel size a PNG or JPEG header gives, without decoding; false when it gives none.
  static bool readSize(const std::vector<unsigned char>& bytes, int& width, int& height);
  // Writes a PNG (RGBA, or RGB when `withAlpha` is false). False when the file can't be written.
  bool savePng(const std::string& path, bool withAlpha = true) const;
};

// Texture memory held by live textures (pictures and render textures), in bytes, and the most
// held at once since the last reset.
struct TextureMemory {
  size_t live = 0, peak = 0;
};

// Time the cache spent making pictures since the last reset, in seconds summed over the
// threads that did the work, and how many pictures it made.
struct PictureLoadTimes {
  double read = 0, decode = 0, upload = 0;
  double decodedHere = 0;  // the part of `decode` the main thread did (nobody had started)
  double waited = 0;       // the main thread waiting for a worker's decode
  int pictures = 0;
};

// A GPU texture with premultiplied alpha. Its content size in design units is its pixel size
// divided by its content scale, so 2x pictures keep 1x positions and hit areas.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  ~Texture();
  static std::shared_ptr<Texture> fromImage(const Image& image, float contentScale = 1.0f);
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  float contentScale() const { return contentScale_; }
  Size contentSize() const { return {pixelWidth_ / contentScale_, pixelHeight_ / contentScale_}; }
  // Renderer use only. A picture still decoding is finished and uploaded here, when it is first
  // drawn, so pictures a frame never shows cost no upload; one the cache unloaded is read from
  // its file again first.
  // A texture of a GL context that went (a browser's lost WebGL context) is made again here.
  unsigned glName() const {
    if (pending_ || unloaded_ || glGeneration_ != liveGeneration()) upload();
    return glName_;
  }
  const std::string& path() const { return path_; }
  // Every pixel fully opaque (known once uploaded): drawn without blending where that looks
  // the same, which saves reading the target on every pixel.
  bool opaque() const { return opaque_; }
  static TextureMemory memory();
  static void resetPeakMemory();  // the peak starts again from what is live now

 private:
  friend class TextureCache;
  friend class RenderTexture;
  friend class PicturePage;
  struct Pending;
  Texture() = default;
  // A picture of a known pixel size whose bytes (the file `fileName` at `sourcePath`) are
  // decoding on a worker; a JPEG at `eighths` of that size (and of its content scale).
  static std::shared_ptr<Texture> decodeLater(std::vector<unsigned char> bytes, int width,
                                              int height, float contentScale,
                                              const std::string& sourcePath,
                                              const std::string& fileName, int eighths = 8);
  void upload() const;
  static uint64_t liveGeneration();  // the GL context's generation now
  bool renew() const;                // true when the texture of an older context is made again
  void startDecode(std::vector<unsigned char> bytes) const;  // the pending load of these bytes
  void loadAgain() const;  // an unloaded picture's file read again and its decode started
  size_t unload();  // storage and pending bytes given up (bytes of storage); loadAgain undoes
  void deleteName() const;
  bool uploadStored(const std::vector<unsigned char>& bytes, double& decodeSeconds) const;
  void uploadUnreadable(const std::string& fileName) const;
  // The stored picture's bytes waiting to upload (a page may copy its pixels from them), or
  // nullptr.
  const std::vector<unsigned char>* storedBytes() const;
  mutable std::shared_ptr<Pending> pending_;
  mutable unsigned glName_ = 0;
  mutable bool opaque_ = false;
  int pixelWidth_ = 0, pixelHeight_ = 0;
  float contentScale_ = 1.0f;
  std::string path_;
  // A picture the cache made: the file its bytes came from and that file's name (for log lines).
  // An unloaded one has given up its storage and reads that file again when drawn or asked for.
  std::string sourcePath_, sourceName_;
  mutable bool unloaded_ = false;
  int eighths_ = 8;       // the file's size this texture holds, in eighths (a JPEG decoded smaller)
  bool leaving_ = false;  // the outgoing scene's, not yet asked for by the next one
  mutable uint64_t glGeneration_ = 0;  // the GL context the name belongs to
  // A picture made from pixels keeps them (premultiplied) for a new GL context.
  std::shared_ptr<const std::vector<uint8_t>> kept_;
  mutable size_t bytes_ = 0;  // counted in memory() while the texture lives
  void countBytes() const;    // counts pixelWidth_ x pixelHeight_ RGBA8
};
using TexturePtr = std::shared_ptr<Texture>;

// A picture: a rectangle of a texture (design units, origin top-left of the texture, y down),
// with trimmed margins restored through offset and original size.
struct SpriteFrame {
  TexturePtr texture;
  Rect rect;
  Vec2 offset;        // centre of the trimmed rect relative to the centre of the original
  Size originalSize;  // untrimmed content size
  std::string name;   // the picture's file name, when it came from the texture cache
  bool valid() const { return texture != nullptr; }
  // The trimmed rect's bottom-left corner in the original box (y up).
  Vec2 trimmedCorner() const {
    return {(originalSize.width - rect.size.width) * 0.5f + offset.x,
            (originalSize.height - rect.size.height) * 0.5f + offset.y};
  }
};

// Looks pictures up by bare file name: in the atlas pages the content index names, else through
// the search folders (first match wins). Missing or corrupt pictures log one line ("picture not
// found: NAME" / "picture unreadable: NAME", NAME being the page for a packed picture) and give an
// invalid frame; sprites made from it are empty. addImage takes files only: a packed picture has
// no texture of its own.
class TextureCache {
 public:
  SpriteFrame getFrame(const std::string& fileName);
  TexturePtr addImage(const std::string& fileName);  // whole file as one texture, or nullptr
  // Drops the cache's own references; textures held by live sprites stay alive, and asking for
  // one of them again finds that same texture.
  void removeAllTextures();
  // Drops textures that nothing but the cache holds.
  void removeUnusedTextures();
  // A scene change, begun before the next scene is built while the outgoing one still holds
  // its pictures (a scene may draw as it builds) and ended once the outgoing scene is gone or
  // stays. Pictures the next scene asks for stay; the rest give up their GPU storage and any
  // bytes or pixels waiting to upload as soon as a picture is uploaded or a render texture
  // made, so two scenes' pictures are never resident together. A texture that gave its
  // storage up stays valid and reads its file again when it is drawn or asked for (the
  // outgoing scene drawn again shows its pictures as they were).
  // `next`: a scene built ahead of the change, whose pictures stay.
  void beginSceneChange(const Node* next = nullptr);
  void endSceneChange();
  // Drops the cache's own reference to `texture`, a picture copied elsewhere: what still holds
  // it keeps it, and asking for it again finds it while it lives.
  void removeTexture(const TexturePtr& texture);
  // Gives up the GPU storage of a picture the cache made that was uploaded (a page of a long
  // list scrolled far away); it stays valid and reads its file again when next drawn. Returns
  // the bytes given up (0 for render textures, pictures made from pixels, or nothing uploaded).
  size_t giveUpStorage(const TexturePtr& texture);
  // The most window pixels one design unit of a picture covers where the game draws it (its
  // fit of the window); 0, the default, for no bound. JPEG backdrops, the largest pictures,
  // are decoded no finer than that needs, in whole eighths of their size that keep their
  // content size exact: at 1080x2340 a 1720x2912 backdrop at 2x takes 7/8 of its texels.
  void setWindowDensity(float pixelsPerUnit) { windowDensity_ = pixelsPerUnit; }
  // Uploads up to `most` pictures that visible sprites under `root` show and that are not on
  // the GPU yet (a scene built ahead of its change), as long as texture memory stays within
  // what that scene's pictures come to; returns how many it uploaded.
  int uploadPicturesOf(const Node& root, int most);
  // The pixel size of the part of a picture that is drawn (its trimmed rect), from the content
  // index or else the file's header; {0, 0} when unknown. Makes no texture.
  Size pictureSize(const std::string& fileName);
  float contentScale();  // of the pictures the cache makes
  size_t cachedCount() const;
  void reloadContentIndex();  // re-reads "content.json" (content scale and atlas frames)
  const PictureLoadTimes& loadTimes() const { return loadTimes_; }
  void resetLoadTimes() { loadTimes_ = {}; }

  // Where the content index puts a packed picture (atlas pixels; see texture_cache.cpp).
  struct AtlasEntry {
    std::string atlas;
    Rect rect;
    Vec2 offset;
    Size original;
  };

 private:
  std::unordered_map<std::string, TexturePtr> textures_;  // by resolved path
  // Dropped by removeAllTextures while something else still held them.
  std::unordered_map<std::string, std::weak_ptr<Texture>> released_;
  std::unordered_map<std::string, AtlasEntry> atlas_;    // by picture name
  std::unordered_map<std::string, std::string> stored_;  // picture name to its stored file
  float contentScale_ = 1.0f;
  float windowDensity_ = 0;
  bool indexLoaded_ = false;
  std::string indexRoot_;                     // asset root the index was read from
  std::unordered_set<std::string> reported_;  // names already logged as missing or unreadable
  PictureLoadTimes loadTimes_;
  std::vector<std::weak_ptr<Texture>> leaving_;  // the outgoing scene's, during a scene change
  friend class Texture;        // adds its upload to the load times; makes room before it
  friend class RenderTexture;  // makes room before it is made
  void makeRoom();             // the outgoing pictures nobody asked for again give up storage
  void loadIndexIfNeeded();
  TexturePtr addFile(const std::string& fileName, const std::string& pictureName);
  int eighthsFor(const std::vector<unsigned char>& bytes, int width, int height) const;
  SpriteFrame atlasFrame(const std::string& fileName, const AtlasEntry& entry);
  TexturePtr stillHeld(const std::string& path);
  const TexturePtr& loaded(const TexturePtr& texture);
  void reportOnce(const char* what, const std::string& fileName);
};

}  // namespace eng
