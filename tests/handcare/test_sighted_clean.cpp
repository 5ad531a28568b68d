// Hand and leg cleaning played from the screen alone at the four window shapes: the foam bottle
// poured over the limb, the foam rubbed in with the finger where the skin still shows, showered
// off where foam or mask still shows, the drops dried with the towel, the mask painted on, the
// toe nails filed with the file's tip on the dirt it can see; every step held against its
// reference picture. At the smallest window each limb opens from the level screen by its card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/globals.h"
#include "engine/director.h"
#include "support/frame_reference.h"
#include "support/sighted_tools.h"

using namespace wedding;

namespace {

bool skin(eng::Color4B c) {
  return c.r > 150 && c.r > c.b + 55 && c.g > c.b + 12;  // warmer than the wallpaper
}
bool foam(eng::Color4B c) {
  return std::min({c.r, c.g, c.b}) > 185 && c.b + 8 >= c.r;
}
bool pink(eng::Color4B c) {
  return c.r > 200 && c.b > c.g + 8;
}
// The water drops: bluer than anything else on the limb.
bool drop(eng::Color4B c) {
  return c.b > c.r + 8 && c.b > 160;
}
// The dark grey-brown dirt on the toe nails (the leg's outline is a redder brown).
bool nailDirt(eng::Color4B c) {
  return c.r < 140 && c.r >= c.g + 20 && c.r < c.g + 48 && c.g > c.b;
}

// Moves of filing between looks: a nail takes some 60 moves over its dirt.
constexpr int kFileFrames = 90;

ToolLook tool(std::string name, std::string tray, std::string inHand, bool hinted) {
  ToolLook t;
  t.name = std::move(name);
  t.tray = std::move(tray);
  t.tool = std::move(inHand);
  t.hinted = hinted;
  return t;
}

ToolLook bottle() {
  ToolLook t = tool("foam bottle", "Spa_PanelFoamBotle.png", "Spa_FoamBotle1.png", true);
  t.glides = false;  // it stays to pour, then goes back
  return t;
}
const ToolLook kRub = tool("rub", "", "", false);  // the finger itself
const ToolLook kShower = tool("shower", "Spa_PanelShower.png", "", false);
// The towel shows in the hand only once it moves: followed by its tray, and done when no
// drop is left to dry.
ToolLook towelLook() {
  ToolLook t = tool("towel", "Mehndi_tool4.png", "", true);
  t.doneWhenClear = true;
  return t;
}
// Pink on the pink mask, the brush is hard to follow: its tray tells when it is done.
const ToolLook kBrush = tool("mask brush", "Spa_PanelMaskBrush2.png", "", true);
ToolLook file() {
  ToolLook t = tool("nail file", "HS_NailFile.png", "", true);
  t.trayTurn = -25;
  t.trayScore = 60;  // thin, and turned: resampled edges differ a lot
  return t;
}

struct Limb {
  bool hand;
  int level;
  WindowShape shape;
};

class SightedClean : public SightedTools, public ::testing::WithParamInterface<Limb> {
 protected:
  // The limb: the skin above the panel, as the set-up shows it (dirt is skin-coloured too).
  bool findLimb(const eng::Image& frame) {
    const PixelBox above{0, 0, width, panelArea().y};
    // Lighter than the dark red band along the top, less yellow than the buttons' gold.
    const std::vector<eng::Vec2> spots = where(
        frame, above, [](eng::Color4B c) { return skin(c) && c.g > 100 && c.g < c.b + 60; }, 12);
    if (spots.size() < 50) return false;
    limb = BoxAround(spots, 0, width, height);
    return true;
  }
  PixelBox middle() const {
    return {limb.x + limb.width / 4, limb.y + limb.height / 4, limb.width / 2, limb.height / 2};
  }
  bool pour() {
    if (!pickUp(bottle())) return false;
    if (!sweep(bottle(), middle(), nullptr, 0, "02-pour")) return false;
    hold(90);  // the cream drop lands and the foam is ready to rub in
    return true;
  }
  bool erasing(const ToolLook& t, const ColourTest& todo, const std::string& step) {
    if (!t.tray.empty() && !pickUp(t)) return false;
    return rub(t, limb, todo, step);
  }
  // The foam rubbed in with the finger until the shower can be taken: the toes keep their skin,
  // so the look alone does not tell when the rub is over.
  bool rubIn() {
    for (int tries = 0; tries < 6; ++tries) {
      if (!rub(kRub, limb, skin, tries == 0 ? "03-rub" : "")) return false;
      if (tryPickUp(kShower, 1.0)) return true;
    }
    stuck(look(), "the shower never comes after the rub");
    return false;
  }
  bool towel(const std::string& step) {
    if (!pickUp(towelLook())) return false;
    return sweep(towelLook(), limb, drop, 60, step);
  }
  bool fileNails();
  bool fileOneNail(PixelBox dirt, eng::Vec2 tip, eng::Image& last, int& chunks);
  std::vector<PixelBox> dirtLeft(const eng::Image& frame) const;
  bool playToEnd() {
    const bool washed = pour() && rubIn() && rub(kShower, limb, foam, "04-shower") &&
                        towel("05-towel") && erasing(kBrush, skin, "06-mask") &&
                        erasing(kShower, pink, "07-shower") && towel("08-towel");
    return washed && (GetParam().hand || fileNails());
  }
  PixelBox limb;
};

// Files the dirt in `dirt` until it stops fading; false when it never fades (not a nail's).
// `last` is the frame looked at last, nothing having happened since; it is kept up to date.
bool SightedClean::fileOneNail(PixelBox dirt, eng::Vec2 tip, eng::Image& last, int& chunks) {
  const eng::Vec2 d = CentreOf(dirt);
  // Small strokes round and round over the nail, as filing goes, a move a frame.
  std::vector<eng::Vec2> circle;
  for (int i = 0; i < kFileFrames; ++i) {
    const float a = i * 3.14159265f / 4;
    circle.push_back(d - tip + eng::Vec2{std::cos(a), std::sin(a)} * units(18));
  }
  // The file is put down before each look, so that only the nail shows: the dirt fades while it
  // is filed and stops changing once it has gone.
  const int grain = std::max(1, static_cast<int>(units(2)));
  for (int tries = 0; tries < 12 && chunks++ < 50; ++tries) {
    regrab();
    walk(circle, kFileFrames);
    up();
    hold(30);
    const eng::Image now = look();
    const bool changed = !PixelsChanged(last, now, dirt, grain, 6).empty();
    last = now;
    if (nextButtonIn(now).found) return true;  // that was the last nail
    if (!changed) return tries > 0;
  }
  return false;
}

// The dirt left on the nails, in groups (a dot within 45 units of a group joins it), biggest
// first.
std::vector<PixelBox> SightedClean::dirtLeft(const eng::Image& frame) const {
  std::vector<std::vector<eng::Vec2>> groups;
  for (eng::Vec2 p : where(frame, limb, nailDirt, 4)) {
    auto joins = [&](const std::vector<eng::Vec2>& g) {
      return std::any_of(g.begin(), g.end(),
                         [&](eng::Vec2 q) { return q.distance(p) < units(45); });
    };
    auto near = std::find_if(groups.begin(), groups.end(), joins);
    if (near == groups.end()) {
      groups.push_back({p});
    } else {
      near->push_back(p);
    }
  }
  std::sort(groups.begin(), groups.end(),
            [](const auto& a, const auto& b) { return a.size() > b.size(); });
  // On the toes: in the limb's upper half, with skin all round (the hall's lamps and the
  // hangers along the bands beside the ankle have dark lines too).
  std::vector<PixelBox> boxes;
  for (const auto& g : groups) {
    if (g.size() < 4) continue;
    const PixelBox box = BoxAround(g, units(6), width, height);
    if (box.y + box.height > limb.y + limb.height / 2) continue;
    const PixelBox round = Widened(box, units(20));
    const size_t all = where(
                           frame, round, [](eng::Color4B) { return true; }, 4)
                           .size();
    if (where(frame, round, skin, 4).size() * 3 >= all) boxes.push_back(box);
  }
  return boxes;
}

bool SightedClean::fileNails() {
  if (!pickUp(file())) return false;
  const eng::Image frame = look();
  if (dirtLeft(frame).size() < 5) {
    stuck(frame, "fewer than five dirty nails on screen");
    return false;
  }
  // The file shows once it moves: what the move changed near the finger is the file, and its
  // tip is its far end up and to the right.
  moveTo(finger - eng::Vec2{0, units(120)});
  const eng::Image withFile = look();
  const float r = units(260);
  const PixelBox nearby{static_cast<int>(finger.x - r), static_cast<int>(finger.y - r),
                        static_cast<int>(2 * r), static_cast<int>(2 * r)};
  const std::vector<eng::Vec2> drawn =
      PixelsChanged(frame, withFile, nearby, std::max(1, static_cast<int>(units(2))));
  if (drawn.empty()) {
    stuck(withFile, "the nail file does not show in the hand");
    return false;
  }
  eng::Vec2 far = drawn.front();
  for (eng::Vec2 p : drawn)
    if (p.x - p.y > far.x - far.y) far = p;
  const eng::Vec2 tip = far - finger;
  SightedDebug("file: tip %.0f %.0f from the finger", tip.x / unit, tip.y / unit);
  up();
  hold(30);
  lookingFor = "file";
  eng::Image last = look();
  // Each nail where its dirt showed at first, while it was plain to see; twice round, in case
  // a faint trace stayed.
  std::vector<PixelBox> nails = dirtLeft(frame);
  nails.resize(5);
  int chunks = 0;
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < nails.size(); ++i) {
      fileOneNail(nails[i], tip, last, chunks);
      if (nextButtonIn(last).found) return true;
      if (round == 0 && i == 1) {
        EXPECT_TRUE(MatchesReference(last, reference("09-file-half")));
      }
    }
  }
  stuck(look(), "the nails look clean but the cleaning does not end");
  return false;
}

const Limb kCases[] = {
    {true, 1, {640, 1136}},   {true, 1, {1080, 2340}},  {true, 1, {1440, 3200}},
    {true, 1, {1536, 2048}},  {false, 2, {640, 1136}},  {false, 2, {1080, 2340}},
    {false, 2, {1440, 3200}}, {false, 2, {1536, 2048}},
};

TEST_P(SightedClean, PlaysEveryStepFromTheScreen) {
  const Limb& c = GetParam();
  activity = c.hand ? "clean-hand" : "clean-leg";
  startAt(c.shape);
  eng::director().getStore().setIntegerForKey("UnlockLevel", 2);
  eng::director().getStore().flush();
  if (c.shape.width == 640) {
    showScene(1);
    ASSERT_TRUE(openLevelByCard(c.level));
  } else {
    showScene(c.level + 1);
  }
  ASSERT_EQ(sceneName(), "HandCleanView");
  hold(30);
  const eng::Image setUp = look();
  EXPECT_TRUE(MatchesReference(setUp, reference("01-setup")));
  if (!findLimb(setUp)) {
    stuck(setUp, "no limb on screen");
    return;
  }
  ASSERT_TRUE(playToEnd());
  const PictureMatch next = waitForNextButton();
  if (!next.found) stuck(look(), "no next button");
  ASSERT_TRUE(next.found) << "no next button at the end (best score " << next.score << ")";
  EXPECT_TRUE(particlesOver(limb)) << "the cleaning ends without a celebration";
  hold(60);
  compare("10-end");
  driver().tap(next.centre.x, next.centre.y);
  hold(30);
  EXPECT_EQ(sceneName(), "LevelScreen");
  reportLooks();
}

INSTANTIATE_TEST_SUITE_P(Limbs, SightedClean, ::testing::ValuesIn(kCases), [](const auto& info) {
  return std::string(info.param.hand ? "Hand" : "Leg") +
         ShapeName(info.param.shape.width, info.param.shape.height);
});

}  // namespace
