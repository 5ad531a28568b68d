#include "support/sighted_tools.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "support/frame_reference.h"

namespace wedding {

namespace {

const char* const kFolders[] = {"Common", "SpaView", "HandClean", "MehndiView", "LevelScreen"};

const eng::Image& picture(const std::string& name) {
  static std::map<std::string, eng::Image> cache;
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  eng::Image image;
  for (const char* folder : kFolders) {
    image = BuiltPicture(folder, name);
    if (!image.empty()) break;
  }
  return cache.emplace(name, std::move(image)).first->second;
}

// The share of a picture's pixels that are drawn (alpha of half or more).
double opaqueShare(const std::string& name) {
  const eng::Image& p = picture(name);
  if (p.empty()) return 1;
  size_t n = 0;
  for (size_t i = 3; i < p.pixels.size(); i += 4) n += p.pixels[i] >= 128;
  return static_cast<double>(n) / (static_cast<size_t>(p.width) * p.height);
}

// Where the pointing hand's finger tip sits in its picture, as fractions: the middle of its
// topmost opaque row (the finger points up).
eng::Vec2 hintTip() {
  const eng::Image& hand = picture("HandIndication.png");
  for (int y = 0; y < hand.height; ++y) {
    int sum = 0, count = 0;
    for (int x = 0; x < hand.width; ++x)
      if (hand.at(x, y).a >= 250) sum += x, ++count;
    if (count > 0)
      return {(sum / static_cast<float>(count)) / hand.width, (y + 6.0f) / hand.height};
  }
  return {0.5f, 0.5f};
}

}  // namespace

void SightedTools::startAt(WindowShape shape) {
  width = shape.width;
  height = shape.height;
  unit = PixelsPerUnit(width, height);
  launchOptions["seed"] = "7";  // repeatable particles and pimples
  launch(width, height);
}

void SightedTools::reportLooks() const {
  if (!std::getenv("SIGHTED_DEBUG")) return;
  std::fprintf(stderr, "%d looks, %.1f s:", looks, lookSeconds);
  for (const auto& [why, n] : looksFor) std::fprintf(stderr, " %s %d", why.c_str(), n);
  std::fputc('\n', stderr);
}

eng::Image SightedTools::look() {
  ++looks;
  ++looksFor[lookingFor];
  const auto t0 = std::chrono::steady_clock::now();
  eng::Image frame = CurrentFrame();
  lookSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return frame;
}

PictureMatch SightedTools::find(const eng::Image& frame, const std::string& name, PixelBox area,
                                double maxScore, float turn) const {
  const eng::Image& p = picture(name);
  if (p.empty()) return {};
  static std::map<std::pair<std::string, float>, eng::Image> turned;
  const auto key = std::make_pair(name, turn);
  if (turn != 0 && !turned.count(key)) turned[key] = Turned(p, turn);
  const eng::Image& shown = turn == 0 ? p : turned[key];
  return FindPicture(frame, shown, unit, area, maxScore);
}

bool SightedTools::findOrigin(const eng::Image& frame, const std::string& name, PixelBox part,
                              eng::Vec2& origin) const {
  const eng::Image& whole = picture(name);
  if (whole.empty()) return false;
  eng::Image cut;
  cut.width = part.width;
  cut.height = part.height;
  cut.pixels.resize(static_cast<size_t>(part.width) * part.height * 4);
  for (int y = 0; y < part.height; ++y)
    std::copy_n(&whole.pixels[(static_cast<size_t>(part.y + y) * whole.width + part.x) * 4],
                part.width * 4, &cut.pixels[static_cast<size_t>(y) * part.width * 4]);
  const PictureMatch m = FindPicture(frame, cut, unit);
  if (!m.found) return false;
  origin = {m.box.x - part.x * unit / 2, m.box.y - part.y * unit / 2};
  return true;
}

std::vector<eng::Vec2> SightedTools::where(const eng::Image& frame, PixelBox area,
                                           const ColourTest& shows, float stepUnits) const {
  return PixelsWhere(frame, area, std::max(1, static_cast<int>(units(stepUnits))), shows);
}

void SightedTools::stuck(const eng::Image& frame, const std::string& what) {
  const std::string file =
      screenshotPath("sighted-stuck-" + activity + "-" + ShapeName(width, height) + ".png");
  frame.savePng(file, false);
  ADD_FAILURE() << activity << " at " << ShapeName(width, height) << ": " << what << " (frame in "
                << file << ")";
}

void SightedTools::down(eng::Vec2 p) {
  p.x = std::clamp(p.x, 1.0f, width - 2.0f);
  p.y = std::clamp(p.y, 1.0f, height - 2.0f);
  finger = p;
  fingerDown = true;
  driver().down(p.x, p.y);
  driver().step();
}

void SightedTools::moveTo(eng::Vec2 p, float stepUnits) {
  p.x = std::clamp(p.x, 1.0f, width - 2.0f);
  p.y = std::clamp(p.y, 1.0f, height - 2.0f);
  if (!fingerDown) {
    down(p);
    return;
  }
  const float d = finger.distance(p);
  const int n = std::max(1, static_cast<int>(std::ceil(d / units(stepUnits))));
  const eng::Vec2 from = finger;
  for (int i = 1; i <= n; ++i) {
    const eng::Vec2 q = from + (p - from) * (static_cast<float>(i) / n);
    driver().move(q.x, q.y);
    driver().step();
    ++framesSinceLook;
    if (recording) trail.push_back(q);
  }
  finger = p;
}

void SightedTools::up() {
  if (!fingerDown) return;
  driver().up(finger.x, finger.y);
  fingerDown = false;
  driver().step();
}

void SightedTools::hold(int frames) {
  driver().step(frames);
}

bool SightedTools::waitForHint(const ToolLook& tool, eng::Vec2& tip) {
  static const eng::Vec2 fraction = hintTip();
  lookingFor = "hint";
  eng::Image frame;
  hold(60);  // the step's trays take a second to slide in before the hand shows
  for (int tries = 0; tries < 40; ++tries) {
    frame = look();
    // Drawn over the bride's skin, a hand is nearly skin: only a close match counts.
    const PictureMatch hand = find(frame, "HandIndication.png", panelArea(), 6);
    if (hand.found) {
      SightedDebug("hint for %s: box %d %d %d %d score %.0f", tool.name.c_str(), hand.box.x,
                   hand.box.y, hand.box.width, hand.box.height, hand.score);
      tip = {hand.box.x + fraction.x * hand.box.width, hand.box.y + fraction.y * hand.box.height};
      hold(60);  // the hand jumps onto the bride; the tray is in plain view again
      return true;
    }
    hold(24);  // the hand rests 30 frames at the tray in every round it shows
  }
  stuck(frame, "no pointing hand rests near the panel for the " + tool.name);
  return false;
}

bool SightedTools::pickUp(const ToolLook& tool, double seconds) {
  return takeTray(tool, seconds, true);
}

bool SightedTools::tryPickUp(const ToolLook& tool, double seconds) {
  return takeTray(tool, seconds, false);
}

bool SightedTools::takeTray(const ToolLook& tool, double seconds, bool mustTake) {
  eng::Vec2 tip;
  if (tool.hinted && !waitForHint(tool, tip)) return false;
  eng::Image frame;
  lookingFor = "pick-up";
  bool hintChecked = !tool.hinted;
  for (int frames = 0, wait = 30; frames < seconds * 60; frames += wait, wait += 15) {
    frame = look();
    // The pointing hand comes back over the trays now and then: look past it.
    for (int i = 0; i < 8 && find(frame, "HandIndication.png", panelArea(), 6).found; ++i) {
      hold(15);
      frame = look();
    }
    // A tray handing out pieces (a plate of slices) is found by a piece still on it.
    const bool byPiece = !tool.grip.empty();
    const PictureMatch tray =
        byPiece ? find(frame, tool.grip, panelArea())
                : find(frame, tool.tray, panelArea(), tool.trayScore, tool.trayTurn);
    if (!tray.found) {
      SightedDebug("%s: no tray (best score %.0f at %d %d)", tool.name.c_str(), tray.score,
                   tray.box.x, tray.box.y);
      hold(wait);
      continue;
    }
    if (!hintChecked) {
      hintChecked = true;
      if (!Widened(tray.box, units(10)).contains(tip)) {
        stuck(frame, "the pointing hand rests at (" + std::to_string(int(tip.x)) + ", " +
                         std::to_string(int(tip.y)) + "), off the " + tool.name + "'s tray");
        return false;
      }
    }
    const eng::Vec2 at = tray.centre;
    down(at);
    hold(1);
    const eng::Image after = look();
    // Taken when a good part of what the tray shows changed: it hides, or a slice leaves it.
    const int step = std::max(1, static_cast<int>(units(4)));
    const double shown = static_cast<double>(tray.box.width / step) * (tray.box.height / step) *
                         opaqueShare(byPiece ? tool.grip : tool.tray);
    const size_t changed = PixelsChanged(frame, after, tray.box, step).size();
    SightedDebug("%s: tray at %d %d (score %.0f), %zu of %.0f changed", tool.name.c_str(),
                 tray.box.x, tray.box.y, tray.score, changed, shown);
    if (changed > 0.15 * shown) {
      held = {tool, tray, {}, false, false};
      held.emptied = after;
      seen = after;
      SightedDebug("%s: taken at %.0f %.0f", tool.name.c_str(), at.x, at.y);
      if (!tool.tool.empty()) {
        // Near the finger: the same picture may already lie elsewhere (a slice on an eye).
        const float r = units(220);
        const PixelBox nearby{static_cast<int>(finger.x - r), static_cast<int>(finger.y - r),
                              static_cast<int>(2 * r), static_cast<int>(2 * r)};
        const PictureMatch t = find(after, tool.tool, nearby, 60);
        held.tracked = t.found;
        if (t.found) held.toolOffset = t.centre - finger;
      }
      return true;
    }
    up();
    hold(wait);
  }
  if (mustTake) stuck(frame, "the " + tool.name + "'s tray cannot be taken");
  return false;
}

PictureMatch SightedTools::toolOnScreen(const eng::Image& frame, const std::string& name,
                                        float turn) {
  const float r = units(260);
  const PixelBox nearby{static_cast<int>(finger.x - r), static_cast<int>(finger.y - r),
                        static_cast<int>(2 * r), static_cast<int>(2 * r)};
  return find(frame, name, nearby, 60, turn);
}

bool SightedTools::trayBack(const eng::Image& frame) const {
  if (held.look.tray.empty() || held.look.trayStays) return false;
  // Anywhere along its row: the last tray of a step slides away as soon as it is back. A thin
  // tray, matched loosely, only where it was: along the row it would match its neighbours.
  const PixelBox row = held.look.trayScore > 40
                           ? Widened(held.tray.box, units(12))
                           : PixelBox{0, held.tray.box.y - static_cast<int>(units(12)), width,
                                      held.tray.box.height + static_cast<int>(units(24))};
  return find(frame, held.look.tray, row, held.look.trayScore, held.look.trayTurn).found;
}

bool SightedTools::toolFollows(const eng::Image& frame) {
  if (!held.tracked) return true;
  const eng::Image& p = picture(held.look.tool);
  const float w = p.width * unit / 2, h = p.height * unit / 2;
  const eng::Vec2 c = finger + held.toolOffset;
  // Wide enough for the change from the pick-up offset to the moving one; the offset is then
  // taken from where the tool shows.
  const float slack = units(60);
  const PixelBox area{static_cast<int>(c.x - w / 2 - slack), static_cast<int>(c.y - h / 2 - slack),
                      static_cast<int>(w + 2 * slack), static_cast<int>(h + 2 * slack)};
  const PictureMatch m = find(frame, held.look.tool, area, 60);
  if (m.score >= 1e8) return true;  // too near the window's edge to tell: it is not gone
  if (m.found)
    held.toolOffset = m.centre - finger;
  else
    SightedDebug("%s: not near the finger (best score %.0f)", held.look.name.c_str(), m.score);
  return m.found;
}

bool SightedTools::checkGlide(const eng::Image& frame) {
  const PictureMatch t = find(frame, held.look.tool, {}, 40);
  SightedDebug("glide: found %d at %.0f %.0f score %.0f", t.found, t.centre.x, t.centre.y, t.score);
  const eng::Vec2 home = held.tray.centre;
  const eng::Vec2 was = finger + held.toolOffset;
  if (!t.found) return true;  // parked already, or hidden under the panel's edge
  if (t.centre.distance(home) > was.distance(home) + units(20)) {
    stuck(frame, "the " + held.look.name + " moves away from its tray when done");
    return false;
  }
  return true;
}

bool SightedTools::hintElsewhere(const eng::Image& frame) const {
  if (held.emptied.empty()) return false;
  const PictureMatch hand = find(frame, "HandIndication.png", panelArea(), 6);
  if (!hand.found) return false;
  // Still resting on the held tool's own tray, it only repeats what it showed.
  static const eng::Vec2 fraction = hintTip();
  const eng::Vec2 tip{hand.box.x + fraction.x * hand.box.width,
                      hand.box.y + fraction.y * hand.box.height};
  return !Widened(held.tray.box, units(10)).contains(tip);
}

bool SightedTools::toolDone(const eng::Image& frame) {
  if (held.done) return true;
  if (trayBack(frame)) {
    SightedDebug("%s: its tray shows again", held.look.name.c_str());
    return held.done = true;
  }
  // The step is over when the pointing hand shows the next tray or the next button shows.
  if (hintElsewhere(frame) || nextButtonIn(frame).found) {
    SightedDebug("%s: the game has moved on", held.look.name.c_str());
    return held.done = true;
  }
  if (!held.tracked || toolFollows(frame)) return false;
  SightedDebug("%s: left the finger", held.look.name.c_str());
  if (held.look.glides) checkGlide(frame);
  return held.done = true;
}

void SightedTools::finish() {
  up();
  hold(30);  // the touch cool-down and the glide back
}

PictureMatch SightedTools::nextButtonIn(const eng::Image& frame) const {
  PictureMatch m;
  for (float scale : {1.0f, 0.92f, 1.08f}) {  // it pulses
    m = FindPicture(frame, picture("Btn_Next.png"), unit, {}, 40, scale);
    if (m.found) return m;
  }
  return m;
}

PictureMatch SightedTools::waitForNextButton(double seconds) {
  PictureMatch m;
  for (int frames = 0; frames < seconds * 60; frames += 15) {
    m = nextButtonIn(look());
    if (m.found) return m;
    hold(15);
  }
  return m;
}

bool SightedTools::particlesOver(PixelBox area) {
  const eng::Image a = look();
  hold(4);
  const eng::Image b = look();
  SightedDebug("particles: %zu pixels changed",
               PixelsChanged(a, b, area, std::max(1, static_cast<int>(units(4)))).size());
  return PixelsChanged(a, b, area, std::max(1, static_cast<int>(units(4)))).size() > 20;
}

bool SightedTools::openLevelByCard(int level) {
  const std::string card = "Level_" + std::to_string(level) + ".png";
  hold(150);  // the cards' opening sweep is over
  eng::Image frame;
  for (int swipes = 0; swipes < 12; ++swipes) {
    frame = look();
    // The cards differ only in their number and name: only a close match is this level's.
    const PictureMatch m = find(frame, card, {}, 8);
    if (m.found) {
      driver().tap(m.centre.x, m.centre.y);
      hold(60);
      return true;
    }
    // The next card sits to the right: drag the page to the left, slowly, as a thumb does.
    driver().drag(width * 0.8f, height * 0.5f, width * 0.2f, height * 0.5f, 0.4);
    hold(60);
  }
  stuck(frame, card + " never shows on the level screen");
  return false;
}

std::string SightedTools::reference(const std::string& step) const {
  return activity + "/" + ShapeName(width, height) + "/" + step;
}

void SightedTools::compare(const std::string& step) {
  EXPECT_TRUE(MatchesReference(look(), reference(step)));
}

}  // namespace wedding
