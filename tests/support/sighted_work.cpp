// The sighted player at work with a tool: learning where it acts, then rubbing, sweeping or
// holding it in chunks of frames with a look after each, until the frame shows it done.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "support/frame_reference.h"
#include "support/sighted_tools.h"

namespace wedding {

namespace {

// Frames of work between looks: short enough to see the last tray of a step before it has slid
// out of the window.
constexpr int kChunk = 45;
constexpr int kMostChunks = 60;

// The path from its point nearest to `from` on, then round to the start: the finger goes on
// where it is rather than jumping back to the first row.
std::vector<eng::Vec2> fromNearest(std::vector<eng::Vec2> path, eng::Vec2 from) {
  if (path.empty()) return path;
  size_t best = 0;
  for (size_t i = 1; i < path.size(); ++i)
    if (path[i].distance(from) < path[best].distance(from)) best = i;
  std::rotate(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(best), path.end());
  return path;
}

}  // namespace

void SightedTools::walk(const std::vector<eng::Vec2>& path, int frames) {
  framesSinceLook = 0;
  for (eng::Vec2 p : path) {
    moveTo(p);
    if (framesSinceLook >= frames) return;
  }
  if (framesSinceLook < frames) hold(frames - framesSinceLook);
}

void SightedTools::regrab() {
  // The tray was active a moment ago and nothing else has happened: no need to look.
  down(held.tray.centre);
}

bool SightedTools::work(const std::string& what, PixelBox area, const Planner& plan,
                        const DoneTest& done, const std::string& step) {
  eng::Image frame = seen;
  lookingFor = "work";
  int unchanged = 0;
  const int grain = std::max(1, static_cast<int>(units(4)));
  for (int chunk = 0; chunk < kMostChunks; ++chunk) {
    walk(fromNearest(plan(frame), finger), kChunk);
    const eng::Image next = look();
    seen = next;
    if (done(next)) {
      if (!step.empty()) {
        EXPECT_TRUE(MatchesReference(next, reference(step + "-done")));
      }
      finish();
      return true;
    }
    if (chunk == 0 && !step.empty()) {
      EXPECT_TRUE(MatchesReference(next, reference(step + "-half")));
    }
    unchanged = PixelsChanged(frame, next, area, grain).empty() ? unchanged + 1 : 0;
    if (unchanged >= 3) {
      stuck(next, "working the " + what + " over the bride changes nothing");
      finish();
      return false;
    }
    frame = next;
  }
  stuck(frame, "the " + what + " never finishes");
  finish();
  return false;
}

eng::Vec2 SightedTools::learnWorkingPoint(PixelBox area) {
  const eng::Image before = seen;
  const eng::Vec2 c = CentreOf(area);
  const float reach = area.width / 4.0f;
  trail.clear();
  recording = true;
  moveTo({c.x - reach, c.y});
  moveTo({c.x + reach, c.y}, 10);
  moveTo({c.x + reach, c.y - reach}, 10);
  recording = false;
  finish();
  lookingFor = "learn";
  seen = look();
  // Which pixels the stroke changed, every 2 units of the area.
  const int step = std::max(1, static_cast<int>(units(2)));
  const int cols = area.width / step + 1, rows = area.height / step + 1;
  std::vector<uint8_t> changed(static_cast<size_t>(cols) * rows, 0);
  size_t count = 0;
  for (eng::Vec2 p : PixelsChanged(before, seen, area, step)) {
    changed[static_cast<size_t>((p.y - area.y) / step) * cols +
            static_cast<size_t>((p.x - area.x) / step)] = 1;
    ++count;
  }
  if (count < 10) return {NAN, NAN};
  // The offset that lays the finger's path over the most changed pixels; the middle of the
  // best offsets, as the erased trail is wider than one pixel.
  auto hits = [&](eng::Vec2 o) {
    int n = 0;
    for (eng::Vec2 p : trail) {
      const eng::Vec2 q = p + o;
      const int x = static_cast<int>((q.x - area.x) / step);
      const int y = static_cast<int>((q.y - area.y) / step);
      if (x >= 0 && y >= 0 && x < cols && y < rows) n += changed[static_cast<size_t>(y) * cols + x];
    }
    return n;
  };
  std::vector<std::pair<int, eng::Vec2>> scored;
  int best = 0;
  for (float dy = -units(220); dy <= units(220); dy += units(6)) {
    for (float dx = -units(220); dx <= units(220); dx += units(6)) {
      const int n = hits({dx, dy});
      best = std::max(best, n);
      scored.push_back({n, {dx, dy}});
    }
  }
  eng::Vec2 sum;
  int k = 0;
  for (const auto& [n, o] : scored) {
    if (n * 20 >= best * 19) sum += o, ++k;
  }
  return sum / static_cast<float>(k);
}

bool SightedTools::rub(const ToolLook& tool, PixelBox area, const ColourTest& todo,
                       const std::string& step) {
  const bool withTool = !tool.tray.empty();
  size_t atStart = 0;
  if (!withTool) {
    held = {};
    seen = look();
    atStart = where(seen, area, todo, 16).size();
  }
  // The finger itself works where it touches; a tool is learnt from what a stroke changes.
  const eng::Vec2 offset = withTool ? learnWorkingPoint(area) : eng::Vec2{};
  if (std::isnan(offset.x)) {
    stuck(seen, "a stroke of the " + tool.name + " changes nothing on the bride");
    return false;
  }
  SightedDebug("%s: works %.0f, %.0f units from the finger", tool.name.c_str(), offset.x / unit,
               offset.y / unit);
  if (withTool) regrab();
  // Where the look still shows; when that stops shrinking (a highlight that is no foam), the
  // whole area for a while.
  size_t fewest = SIZE_MAX;
  int stale = 0;
  auto plan = [&](const eng::Image& frame) {
    std::vector<eng::Vec2> spots = where(frame, area, todo, 16);
    if (spots.size() * 10 < fewest * 9) {
      fewest = spots.size();
      stale = 0;
    } else {
      ++stale;
    }
    if (spots.size() < 6 || stale % 6 >= 3) spots = Grid(area, units(36), units(48));
    std::vector<eng::Vec2> path;
    for (eng::Vec2 p : Serpentine(spots, units(40))) path.push_back(p - offset);
    return path;
  };
  // Without a tool, done once most of what showed has gone and rubbing on takes no more away
  // (the toes keep their skin).
  size_t before = SIZE_MAX;
  int still = 0;
  auto done = [&](const eng::Image& frame) {
    if (withTool) return toolDone(frame);
    const size_t left = where(frame, area, todo, 16).size();
    still = left + left / 50 + 1 >= before ? still + 1 : 0;
    before = left;
    SightedDebug("%s: %zu of %zu left", tool.name.c_str(), left, atStart);
    return left * 6 < atStart || (left * 5 < atStart * 3 && still >= 2);
  };
  return work(tool.name, area, plan, done, step);
}

bool SightedTools::sweep(const ToolLook& tool, PixelBox area, const ColourTest& todo,
                         float reachUnits, const std::string& step) {
  auto plan = [&](const eng::Image& frame) {
    std::vector<eng::Vec2> spots;
    if (todo) spots = where(frame, area, todo, 10);
    const PixelBox box = spots.empty() ? Widened(area, units(reachUnits))
                                       : BoxAround(spots, units(reachUnits), width, height);
    SightedDebug("%s: %zu spots, sweeping %d %d %d %d", tool.name.c_str(), spots.size(), box.x,
                 box.y, box.width, box.height);
    return Serpentine(Grid(box, units(30), units(40)), units(40));
  };
  // Gone means seen before and missing at two looks in a row (drops blink as they run).
  bool seenTodo = todo && !where(seen, area, todo, 10).empty();
  int clearLooks = 0;
  auto done = [&](const eng::Image& frame) {
    if (tool.doneWhenClear && todo) {
      const bool clear = where(frame, area, todo, 10).empty();
      seenTodo = seenTodo || !clear;
      clearLooks = clear ? clearLooks + 1 : 0;
      if (seenTodo && clearLooks >= 2) return true;
    }
    return toolDone(frame);
  };
  return work(tool.name, area, plan, done, step);
}

bool SightedTools::holdAt(const ToolLook& tool, eng::Vec2 at, const std::string& step) {
  const eng::Vec2 spot = at - held.toolOffset;
  auto plan = [spot](const eng::Image&) { return std::vector<eng::Vec2>{spot}; };
  // Held still, the frame may not change between looks: `area` empty keeps that from counting.
  return work(
      tool.name, {0, 0, width, height}, plan, [this](const eng::Image& f) { return toolDone(f); },
      step);
}

}  // namespace wedding
