#include "tests/handcare/sighted_mehndi_player.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace wedding {

namespace {

using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

const char* const kTrays[] = {"Mehndi_tool1.png", "Mehndi_tool2.png", "Mehndi_tool3.png",
                              "Mehndi_tool4.png"};

bool differs(eng::Color4B a, eng::Color4B b, int channel) {
  return std::abs(a.r - b.r) > channel || std::abs(a.g - b.g) > channel ||
         std::abs(a.b - b.b) > channel;
}

// Water drops are light blue; skin, paste, stain, the backdrop and the bursts are not.
bool showsDrop(eng::Color4B c) {
  return c.b > c.r + 40 && c.g > c.r + 20;
}

// The opaque pixel of a picture nearest its top-left corner: the cone's tip.
eng::Vec2 topLeftTip(const eng::Image& picture) {
  eng::Vec2 best{0, 0};
  int bestSum = INT32_MAX;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.at(x, y).a >= 200 && x + y < bestSum) {
        bestSum = x + y;
        best = {static_cast<float>(x), static_cast<float>(y)};
      }
  return best;
}

// The share of the limbs' pixels (below `top`) where two frames differ, water drops left out.
double StainDiffers(const eng::Image& a, const eng::Image& b, int top, PixelBox area, float unit) {
  const int step = std::max(2, static_cast<int>(3 * unit));
  int seen = 0, off = 0;
  for (int y = std::max(top, area.y); y < area.y + area.height; y += step)
    for (int x = area.x; x < area.x + area.width; x += step) {
      const eng::Color4B p = a.at(x, y), q = b.at(x, y);
      if (showsDrop(p) || showsDrop(q)) continue;
      ++seen;
      off += differs(p, q, 40);
    }
  return seen ? static_cast<double>(off) / seen : 1.0;
}

}  // namespace

std::vector<eng::Vec2> RowsOver(std::vector<eng::Vec2> points, float rowPixels, float spacing) {
  std::map<int, std::vector<eng::Vec2>> rows;
  for (eng::Vec2 p : points) rows[static_cast<int>(p.y / rowPixels)].push_back(p);
  std::vector<eng::Vec2> path;
  bool leftToRight = true;
  for (auto& [row, inRow] : rows) {
    std::sort(inRow.begin(), inRow.end(), [leftToRight](eng::Vec2 a, eng::Vec2 b) {
      return leftToRight ? a.x < b.x : a.x > b.x;
    });
    for (eng::Vec2 p : inRow)
      if (path.empty() || (p - path.back()).length() >= spacing) path.push_back(p);
    leftToRight = !leftToRight;
  }
  return path;
}

PictureMatch SightedMehndiPlayer::trayShows(const eng::Image& frame,
                                            const std::string& picture) const {
  // The trays look alike (bowls on the panel): the one asked for must match best, and well.
  PictureMatch wanted;
  double others = 1e9;
  for (const char* tray : kTrays) {
    PictureMatch best;
    for (float scale : {1.0f, 0.95f, 0.9f}) {
      const PictureMatch m = find(frame, tray, band(0.6f, 1.0f), scale, 1e9);
      if (m.score < best.score) best = m;
    }
    if (picture == tray) {
      wanted = best;
    } else {
      others = std::min(others, best.score);
    }
  }
  wanted.found = wanted.score < 30 && wanted.score < others;
  return wanted;
}

void SightedMehndiPlayer::holdAgainst(const eng::Image& frame, const std::string& step) {
  EXPECT_TRUE(MatchesReference(frame, reference(activity(), step)));
}

eng::Vec2 SightedMehndiPlayer::clamped(eng::Vec2 at) const {
  return {std::clamp(at.x, 1.0f, static_cast<float>(width() - 2)),
          std::clamp(at.y, 1.0f, static_cast<float>(height() - 2))};
}

AssertionResult SightedMehndiPlayer::chooseDesign(int design) {
  driver().wait(2.5);  // the design row has slid past and come back
  bareFrame = look();
  holdAgainst(bareFrame, "01-designs");
  const std::string button =
      "Mehndi_Selection" + std::to_string(hands ? 1 : 2) + std::to_string(design) + ".png";
  std::vector<std::string> designs;
  for (int d = 1; d <= 10; ++d)
    designs.push_back("Mehndi_Selection" + std::to_string(hands ? 1 : 2) + std::to_string(d) +
                      ".png");
  const PictureMatch m = findAmongLookAlikes(bareFrame, button, designs, band(0.6f, 1.0f));
  designRowTop = m.box.y;
  if (!m.found) return stuck(bareFrame, "design " + std::to_string(design) + " not on screen");
  tapAt(m.centre);
  driver().wait(2.4);  // the bursts are over; four beats of the next button's pulse
  preview = look();
  holdAgainst(preview, "02-preview");
  // The chosen stain shows on the limbs: the frame changed above the panel.
  if (PixelsChanged(bareFrame, preview, band(0.1f, 0.6f), 8, 40).size() < 50)
    return stuck(preview, "the design's preview did not show on the limbs");
  return AssertionSuccess();
}

AssertionResult SightedMehndiPlayer::startPainting() {
  eng::Image frame = look();
  const PictureMatch next = findPulsing(frame, "Btn_Next.png", band(0, 0.25f));
  if (!next.found) return stuck(frame, "no next button after the choice");
  tapAt(next.centre);
  driver().wait(2.0);  // the panel has left, the cone's tray slid in, the bursts are gone
  guideFrame = look();
  holdAgainst(guideFrame, "03-guide");
  const PictureMatch tray = trayShows(guideFrame, "Mehndi_tool1.png");
  if (!tray.found) return stuck(guideFrame, "the cone's tray did not come");
  // Above the panel: above the tray, and above where the design row was.
  limbsArea = {0, 0, width(), std::min(tray.box.y, designRowTop) - static_cast<int>(10 * unit())};
  const int step = std::max(2, static_cast<int>(std::lround(5 * unit())));
  designPixels = PixelsChanged(bareFrame, guideFrame, limbsArea, step, 30);
  if (designPixels.size() < 100) return stuck(guideFrame, "no faint guide on the limbs");
  return AssertionSuccess();
}

AssertionResult SightedMehndiPlayer::takeTray(const std::string& picture, eng::Image* shown) {
  const eng::Image frame = look();
  const PictureMatch tray = trayShows(frame, picture);
  if (!tray.found) return stuck(frame, "tray " + picture + " is not on the panel");
  downAt(tray.centre);
  if (shown) *shown = frame;
  return AssertionSuccess();
}

AssertionResult SightedMehndiPlayer::toolOffset(const std::string& picture, eng::Vec2& offset,
                                                PictureMatch* match) {
  moveTo(finger() + eng::Vec2{2, 0});
  const eng::Image frame = look();
  // Thin outlines shrink unevenly: a looser match, only near the finger.
  const PictureMatch tool = find(frame, picture, around(finger(), 420), 1.0f, 60);
  if (!tool.found)
    return stuck(frame, "the hand tool " + picture + " is not at the finger (best score " +
                            std::to_string(tool.score) + ")");
  offset = tool.centre - finger();
  if (match) *match = tool;
  return AssertionSuccess();
}

void SightedMehndiPlayer::sweep(const std::vector<eng::Vec2>& points, eng::Vec2 offset,
                                size_t first, size_t count) {
  for (size_t i = first; i < points.size() && i - first < count; ++i)
    moveTo(clamped(points[i] - offset));
}

bool SightedMehndiPlayer::sweepUntil(const std::vector<eng::Vec2>& points, eng::Vec2 offset,
                                     const std::function<bool(const eng::Image&)>& done) {
  constexpr size_t kEvery = 40;
  for (size_t first = 0; first < points.size(); first += kEvery) {
    sweep(points, offset, first, kEvery);
    if (done(look())) return true;
  }
  return false;
}

std::vector<eng::Vec2> SightedMehndiPlayer::unpainted(const eng::Image& now) const {
  std::vector<eng::Vec2> left;
  for (eng::Vec2 p : designPixels) {
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    if (!differs(guideFrame.at(x, y), now.at(x, y), 24)) left.push_back(p);
  }
  return left;
}

AssertionResult SightedMehndiPlayer::paint() {
  if (AssertionResult r = takeTray("Mehndi_tool1.png"); !r) return r;
  PictureMatch cone;
  eng::Vec2 centre;
  if (AssertionResult r = toolOffset("Mehndi_Use1.png", centre, &cone); !r) return r;
  // The paste comes out of the cone's tip.
  const float shown = static_cast<float>(cone.box.width) /
                      static_cast<float>(PictureNamed("Mehndi_Use1.png").width);
  const eng::Vec2 tip = topLeftTip(PictureNamed("Mehndi_Use1.png"));
  const eng::Vec2 offset =
      eng::Vec2{cone.box.x + tip.x * shown, cone.box.y + tip.y * shown} - finger();
  std::vector<eng::Vec2> path = RowsOver(designPixels, 22 * unit(), 12 * unit());
  // Half the design, then a look at it.
  sweep(path, offset, 0, path.size() / 2);
  lift();
  driver().wait(0.7);
  eng::Image frame = look();
  holdAgainst(frame, "04-cone-half");
  for (int pass = 0; pass < 8; ++pass) {
    if (AssertionResult r = takeTray("Mehndi_tool1.png"); !r) return r;
    std::vector<eng::Vec2> left = unpainted(frame);
    // Once no guide shows, the painted design is gone over again. Never bare skin: a design
    // that the shown lines do not finish is a fault this player is there to see.
    path = RowsOver(left.size() > 20 ? left : designPixels, 22 * unit(), 12 * unit());
    // A cone that is done goes back onto its tray, which shows again under the held finger.
    sweepUntil(path, offset, [this](const eng::Image& seen) {
      return trayShows(seen, "Mehndi_tool1.png").found;
    });
    lift();
    driver().wait(1.4);  // a finished cone returns and the next tray slides in
    frame = look();
    if (trayShows(frame, "Mehndi_tool2.png").found) {
      holdAgainst(frame, "05-painted");
      if (unpainted(frame).size() > designPixels.size() / 50)
        return stuck(frame, "the cone's step ended with the guide still showing");
      return AssertionSuccess();
    }
  }
  return stuck(frame, "the whole design is painted but the cone's step never ended");
}

AssertionResult SightedMehndiPlayer::dabLemon() {
  if (AssertionResult r = takeTray("Mehndi_tool2.png"); !r) return r;
  driver().wait(0.5);
  eng::Image frame = look();
  holdAgainst(frame, "06-lemon-hint");
  // The pointing hand shows where to dab, all along its way: over the painted design. It is
  // mostly thin outline, which a coarse search steps over: every few units are tried.
  const int fine = std::max(2, static_cast<int>(3 * unit()));
  int seen = 0;
  for (int sighting = 0; sighting < 4; ++sighting) {
    if (sighting > 0) {
      driver().wait(0.25);
      frame = look();
    }
    const PictureMatch hint =
        FindPictureStepped(frame, PictureNamed("HandIndication.png"), unit(), fine, limbsArea, 15);
    if (!hint.found) continue;
    ++seen;
    const PixelBox near = around(hint.centre, 60);
    if (std::none_of(designPixels.begin(), designPixels.end(),
                     [&](eng::Vec2 p) { return near.contains(p); }))
      return stuck(frame, "the lemon's hint points off the design");
  }
  if (seen < 2) return stuck(frame, "no hint shows where the lemon goes");
  eng::Vec2 offset;
  if (AssertionResult r = toolOffset("Mehndi_Use2.png", offset); !r) return r;
  const std::vector<eng::Vec2> path = RowsOver(designPixels, 30 * unit(), 20 * unit());
  for (int pass = 0; pass < 8; ++pass) {
    if (pass > 0)
      if (AssertionResult r = takeTray("Mehndi_tool2.png"); !r) return r;
    // A lemon that is done leaves the finger (its tray stays see-through); the clock comes in.
    const float half = static_cast<float>(PictureNamed("Mehndi_Use2.png").width) / 4 + 30;
    const bool done = sweepUntil(path, offset, [&](const eng::Image& seen) {
      return !find(seen, "Mehndi_Use2.png", around(finger() + offset, half), 1.0f, 60).found;
    });
    lift();
    driver().wait(done ? 1.4 : 0.6);  // or the lemon is back on its tray
    frame = look();
    if (done && !trayShows(frame, "Mehndi_tool2.png").found) {
      holdAgainst(frame, "07-drying");
      return AssertionSuccess();
    }
  }
  return stuck(frame, "the lemon went over the whole design but its step never ended");
}

AssertionResult SightedMehndiPlayer::waitForTray(const std::string& picture, double seconds) {
  eng::Image frame;
  for (double waited = 0; waited <= seconds; waited += 1.0) {
    frame = look();
    if (trayShows(frame, picture).found) return AssertionSuccess();
    driver().wait(1.0);
  }
  return stuck(frame, "tray " + picture + " never came");
}

AssertionResult SightedMehndiPlayer::wash() {
  if (AssertionResult r = waitForTray("Mehndi_tool3.png", 8); !r) return r;
  driver().wait(0.6);  // its slide is over
  if (AssertionResult r = takeTray("Mehndi_tool3.png"); !r) return r;
  // The water runs where the finger holds the shower over the limbs.
  std::vector<eng::Vec2> path = RowsOver(designPixels, 16 * unit(), 8 * unit());
  std::vector<eng::Vec2> cycle;
  while (cycle.size() < 1200) cycle.insert(cycle.end(), path.begin(), path.end());
  eng::Image frame;
  for (size_t chunk = 0; chunk < 9; ++chunk) {
    sweep(cycle, {0, 0}, chunk * 125, 125);
    if (chunk == 0) holdAgainst(look(), "08-washing");
    if (chunk == 0) continue;
    driver().wait(1.3);  // a finished shower returns and the towel's tray slides in
    frame = look();
    if (trayShows(frame, "Mehndi_tool4.png").found) {
      lift();
      driver().wait(1.0);  // the shower's bursts are over
      frame = look();
      holdAgainst(frame, "09-washed");
      // The stain left is the design that was chosen and previewed.
      const double off = StainDiffers(preview, frame, band(0.12f, 1.0f).y, limbsArea, unit());
      if (off > 0.02) return stuck(frame, "the washed stain is not the design that was chosen");
      return AssertionSuccess();
    }
  }
  lift();
  return stuck(frame, "the shower ran over the design but the towel's tray never came");
}

AssertionResult SightedMehndiPlayer::dry() {
  driver().wait(0.5);
  if (AssertionResult r = takeTray("Mehndi_tool4.png"); !r) return r;
  PictureMatch towel;
  eng::Vec2 offset;
  if (AssertionResult r = toolOffset("Mehndi_Use4.png", offset, &towel); !r) return r;
  eng::Image frame;
  for (int round = 0; round < 60; ++round) {
    frame = look();
    if (round == 1) holdAgainst(frame, "10-drying");  // after the first drops wiped
    if (findPulsing(frame, "Btn_Next.png", band(0, 0.25f)).found) {
      lift();
      return AssertionSuccess();
    }
    const int step = std::max(2, static_cast<int>(3 * unit()));
    std::vector<eng::Vec2> seen;
    for (eng::Vec2 p : PixelsWhere(frame, limbsArea, step, showsDrop)) {
      const bool underTowel = std::abs(p.x - finger().x - offset.x) < towel.box.width / 2.0f &&
                              std::abs(p.y - finger().y - offset.y) < towel.box.height / 2.0f;
      const bool near = std::any_of(seen.begin(), seen.end(),
                                    [&](eng::Vec2 q) { return (p - q).length() < 20 * unit(); });
      if (!underTowel && !near) seen.push_back(p);
    }
    for (eng::Vec2 drop : seen) {
      moveTo(clamped(drop - offset));
      moveTo(clamped(drop - offset + eng::Vec2{3, 3}));
    }
    driver().wait(0.3);
  }
  lift();
  return stuck(frame, "the towel wiped every drop it saw but the next button never came");
}

AssertionResult SightedMehndiPlayer::finish() {
  driver().wait(1.0);
  const eng::Image frame = look();
  holdAgainst(frame, "11-done");
  const PictureMatch next = findPulsing(frame, "Btn_Next.png", band(0, 0.25f));
  if (!next.found) return stuck(frame, "no next button at the end");
  tapAt(next.centre);
  driver().wait(1.5);
  return AssertionSuccess();
}

}  // namespace wedding
