#include "tests/look/sighted_look_player.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/globals.h"
#include "engine/director.h"
#include "support/frame_reference.h"
#include "support/picture_file.h"

namespace wedding {

namespace {

constexpr int kLevels = 10;
constexpr float kSharpness = 1.0f;  // window pixels per design unit the player looks at, at most
constexpr double kCardScore = 16;   // a lock veil over a card still leaves it this close

std::string cardName(int level) {
  return "Level_" + std::to_string(level) + ".png";
}

}  // namespace

std::string SightedShapeCase(const ::testing::TestParamInfo<SightedShape>& info) {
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

const eng::Image& SightedLookTest::picture(const Look& what) {
  const std::string key = std::string(what.folder) + "/" + what.name;
  auto it = seen.find(key);
  if (it == seen.end()) it = seen.emplace(key, builtPictures.read(what.folder, what.name)).first;
  return it->second;
}

const PreparedPicture& SightedLookTest::ready(const Look& what, float pixelsPerUnit) {
  if (pixelsPerUnit <= 0) pixelsPerUnit = unit();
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

const std::vector<PreparedPicture>& SightedLookTest::common(const Row& row) {
  std::string key;
  for (const Look& item : row.items) key += item.name + "/";
  key += "@" + std::to_string(row.items.front().scale);
  auto it = shared.find(key);
  if (it != shared.end()) return it->second;
  // For each size of picture in the row: the pixels where all its items of that size show the
  // same colour, the rest left transparent.
  std::vector<eng::Image> alike;
  for (const Look& item : row.items) {
    const eng::Image& one = picture(item);
    auto same = std::find_if(alike.begin(), alike.end(), [&](const eng::Image& a) {
      return a.width == one.width && a.height == one.height;
    });
    if (same == alike.end()) {
      alike.push_back(one);
      continue;
    }
    for (size_t i = 0; i + 3 < one.pixels.size(); i += 4) {
      int gap = 0;
      for (int c = 0; c < 4; ++c)
        gap = std::max(gap, std::abs(same->pixels[i + c] - one.pixels[i + c]));
      if (gap > 24) same->pixels[i + 3] = 0;
    }
  }
  std::vector<PreparedPicture> probes;
  for (const eng::Image& a : alike)
    probes.push_back(
        PreparePicture(a, std::min(unit(), kSharpness), row.items.front().scale, 2.0f, 200, 40));
  return shared.emplace(key, std::move(probes)).first->second;
}

SightedLookTest::View SightedLookTest::viewOf(const eng::Image& frame, PixelBox area,
                                              float pixelsPerUnit) const {
  if (area.empty()) area = {0, 0, frame.width, frame.height};
  area.x = std::clamp(area.x, 0, frame.width);
  area.y = std::clamp(area.y, 0, frame.height);
  area.width = std::min(area.width, frame.width - area.x);
  area.height = std::min(area.height, frame.height - area.y);
  View view;
  view.area = area;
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
  const View view = viewOf(frame, area, pixelsPerUnit);
  return view.toWindow(FindPrepared(view.image, ready(what, pixelsPerUnit), {}, maxScore));
}

void SightedLookTest::identify(const eng::Image& frame, const Row& row,
                               const PreparedPicture& probe, PixelBox box, Seen& best) {
  // A few pixels of play: the shared frame may sit a little apart from an item's own.
  const int play = std::max(2, std::max(box.width, box.height) / 40);
  const PixelBox around{box.x - play, box.y - play, box.width + 2 * play, box.height + 2 * play};
  for (size_t i = 0; i < row.items.size(); ++i) {
    const PreparedPicture& item = ready(row.items[i], std::min(unit(), kSharpness));
    if (item.width != probe.width || item.height != probe.height) continue;
    const PictureMatch there = FindPrepared(frame, item, around, 1e9);
    if (there.score < best.match.score) best = {i, there};
  }
}

std::vector<SightedLookTest::Seen> SightedLookTest::readRow(const eng::Image& frame,
                                                            const Row& row) {
  // The row is read at the design frame's sharpness at most, however sharp the window: enough to
  // tell the items apart, and what it costs stays the same at every shape.
  const std::vector<PreparedPicture>& probes = common(row);
  int size = 0, across = 0;  // in design units
  for (const PreparedPicture& probe : probes) {
    size = std::max(size, row.across ? probe.width : probe.height);
    across = std::max(across, row.across ? probe.height : probe.width);
  }
  PixelBox band = row.area.empty() ? PixelBox{0, 0, frame.width, frame.height} : row.area;
  if (row.line > 0) {  // only the band the row runs in, with room for items set higher
    const int reach = static_cast<int>((0.5f * across + 40) * unit());
    if (row.across) {
      band.y = std::max(band.y, static_cast<int>(row.line) - reach);
      band.height = std::min(2 * reach, row.area.y + row.area.height - band.y);
    } else {
      band.x = std::max(band.x, static_cast<int>(row.line) - reach);
      band.width = std::min(2 * reach, row.area.x + row.area.width - band.x);
    }
  }
  const View seen = viewOf(frame, band, kSharpness);
  const eng::Image& view = seen.image;
  const PixelBox inView{0, 0, view.width, view.height};
  std::vector<Seen> seenItems;
  const int length = row.across ? inView.width : inView.height;
  for (int start = 0; start < length; start += std::max(1, size)) {
    PixelBox stretch = inView;
    if (row.across) {
      stretch.x = inView.x + start;
      stretch.width = std::min(2 * size + 2, inView.width - start);
    } else {
      stretch.y = inView.y + start;
      stretch.height = std::min(2 * size + 2, inView.height - start);
    }
    // Each size's shared frame proposes a place; the closest item of that size there says
    // what stands in it.
    Seen best{0, {}};
    for (const PreparedPicture& probe : probes) {
      // A ring a few pixels off matches nothing: the coarse places are close together.
      const int step = std::max(2, std::min(probe.width, probe.height) / 24);
      const PictureMatch slot = FindPrepared(view, probe, stretch, row.slotScore, step);
      if (slot.found) identify(view, row, probe, slot.box, best);
    }
    const bool again = std::any_of(seenItems.begin(), seenItems.end(),
                                   [&](const Seen& s) { return s.index == best.index; });
    if (best.match.score > 14 || again) continue;
    // Back to window pixels.
    best.match = seen.toWindow(best.match);
    best.match.found = true;
    seenItems.push_back(best);
  }
  std::sort(seenItems.begin(), seenItems.end(),
            [](const Seen& a, const Seen& b) { return a.index < b.index; });
  return seenItems;
}

PictureMatch SightedLookTest::bringIntoView(const Row& row, size_t index, eng::Image& frame,
                                            const std::string& stuckAt) {
  for (int swipes = 0; swipes < 8; ++swipes) {
    const std::vector<Seen> shown = readRow(frame, row);
    size_t first = row.items.size(), last = 0;
    for (const Seen& item : shown) {
      if (item.index == index) return item.match;
      first = std::min(first, item.index);
      last = std::max(last, item.index);
    }
    if (first < index && index < last) {
      ADD_FAILURE() << row.items[index].name << " should stand between the items in view";
      break;
    }
    // The items in view tell which way, and about how far, the wanted one is.
    const bool later = shown.empty() || last < index;
    const float apart = later ? static_cast<float>(index) - (shown.empty() ? 0.0f : last)
                              : static_cast<float>(first) - index;
    // The finger stays on the strip: it starts and ends inside the strip's area.
    const PixelBox area = row.area.empty() ? PixelBox{0, 0, width(), height()} : row.area;
    const float extent = static_cast<float>(row.across ? area.width : area.height);
    const float middle = row.across ? area.x + 0.5f * area.width : area.y + 0.5f * area.height;
    const float reach = std::clamp(apart * row.pitch * unit(), 0.25f * extent, 0.7f * extent);
    // Later items come in from the right of a row, from the top of a column.
    const float towards = (later ? -1.0f : 1.0f) * (row.across ? 1.0f : -1.0f);
    const float from = middle - towards * reach / 2, to = middle + towards * reach / 2;
    if (row.across) {
      swipe({from, row.line}, {to, row.line}, 0.4);
    } else {
      swipe({row.line, from}, {row.line, to}, 0.4);
    }
    driver().wait(0.6);
    frame = look();
  }
  ADD_FAILURE() << row.items[index].name << " never came into view";
  stuck(frame, stuckAt);
  return {};
}

PictureMatch SightedLookTest::findPulsing(const eng::Image& frame, Look what, PixelBox area,
                                          double maxScore) {
  PictureMatch best;
  const float full = what.scale;
  for (float share : {1.0f, 0.966f, 0.933f, 0.9f}) {
    what.scale = full * share;
    const PictureMatch match = find(frame, what, area, maxScore);
    if (match.score < best.score) best = match;
  }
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
  const int x0 = static_cast<int>(left * width()), y0 = static_cast<int>(top * height());
  return {x0, y0, static_cast<int>(right * width()) - x0, static_cast<int>(bottom * height()) - y0};
}

PixelBox SightedLookTest::designBox(float left, float bottom, float right, float top) const {
  // The layer keeps the frame's proportions and stays centred in the window.
  const float x0 = width() / 2.0f + (left - 320) * unit();
  const float y0 = height() / 2.0f - (top - 568) * unit();
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>((right - left) * unit()),
          static_cast<int>((top - bottom) * unit())};
}

eng::Image SightedLookTest::closeUp(const eng::Image& frame, PixelBox area) const {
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

int SightedLookTest::levelShown(const eng::Image& frame, PictureMatch* where) {
  int best = 0;
  PictureMatch bestMatch;
  for (int level = 1; level <= kLevels; ++level) {
    // Cards are large: half the sharpness tells them apart.
    const PictureMatch match =
        findAt(frame, {"LevelScreen", cardName(level)}, {}, kCardScore, kSharpness / 2);
    if (match.found && match.score < bestMatch.score) {
      best = level;
      bestMatch = match;
    }
  }
  if (where) *where = bestMatch;
  return best;
}

void SightedLookTest::openFromLevelScreen(int unlockLevel, int level, double settle) {
  eng::director().getStore().setIntegerForKey("UnlockLevel", unlockLevel);
  eng::director().getStore().flush();
  relaunch();
  showScene(kLevelScreen);
  driver().wait(2.5);  // the first visit's sweep is over
  ASSERT_TRUE(openLevelCard(level));
  driver().wait(settle);
}

bool SightedLookTest::openLevelCard(int level) {
  const float y = height() / 2.0f;
  for (int tries = 0; tries < 4; ++tries) {
    const eng::Image frame = look();
    PictureMatch card;
    const int shown = levelShown(frame, &card);
    if (shown == 0) {
      stuck(frame, "level-screen-no-card");
      return false;
    }
    if (shown == level) {
      touch(card.centre);
      driver().wait(0.6);  // the card's press, its burst, then the scene change
      return true;
    }
    // One swipe a page: right to left brings the next level in.
    const float dir = shown < level ? -1.0f : 1.0f;
    for (int page = 0; page < std::abs(level - shown); ++page) {
      swipe({width() / 2.0f - dir * 0.3f * width(), y}, {width() / 2.0f + dir * 0.3f * width(), y});
      driver().wait(0.6);
    }
  }
  stuck(look(), "level-screen-card-" + std::to_string(level));
  return false;
}

bool SightedLookTest::leaveByMenu() {
  const eng::Image frame = look();
  const PictureMatch menu =
      mustFind(frame, {"Common", "Btn_Menu.png"}, part(0, 0, 0.5f, 0.3f), "menu-button");
  if (!menu.found) return false;
  touch(menu.centre);
  driver().wait(0.5);
  if (!host().dismissLastAlert(-1)) {  // the host's own dialog: "Yes"
    ADD_FAILURE() << "the menu button asked nothing";
    return false;
  }
  driver().wait(1.0);
  return true;
}

}  // namespace wedding
