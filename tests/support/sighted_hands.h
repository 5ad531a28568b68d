// What the sighted players of the hand and foot activities (mehndi, jewellery) share: the four
// window shapes, a look at the rendered frame, built pictures found on it, touches at window
// pixels, a level opened from the level screen by finding its card, and the frame a player got
// stuck on written out. Coordinates are window pixels, y down.
#pragma once
#include <string>
#include <vector>

#include "support/frame_reference.h"
#include "support/game_fixture.h"
#include "support/screen_search.h"
#include "support/window_shapes.h"

namespace wedding {

// FindPicture with its first search every `coarseStep` window pixels: a detailed picture's
// best place can fall between the places of a coarser grid.
inline PictureMatch FindPictureStepped(const eng::Image& frame, const eng::Image& picture,
                                       float pixelsPerUnit, int coarseStep, PixelBox area = {},
                                       double maxScore = 40, float scaleOnScreen = 1.0f,
                                       float contentScale = 2.0f) {
  return FindPrepared(frame, PreparePicture(picture, pixelsPerUnit, scaleOnScreen, contentScale),
                      area, maxScore, coarseStep);
}

// A built picture by file name, from whichever content folder holds it (kept once read).
const eng::Image& PictureNamed(const std::string& name);

class SightedHands : public GameFixture {
 protected:
  // Launches at the shape with a fixed seed, so that particles and stamps repeat.
  void launchAt(WindowShape shape);
  // The frame as it shows now (drawn, then read back). Each look costs a render.
  eng::Image look();
  int looks() const { return looksTaken; }
  float unit() const { return PixelsPerUnit(shape.width, shape.height); }
  int width() const { return shape.width; }
  int height() const { return shape.height; }
  // A horizontal band of the window, from `top` to `bottom` as fractions of its height.
  PixelBox band(float top, float bottom) const;
  // A box of `halfUnits` design units around `centre`.
  PixelBox around(eng::Vec2 centre, float halfUnits) const;

  PictureMatch find(const eng::Image& frame, const std::string& picture, PixelBox area = {},
                    float scaleOnScreen = 1.0f, double maxScore = 40) const;
  // Picture `wanted` of a row of look-alikes `family` (design buttons, thumbnails): found where
  // it matches better than every other member of the family.
  PictureMatch findAmongLookAlikes(const eng::Image& frame, const std::string& wanted,
                                   const std::vector<std::string>& family,
                                   PixelBox area = {}) const;
  // The best of a few scales, for a picture that pulses.
  PictureMatch findPulsing(const eng::Image& frame, const std::string& picture,
                           PixelBox area = {}) const;
  void tapAt(eng::Vec2 at);
  void downAt(eng::Vec2 at);
  void moveTo(eng::Vec2 at);
  void lift();
  eng::Vec2 finger() const { return fingerAt; }

  // From the title screen: play, then the level screen's pages swiped until level `level`'s
  // card shows, then the card tapped. "UnlockLevel" is stored first so that the level is open.
  ::testing::AssertionResult openLevelBySight(int level);
  // The level opened as the shape's case does: by sight on the smallest window (the walk is
  // the same at every size), straight into its scene (level + 1) on the others.
  ::testing::AssertionResult openLevel(int level);

  // Writes the frame where the player got stuck under <build>/reference-failures/ and returns
  // a failure naming it.
  ::testing::AssertionResult stuck(const eng::Image& frame, const std::string& what);
  // "mehndi-hands/1080x2340/03-guide"
  std::string reference(const std::string& activity, const std::string& step) const;

  WindowShape shape{640, 1136};

 private:
  eng::Vec2 fingerAt;
  int looksTaken = 0;
};

}  // namespace wedding
