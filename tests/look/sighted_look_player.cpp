/*
 * Turns rendered frames into places to touch, and touches into pointer input. A search takes a
 * frame from the caller, fetches the wanted picture through two lazily filled caches (pixels as
 * read, then prepared per size), compares at reduced sharpness on large windows, and maps the
 * match back to window pixels, the unit the touch helpers take. Frames are plain snapshots, so
 * after a touch or swipe the caller must look again before searching. Failures are recorded
 * without stopping the test, which leaves callers to check what they get back.
 */
#include "tests/look/sighted_look_player.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/globals.h"
#include "engine/director.h"
#include "support/frame_reference.h"
#include "support/picture_file.h"

namespace wedding {

// GoogleTest accepts only letters, digits and underscores here, and each name must be unique
// within the suite.
std::string SightedShapeCase(const ::testing::TestParamInfo<WindowShape>& info) {
  return ShapeName(info.param.width, info.param.height);
}

void SightedLookTest::SetUp() {
  launchOptions["seed"] = "7";  // the same particles every run
  launch(width(), height());
}

std::string SightedLookTest::reference(const std::string& activity, const std::string& step) const {
  return activity + "/" + ShapeName(width(), height()) + "/" + step;
}

eng::Image SightedLookTest::look() {
  return CurrentFrame();
}

// An empty result is cached like any other, so a picture is read at most once per test object. The
// returned reference stays valid while more pictures are added, because map insertions don't move
// existing entries.
const eng::Image& SightedLookTest::picture(const Look& what) {
  const std::string key = std::string(what.folder) + "/" + what.name;
  auto it = seen.find(key);
  if (it == seen.end()) it = seen.emplace(key, builtPictures.read(what.folder, what.name)).first;
  return it->second;
}

const PreparedPicture& SightedLookTest::ready(const Look& what, float pixelsPerUnit) {
  if (pixelsPerUnit <= 0) pixelsPerUnit = unit();
  // Scale and sharpness belong to the key because both change the prepared pixels: one picture
  // sought at scales 1.0 and 0.9 takes two entries.
  const std::string key = std::string(what.folder) + "/" + what.name + "@" +
                          std::to_string(what.scale) + "x" + std::to_string(pixelsPerUnit);
  auto it = prepared.find(key);
  if (it == prepared.end()) {
    const eng::Image& shown = picture(what);
    if (shown.empty()) ADD_FAILURE() << "no built picture " << what.folder << "/" << what.name;
    // Fewer pixels around the best place than FindPicture's 600: the player looks often.
    it = prepared.emplace(key, PreparePicture(shown, pixelsPerUnit, what.scale, 2.0f, 200)).first;
  }
  return it->second;
}

SightedLookTest::View SightedLookTest::viewOf(const eng::Image& frame, PixelBox area,
                                              float pixelsPerUnit) const {
  if (area.empty()) area = {0, 0, frame.width, frame.height};
  // The corner is clamped before the size, since the room left is measured from it. An area wholly
  // past the right edge ends up with width 0.
  area.x = std::clamp(area.x, 0, frame.width);
  area.y = std::clamp(area.y, 0, frame.height);
  area.width = std::min(area.width, frame.width - area.x);
  area.height = std::min(area.height, frame.height - area.y);
  View view;
  view.area = area;
  // Never enlarges: at 2 window pixels per unit and a wanted 1, the scale is 0.5 and a
  // 1080-pixel-wide area becomes 540. Otherwise min yields exactly 1, which makes the equality
  // test below reliable.
  view.scale = std::min(1.0f, pixelsPerUnit / unit());
  eng::Image cut;
  cut.width = area.width;
  cut.height = area.height;
  cut.pixels.resize(static_cast<size_t>(area.width) * area.height * 4);
  for (int y = 0; y < area.height; ++y)
    std::copy_n(&frame.pixels[(static_cast<size_t>(area.y + y) * frame.width + area.x) * 4],
                static_cast<size_t>(area.width) * 4,
                &cut.pixels[static_cast<size_t>(y) * area.width * 4]);
  view.image = view.scale == 1.0f ? std::move(cut)
                                  : Resized(cut, static_cast<int>(area.width * view.scale),
                                            static_cast<int>(area.height * view.scale));
  return view;
}

PictureMatch SightedLookTest::View::toWindow(PictureMatch match) const {
  // Undo the shrinking first, then add the area's corner: with area.x 100 and scale 0.5, a centre
  // at 60 lands at 100 + 120 = 220.
  match.centre = {area.x + match.centre.x / scale, area.y + match.centre.y / scale};
  match.box = {area.x + static_cast<int>(match.box.x / scale),
               area.y + static_cast<int>(match.box.y / scale),
               static_cast<int>(match.box.width / scale),
               static_cast<int>(match.box.height / scale)};
  return match;
}

PictureMatch SightedLookTest::find(const eng::Image& frame, const Look& what, PixelBox area,
                                   double maxScore) {
  return findAt(frame, what, area, maxScore, kSharpness);
}

PictureMatch SightedLookTest::findAt(const eng::Image& frame, const Look& what, PixelBox area,
                                     double maxScore, float pixelsPerUnit) {
  // Looked for at `pixelsPerUnit` (the design frame's own sharpness at most), whatever the
  // window's: the same cost and the same judgement at every shape.
  if (unit() <= pixelsPerUnit) return FindPrepared(frame, ready(what), area, maxScore);
  // The view is already cut to the area, so the search inside it gets no area of its own. View and
  // picture must share the same pixelsPerUnit, or their sizes wouldn't agree.
  const View view = viewOf(frame, area, pixelsPerUnit);
  return view.toWindow(FindPrepared(view.image, ready(what, pixelsPerUnit), {}, maxScore));
}

PictureMatch SightedLookTest::findPulsing(const eng::Image& frame, Look what, PixelBox area,
                                          double maxScore) {
  PictureMatch best;
  const float full = what.scale;
  // Four sizes about 3.3 % apart cover the pulse, leaving the drawn size within about 1.7 % of one
  // tried.
  for (float share : {1.0f, 0.966f, 0.933f, 0.9f}) {
    what.scale = full * share;
    const PictureMatch match = find(frame, what, area, maxScore);
    if (match.score < best.score) best = match;
  }
  // The best score may still belong to a match that wasn't found; callers check `found`.
  return best;
}

PictureMatch SightedLookTest::mustFind(const eng::Image& frame, const Look& what, PixelBox area,
                                       const std::string& stuckAt, double maxScore) {
  PictureMatch match = find(frame, what, area, maxScore);
  if (!match.found) {
    ADD_FAILURE() << what.name << " is not on screen at " << stuckAt << " (best score "
                  << match.score << ")";
    stuck(frame, stuckAt);
  }
  return match;
}

void SightedLookTest::stuck(const eng::Image& frame, const std::string& where) {
  namespace fs = std::filesystem;
  const fs::path path = fs::path(WEDDING_BINARY_DIR) / "reference-failures" / "stuck" /
                        (ShapeName(width(), height()) + "-" + where + ".png");
  // With an error code, a folder that can't be made throws nothing, and the failure below is still
  // recorded.
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  frame.savePng(path.string(), false);
  ADD_FAILURE() << "the player got stuck: the frame is in " << path;
}

PixelBox SightedLookTest::rows(float top, float bottom) const {
  return part(0, top, 1, bottom);
}

PixelBox SightedLookTest::columns(float left, float right) const {
  return part(left, 0, right, 1);
}

PixelBox SightedLookTest::part(float left, float top, float right, float bottom) const {
  // The size is taken between truncated edges, so neighbouring parts meet without gap or overlap:
  // a width of 1125 halves into 0–562 and 562–1125.
  const int x0 = static_cast<int>(left * width()), y0 = static_cast<int>(top * height());
  return {x0, y0, static_cast<int>(right * width()) - x0, static_cast<int>(bottom * height()) - y0};
}

PixelBox SightedLookTest::designBox(float left, float bottom, float right, float top) const {
  // The layer keeps the frame's proportions and stays centred in the window.
  const float x0 = width() / 2.0f + (left - 320) * unit();
  // Design y runs up and window y down, so the box's top edge gives its first row. At 2 pixels per
  // unit in a window 2272 high, top 1036 gives 1136 - 468 * 2 = 200.
  const float y0 = height() / 2.0f - (top - 568) * unit();
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>((right - left) * unit()),
          static_cast<int>((top - bottom) * unit())};
}

eng::Image SightedLookTest::closeUp(const eng::Image& frame, PixelBox area) const {
  // Asking for the window's own sharpness keeps the scale at 1, so the pixels are copied without
  // resampling.
  return viewOf(frame, area, unit()).image;
}

void SightedLookTest::touch(eng::Vec2 at) {
  driver().tap(at.x, at.y);
}

void SightedLookTest::swipe(eng::Vec2 from, eng::Vec2 to, double seconds) {
  // The finger rests at the end before it lifts, so the strip stops where it was left instead of
  // gliding on.
  const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60)));
  driver().down(from.x, from.y);
  // Starts at 1 because the finger is already down at `from`; the last step has t = 1 and reaches
  // `to`. The default 0.3 seconds makes 18 moves.
  for (int i = 1; i <= frames; ++i) {  // each touch is one frame
    const float t = static_cast<float>(i) / frames;
    driver().move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
  }
  for (int i = 0; i < 12; ++i) driver().move(to.x, to.y);
  driver().up(to.x, to.y);
}

size_t SightedLookTest::changedIn(const eng::Image& before, const eng::Image& after, PixelBox area,
                                  int step) const {
  return PixelsChanged(before, after, area, step).size();
}

}  // namespace wedding
