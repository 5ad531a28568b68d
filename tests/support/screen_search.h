// A test player's eyes: finds built pictures in a rendered frame and the window pixels that
// show a given look, so that a player decides where to touch from the screen alone.
// Coordinates are window pixels, y down, as touches are given.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/texture.h"

namespace wedding {

struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;  // empty: the whole frame
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(eng::Vec2 p) const {
    return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
  }
};

// Window pixels per design unit: the layers keep the frame's proportions at the smaller stretch.
float PixelsPerUnit(int windowWidth, int windowHeight);

struct PictureMatch {
  bool found = false;
  eng::Vec2 centre;    // window pixels
  PixelBox box;        // where the picture covers the window
  double score = 1e9;  // mean channel difference over the picture's opaque pixels (0 to 255)
};

// Looks for `picture` (pixels drawn at `contentScale` per design unit, as built) shown at
// `pixelsPerUnit` window pixels per unit within `area`. Found when the best place's score is at
// most `maxScore`. `scaleOnScreen` covers a node drawn scaled (a thumbnail at 0.8).
PictureMatch FindPicture(const eng::Image& frame, const eng::Image& picture, float pixelsPerUnit,
                         PixelBox area = {}, double maxScore = 40, float scaleOnScreen = 1.0f,
                         float contentScale = 2.0f);

// A picture made ready to be looked for at one size on screen: resized once and its sample
// pixels picked once, for a player that looks for the same pictures in many frames.
struct PictureSample {
  int x, y;  // in the resized picture
  eng::Color4B colour;
};
struct PreparedPicture {
  int width = 0, height = 0;          // window pixels it covers
  std::vector<PictureSample> coarse;  // a few, to try every place
  std::vector<PictureSample> fine;    // more, around the best place
  bool empty() const { return width <= 0 || height <= 0; }
};
// `coarseSamples` pixels are compared at every coarse place, `fineSamples` around the best ones
// (FindPicture uses 150 and 600).
PreparedPicture PreparePicture(const eng::Image& picture, float pixelsPerUnit,
                               float scaleOnScreen = 1.0f, float contentScale = 2.0f,
                               size_t fineSamples = 600, size_t coarseSamples = 150);
// FindPicture for a prepared picture: the same search, the same answer. The few best coarse
// places are each searched pixel by pixel around them (a thin outline a coarse step off its
// place scores badly, so the best coarse place alone may miss it). The coarse places are
// `coarseStep` pixels apart (0: a twelfth of the picture's smaller side, as FindPicture does;
// thin shapes such as a ring want a finer step).
PictureMatch FindPrepared(const eng::Image& frame, const PreparedPicture& picture,
                          PixelBox area = {}, double maxScore = 40, int coarseStep = 0);

// A built picture by file name, as FindPicture wants it (see ReadBuiltPicture).
eng::Image BuiltPicture(const std::string& folder, const std::string& name);

// Pixels of `area`, sampled every `step` pixels, whose colour `shows` accepts.
std::vector<eng::Vec2> PixelsWhere(const eng::Image& frame, PixelBox area, int step,
                                   const std::function<bool(eng::Color4B)>& shows);

// Pixels of `area`, sampled every `step`, where two frames of the same window differ by more
// than `channel` in some channel (what a stroke changed, what is still left to change).
std::vector<eng::Vec2> PixelsChanged(const eng::Image& before, const eng::Image& after,
                                     PixelBox area, int step, int channel = 24);

// A picture resampled (bilinear) to `width` x `height` pixels.
eng::Image Resized(const eng::Image& picture, int width, int height);

}  // namespace wedding
