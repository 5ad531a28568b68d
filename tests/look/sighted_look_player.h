// A player for makeup, dress-up, the photo shoot and the level screen that looks before it
// touches: it renders the frame, finds buttons, cards and thumbnails by their built pictures,
// touches them through the window's input path and judges each step by what the next frame
// shows. It reads nothing of the scenes' nodes. Frames are drawn only where the player looks;
// in between the clock steps without drawing.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/texture.h"
#include "support/game_fixture.h"
#include "support/picture_file.h"
#include "support/screen_search.h"
#include "support/window_shapes.h"

namespace wedding {

std::string SightedShapeCase(const ::testing::TestParamInfo<WindowShape>& info);

// A picture the player knows by sight, and how large the scene draws it.
struct Look {
  const char* folder;
  std::string name;
  float scale = 1.0f;
};

class SightedLookTest : public GameFixture, public ::testing::WithParamInterface<WindowShape> {
 protected:
  // Window pixels per design unit the player looks at, at most: the design frame's own.
  static constexpr float kSharpness = 1.0f;

  void SetUp() override;  // the game launched at the shape, particles seeded

  int width() const { return GetParam().width; }
  int height() const { return GetParam().height; }
  float unit() const { return PixelsPerUnit(width(), height()); }
  // "makeup/1080x2340/03-eyes-3"
  std::string reference(const std::string& activity, const std::string& step) const;

  // The window as it shows now.
  eng::Image look();
  // Where `what` shows in `area` of `frame` (a mean colour gap of at most `maxScore`).
  PictureMatch find(const eng::Image& frame, const Look& what, PixelBox area = {},
                    double maxScore = 14);
  // A row (or column) of numbered look-alikes in a scrolling strip: where it runs on screen,
  // the line its pictures' centres lie on and the design units from one picture to the next.
  struct Row {
    std::vector<Look> items;  // in the strip's order
    PixelBox area;
    bool across = true;  // a row; else a column whose later items stand higher
    float line = 0;      // y of a row, x of a column (window pixels)
    float pitch = 170;
    double slotScore = 20;  // how far what the items share may be from what shows
  };
  struct Seen {
    size_t index;  // in the row's items
    PictureMatch match;
  };
  // The row's items wholly in view, in screen order.
  std::vector<Seen> readRow(const eng::Image& frame, const Row& row);
  // Brings item `index` (0-based) of `row` into view by swiping the strip towards it, as far as
  // the items seen show it to be; `frame` follows what the screen shows. Fails the test with
  // the frame written when the item never shows.
  PictureMatch bringIntoView(const Row& row, size_t index, eng::Image& frame,
                             const std::string& stuckAt);
  // `find` looking at the frame at `pixelsPerUnit` at most.
  PictureMatch findAt(const eng::Image& frame, const Look& what, PixelBox area, double maxScore,
                      float pixelsPerUnit);
  // `find` for a button that pulses (drawn between 90 and 100 % of its size).
  PictureMatch findPulsing(const eng::Image& frame, Look what, PixelBox area = {},
                           double maxScore = 14);
  // `find` that fails the test, with the frame written for a person to see, when it is not found.
  PictureMatch mustFind(const eng::Image& frame, const Look& what, PixelBox area,
                        const std::string& stuckAt, double maxScore = 14);
  // Writes the frame where the player got stuck beside the failed references.
  void stuck(const eng::Image& frame, const std::string& where);

  // Rows `top` to `bottom` (fractions of the window height) across the whole width.
  PixelBox rows(float top, float bottom) const;
  PixelBox columns(float left, float right) const;  // the whole height
  PixelBox part(float left, float top, float right, float bottom) const;
  // A rectangle of the 640 by 1136 frame (y up) as the fitted layer shows it in the window.
  PixelBox designBox(float left, float bottom, float right, float top) const;

  // `area` of the frame as it is, for a reference of a detail.
  eng::Image closeUp(const eng::Image& frame, PixelBox area) const;

  void touch(eng::Vec2 at);  // a tap at window pixels
  // A finger drawn from `from` to `to` (window pixels) over `seconds`, then the page settles.
  void swipe(eng::Vec2 from, eng::Vec2 to, double seconds = 0.3);
  // Pixels of `area` (sampled every `step`th) that differ between two frames.
  size_t changedIn(const eng::Image& before, const eng::Image& after, PixelBox area,
                   int step = 4) const;

  // A returning player: progress stored up to `unlockLevel`, the game started again, the level
  // screen shown and the card of `level` tapped; waits `settle` seconds in the activity.
  void openFromLevelScreen(int unlockLevel, int level, double settle);
  // The level screen: the card of level `level` brought onto the screen by swiping the page view,
  // found and tapped. Returns false (the frame written) when it cannot be reached.
  bool openLevelCard(int level);
  // The card shown in the middle of the level screen (0 when none is). A card under its lock veil
  // is darker than its picture: `maxScore` above the default lets the closest card count.
  int levelShown(const eng::Image& frame, PictureMatch* where = nullptr, double maxScore = 16);
  // Where the card of closed level `level` shows, under its lock veil and get-free sign.
  PictureMatch findLockedCard(const eng::Image& frame, int level);
  // Leaves an activity by its menu button (found on screen) and answers "Yes".
  bool leaveByMenu();

 private:
  // Part of a frame as the player looks at it: resampled to fewer pixels per unit.
  struct View {
    PixelBox area;  // of the window
    float scale;    // view pixels per window pixel
    eng::Image image;
    PictureMatch toWindow(PictureMatch match) const;
  };
  View viewOf(const eng::Image& frame, PixelBox area, float pixelsPerUnit) const;
  BuiltPictureReader builtPictures;
  std::map<std::string, eng::Image> seen;           // built pictures, read once
  std::map<std::string, PreparedPicture> prepared;  // and made ready at each size drawn
  const eng::Image& picture(const Look& what);
  // `what` made ready to look for at `pixelsPerUnit` (the window's own when 0).
  const PreparedPicture& ready(const Look& what, float pixelsPerUnit = 0);
  // Which of the row's items of `probe`'s size fits `box` best, if better than `best` so far.
  void identify(const eng::Image& frame, const Row& row, const PreparedPicture& probe, PixelBox box,
                Seen& best);
  // What a row's items of each picture size show alike.
  const std::vector<PreparedPicture>& common(const Row& row);
  std::map<std::string, std::vector<PreparedPicture>> shared;
};

}  // namespace wedding
