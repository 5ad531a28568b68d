// The scenes the scene benchmark visits: every row of the activity table, in its order (each
// opened for its level, as the level screen does), with a busy moment played with one finger
// (tools moving, particles on) where one is given below; a row without one is only opened.
#pragma once
#include <algorithm>
#include <string_view>
#include <vector>

#include "app/activities.h"
#include "core/globals.h"
#include "engine/math.h"

namespace wedding::bench {

// One finger: put down at `from`, moved in a straight line to `to` over `frames` frames, lifted
// when `lift`; then `waitFrames` frames without touching. Points are window pixels of the
// benchmark's 1080x2340 window, y down.
struct Stroke {
  eng::Vec2 from, to;
  int frames = 30;
  bool lift = true;
  int waitFrames = 0;
};

struct SceneCase {
  int sceneNo;
  const char* name;          // for the table
  int level;                 // the level it is opened for (1 for the menus)
  std::vector<Stroke> busy;  // the busy moment
  int settleFrames = 30;     // frames between the build and the busy moment
};

// Rubbing to and fro over a rectangle (window pixels), `passes` times, without lifting.
inline std::vector<Stroke> rubbing(eng::Vec2 start, eng::Rect area, int passes) {
  std::vector<Stroke> strokes{{start, {area.getMinX(), area.getMidY()}, 12, false}};
  for (int i = 0; i < passes; ++i) {
    const float y = area.getMinY() + area.size.height * float(i % 5 + 1) / 6.0f;  // five bands
    const bool right = i % 2 == 0;
    strokes.push_back({{right ? area.getMinX() : area.getMaxX(), y},
                       {right ? area.getMaxX() : area.getMinX(), y},
                       14,
                       false});
  }
  strokes.back().lift = true;
  return strokes;
}

// A strip dragged from `from` to `to`, then a tap on `pick` and a second for what it starts.
inline std::vector<Stroke> stripThenPick(eng::Vec2 from, eng::Vec2 to, eng::Vec2 pick) {
  return {{from, to, 30, true, 20}, {pick, pick, 1, true, 60}};
}

struct BusyMoment {
  const char* name;  // the activity's
  std::vector<Stroke> busy;
  int settleFrames = 30;
};

inline std::vector<BusyMoment> busyMoments() {
  return {
      {"MainScreen", {{{540, 1000}, {540, 1000}, 1, true, 60}}},
      // Paging through the level cards, one page each way.
      {"LevelScreen",
       {{{950, 1170}, {130, 1170}, 20, true, 40}, {{130, 1170}, {950, 1170}, 20, true, 40}}},
      // The foam bottle from its tray rubbed over the face (erase stamps, foam particles).
      {"SpaView", rubbing({253, 2006}, {220, 800, 640, 560}, 8), 240},
      // The item strip scrolled, then an item put on the face (its sparkles play).
      {"Makeup",
       {{{950, 1970}, {130, 1970}, 30, true, 20}, {{555, 1970}, {555, 1970}, 1, true, 40}}},
      // The foam bottle from its tray rubbed over the hand, or over the foot.
      {"HandClean", rubbing({291, 1969}, {330, 800, 420, 700}, 8), 240},
      {"LegClean", rubbing({291, 1969}, {330, 800, 420, 700}, 8), 240},
      // The design strip scrolled, then a design chosen (the cone draws it).
      {"HandMehndi", stripThenPick({950, 2013}, {130, 2013}, {167, 2013}), 240},
      {"LegMehndi", stripThenPick({950, 2013}, {130, 2013}, {167, 2013}), 240},
      // The piece strip scrolled, then a piece put on.
      {"HandDeco", stripThenPick({950, 1948}, {130, 1948}, {537, 1948}), 240},
      {"LegDeco", stripThenPick({950, 1948}, {130, 1948}, {537, 1948}), 240},
      // The side panel scrolled, then a category opened.
      {"Dressup", stripThenPick({125, 1300}, {125, 700}, {125, 1050}), 120},
      // The backdrop picker opened.
      {"PhotoShoot", {{{97, 294}, {97, 294}, 1, true, 60}}, 120},
  };
}

inline std::vector<SceneCase> sceneCases() {
  std::vector<SceneCase> cases;
  const std::vector<BusyMoment> moments = busyMoments();
  for (const Activity& a : gameActivities()) {
    SceneCase c{a.sceneNo, a.name, std::max(1, a.level), {}};
    for (const BusyMoment& m : moments)
      if (std::string_view(m.name) == a.name) {
        c.busy = m.busy;
        c.settleFrames = m.settleFrames;
      }
    cases.push_back(std::move(c));
  }
  return cases;
}

}  // namespace wedding::bench
