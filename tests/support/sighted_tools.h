// A player for the tool activities (face spa, cleaning) that decides from the rendered frame
// alone: it finds the trays by their pictures on the panel, checks that the pointing hand rests
// on the tray it then picks, rubs where the frame still shows the look to change, sweeps the
// counting tools over the rings or dirt it can see, and judges a tool done when the tray shows
// again or the tool leaves the finger. Touches go through the driver at window pixels, one
// move per frame; a frame is drawn only when the player looks.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "support/screen_search.h"
#include "support/window_shapes.h"

namespace wedding {

using ColourTest = std::function<bool(eng::Color4B)>;

// How a tool looks: its tray on the panel and, when it is drawn unturned, the tool in the hand.
struct ToolLook {
  std::string name;    // for messages and picture names
  std::string tray;    // the tray's built picture
  std::string tool;    // the hand tool's picture; empty when turned or animated
  std::string grip;    // where on the tray the finger goes (a slice on a plate), if not its middle
  float trayTurn = 0;  // degrees, as the tray is drawn (clockwise)
  double trayScore =
      40;               // how far its look may be from the built picture (thin ones resample badly)
  bool hinted = false;  // the pointing hand shows this tray when its step begins
  bool glides = true;   // goes back to its tray when done (else it stays where it acted)
  bool trayStays = false;      // the tray stays on the panel while the tool is in the hand
  bool doneWhenClear = false;  // a sweep is over when what it sweeps for has gone
};

class SightedTools : public GameFixture {
 protected:
  void startAt(WindowShape shape);

  // --- eyes ---
  eng::Image look();
  float units(float designUnits) const { return designUnits * unit; }
  // Where the panel with its trays is: the lowest 30 % of the window at every shape.
  PixelBox panelArea() const {
    const int top = height * 7 / 10;
    return {0, top, width, height - top};
  }
  PictureMatch find(const eng::Image& frame, const std::string& picture, PixelBox area = {},
                    double maxScore = 40, float turn = 0) const;
  // Where the picture's top-left corner is on the window, found by the part `part` (picture
  // pixels) of it; false when the part is not on screen.
  bool findOrigin(const eng::Image& frame, const std::string& picture, PixelBox part,
                  eng::Vec2& origin) const;
  // Samples of `area` every `stepUnits` whose colour `shows` accepts.
  std::vector<eng::Vec2> where(const eng::Image& frame, PixelBox area, const ColourTest& shows,
                               float stepUnits = 12) const;
  // Writes the frame the player is stuck at next to the screenshots and fails the test.
  void stuck(const eng::Image& frame, const std::string& what);

  // --- finger ---
  void down(eng::Vec2 p);
  void moveTo(eng::Vec2 p, float stepUnits = 16);  // one move per frame along the way
  void up();
  void hold(int frames);

  // --- tools ---
  // Waits for the tray on the panel (and, for a hinted tool, for the pointing hand resting on
  // it), puts the finger down on it and keeps it there; true once the frame shows it taken.
  bool pickUp(const ToolLook& tool, double seconds = 10);
  // The same without failing: whether the tray could be taken within `seconds`.
  bool tryPickUp(const ToolLook& tool, double seconds);
  // The step names give the references the work's first look and its last are held against
  // ("<step>-half", "<step>-done"); empty: none.
  // Rubs the tool's working point over what `todo` still finds in `area` until the tool is done
  // (without a tray: the finger itself, until `todo` finds next to nothing); the working point is
  // learnt first from what a short stroke changes. Lifts at the end.
  bool rub(const ToolLook& tool, PixelBox area, const ColourTest& todo, const std::string& step);
  // For tools whose working point the frame does not show: sweeps the finger over what `todo`
  // finds, widened by `reachUnits` on every side, until the tool is done. Lifts at the end.
  bool sweep(const ToolLook& tool, PixelBox area, const ColourTest& todo, float reachUnits,
             const std::string& step);
  // Holds the tool with its picture's centre at `at` until it is done.
  bool holdAt(const ToolLook& tool, eng::Vec2 at, const std::string& step);
  using Planner = std::function<std::vector<eng::Vec2>(const eng::Image&)>;
  using DoneTest = std::function<bool(const eng::Image&)>;
  // Works in chunks of frames, looking after each: `plan` says where the finger goes next from
  // what the frame shows; the first look is held against "<step>-half", the one that shows the
  // work done against "<step>-done". Lifts at the end.
  bool work(const std::string& what, PixelBox area, const Planner& plan, const DoneTest& done,
            const std::string& step);
  void walk(const std::vector<eng::Vec2>& path, int frames);
  // The finger back on the tray of the tool put down a moment ago (it is still active).
  void regrab();
  // Where the tool in the hand shows, near the finger (turned as drawn); not found: empty.
  PictureMatch toolOnScreen(const eng::Image& frame, const std::string& picture, float turn);
  // Whether the tool is done as the frame shows it; on the way back, the tool must head for
  // its tray.
  bool toolDone(const eng::Image& frame);
  PictureMatch nextButtonIn(const eng::Image& frame) const;
  // The next button found on screen within `seconds`.
  PictureMatch waitForNextButton(double seconds = 8);
  // Moving particles over `area` (two frames a few frames apart differ there).
  bool particlesOver(PixelBox area);

  // On the level screen: swipes the pages until level `level`'s card shows, then taps it.
  bool openLevelByCard(int level);

  // The reference name for this window: "<activity>/<WxH>/<step>".
  std::string reference(const std::string& step) const;
  void compare(const std::string& step);
  // With SIGHTED_DEBUG set: how many looks the play took, what for, and their drawing time.
  void reportLooks() const;

  std::string activity;  // folder of the references and name of stuck frames
  int width = 640, height = 1136;
  float unit = 1;
  int looks = 0;
  double lookSeconds = 0;  // spent drawing and reading frames back
  std::map<std::string, int> looksFor;
  std::string lookingFor = "other";
  eng::Vec2 finger;
  bool fingerDown = false;

 private:
  struct Held {
    ToolLook look;
    PictureMatch tray;     // where it was picked
    eng::Vec2 toolOffset;  // the tool's picture centre from the finger
    bool tracked = false;  // the tool's picture was found on screen
    bool done = false;
    eng::Image emptied;  // the frame as the tool was taken, its tray empty
  };
  Held held;
  eng::Image seen;  // the last frame looked at while holding a tool

  bool recording = false;
  int framesSinceLook = 0;
  std::vector<eng::Vec2> trail;  // the finger's moves while learning a working point
  bool waitForHint(const ToolLook& tool, eng::Vec2& tip);
  bool trayBack(const eng::Image& frame) const;
  bool hintElsewhere(const eng::Image& frame) const;
  bool takeTray(const ToolLook& tool, double seconds, bool mustTake);
  bool toolFollows(const eng::Image& frame);
  bool checkGlide(const eng::Image& frame);
  eng::Vec2 learnWorkingPoint(PixelBox area);
  void finish();
};

PixelBox Widened(PixelBox box, float by);
eng::Vec2 CentreOf(PixelBox box);
// Points every `dx` across and `dy` down the box.
std::vector<eng::Vec2> Grid(PixelBox box, float dx, float dy);
// A line on stderr when SIGHTED_DEBUG is set: what the player saw and did.
void SightedDebug(const char* format, ...);

// Points in rows, each row walked the other way from the last (a rub to and fro).
std::vector<eng::Vec2> Serpentine(std::vector<eng::Vec2> points, float rowHeight);
// The smallest box around points, widened by `margin` and kept inside the window.
PixelBox BoxAround(const std::vector<eng::Vec2>& points, float margin, int width, int height);
// A picture turned clockwise by `degrees` about its centre, in a canvas that holds it.
eng::Image Turned(const eng::Image& picture, float degrees);

}  // namespace wedding
