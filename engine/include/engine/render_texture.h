// An off-screen picture that nodes can be drawn into (framebuffer object).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "engine/texture.h"

namespace eng {

// A PNG being encoded and written on a worker thread (at once in the browser build, which has
// no threads). It goes under a temporary name and is renamed when complete, so a reader never
// sees part of a file.
class PictureSave {
 public:
  // `prepare` (may be empty) turns the image into the picture to write, on the worker.
  PictureSave(Image image, std::string path, std::string fileName, bool withAlpha,
              Image (*prepare)(const Image&) = nullptr);
  ~PictureSave();  // waits for the write
  PictureSave(const PictureSave&) = delete;
  PictureSave& operator=(const PictureSave&) = delete;
  bool finished() const;
  // Waits until the file is complete; false (and a "could not save NAME" line) when it failed.
  bool wait();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class RenderTexture : public Node {
 public:
  // width x height design units; the texture has width*pixelScale x height*pixelScale pixels.
  // The picture is shown by a child sprite centred on the node's position (anchor 0.5, 0.5).
  static std::shared_ptr<RenderTexture> create(int width, int height, float pixelScale = 1.0f);
  RenderTexture();
  ~RenderTexture() override;

  // Drawing happens at once (not deferred to the frame): begin, visit nodes, end.
  void begin();
  void beginWithClear(Color4F c);
  // Draws `node` and its subtree as placed in its parent's space (its parent's own transform is
  // not applied), each draw with the node's own blend function.
  void visit(Node* node);
  void end();
  void clear(Color4F c);  // clears to a colour (transparent: {0,0,0,0})
  // Runs `pass` (visits) between begin and end. A pass that met a picture the browser was still
  // decoding is drawn again as it was, with the drawing into the texture after it, on what the
  // texture held before, once the pictures are in (redrawLeftOut).
  void drawPass(const std::function<void()>& pass);
  // Some texture waits to draw a pass again.
  static bool waitingForPictures();
  // Draws the waiting passes again: the platform calls it once no picture is being decoded,
  // before the game's touches and steps. One whose pictures are still not in waits on.
  static void redrawLeftOut();

  // Writes a PNG (with alpha when asked) into the writable folder. Returns false on failure
  // and logs "could not save NAME".
  bool saveToFile(const std::string& fileName, bool withAlpha = true);
  // The same, with the pixels read now and the PNG encoded and written on a worker thread.
  std::shared_ptr<PictureSave> saveToFileLater(const std::string& fileName, bool withAlpha = true);
  Image readPixels() const;  // straight alpha, top row first
  Sprite* getSprite() const { return sprite_; }
  int pixelWidth() const;
  int pixelHeight() const;

  void draw(Renderer& renderer, const AffineTransform& world) override;
  using Node::visit;

  // Render textures live only in the GL context: a platform whose context can be taken from it
  // (a browser's WebGL) copies the pixels of every render texture drawn into since its last
  // copy now and then, and after a new context makes each again with its last copy.
  static void keepContents();
  static void restoreContents();  // needs the new context current and the renderer made again

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Sprite* sprite_ = nullptr;
  void showContent();
  void makeGlObjects(const uint8_t* pixels);
  Image readRawPixels() const;
  void redraw();
  void stopWaiting();
  static Image uprightStraight(const Image& raw);
};

}  // namespace eng
