// The tool activity: the base of the scenes played with hand tools from a panel of trays (the
// face spa, cleaning, mehndi). It owns the hand-tool kit, the activity overlay, the step table
// (which trays each step brings in, which one is active, where the pointing hand starts), the
// snapshot's layer list with what the erasing reveals beneath, the touch forwarding, the praise
// and the end. A scene describes its nodes, tools and steps as data and keeps its own rules.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_layer.h"
#include "core/node_table.h"
#include "core/tools/build_up.h"
#include "core/tools/hand_tools.h"
#include "core/tools/target_set.h"
#include "core/tools/water_drops.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"

namespace wedding {

class ActivityOverlay;
class FrameTicker;

// One step: its trays in the order they slide, the one active as it begins, where the pointing
// hand starts (design units, before the gap) and which hint it shows. `park` leaves with this
// step and waits off screen (by the slide's distance, `parkShift` further) for a later step.
// A `together` step's trays slide in at once with the leaving ones, not after them.
struct ToolStep {
  std::vector<int> trays;
  int first = kNoTool;
  eng::Vec2 hint;
  int hintKind = 0;
  int park = kNoTool;
  float parkShift = 0.0f;
  bool together = false;
};

// A layer of the snapshot: drawn into it (only while `onlyWith` is in the hand, unless that is
// kAnyTool), as `drawnAs` when that is set, then shown as `shownAs` again beneath.
inline constexpr int kAnyTool = -2;
struct SnapshotLayer {
  eng::Sprite* node = nullptr;
  int onlyWith = kAnyTool;
  const char* drawnAs = nullptr;
  const char* shownAs = nullptr;
};

// What a snapshot taken with `tool` in the hand (kNoTool: the finger's rub) switches on beneath:
// `node` shown or hidden, with a new picture and place when they are given.
struct Reveal {
  int tool = kNoTool;
  eng::Sprite* node = nullptr;
  bool visible = true;
  const char* picture = nullptr;
  std::optional<eng::Vec2> position;
};

// The same as rows of a data table: the layer's sprites by name (every sprite of that name, in
// the order they were added).
struct SnapshotRow {
  const char* name;
  int onlyWith = kAnyTool;
  const char* drawnAs = nullptr;
  const char* shownAs = nullptr;
};
struct RevealRow {
  int tool = kNoTool;
  const char* name = nullptr;
  bool visible = true;
  const char* picture = nullptr;
  std::optional<eng::Vec2> position;
};

// A pointing hand: from where it starts, a jump onto the body and a rub along `stops`, or (a
// sweep) to and fro between the first two stops.
struct HintRow {
  std::vector<eng::Vec2> stops;
  bool sweep = false;
};

// A tray's extra picture (a plate, a bowl, a powder): a child of tray `tool`, placed from the
// tray's lower left corner, or from its centre when `fromCentre`.
struct TrayExtra {
  int tool;
  NodeRow node;
  bool fromCentre = false;
};

// A particle effect on hand tool `tool`, at `at` times the tool's size; `whileHeld`: shown only
// while the tool is in the hand.
struct ToolEffect {
  int tool;
  const char* plist;
  const char* name;
  eng::Vec2 at;
  int z = 0;
  bool whileHeld = false;
};

class ToolActivity : public GameLayer {
 public:
  int stepNumber() const { return stepNo; }
  int toolInHand() const { return kit.inHand(); }
  const HandTools& tools() const { return kit; }
  ActivityOverlay* hints() const { return overlay; }

 protected:
  // Makes the overlay, then the scene's own nodes.
  void setup() final;
  virtual void build() = 0;

  // The touch phases go to the kit; a scene takes a move for its own by answering true.
  bool touchBegan(eng::Vec2 point) override;
  void touchMoved(eng::Vec2 point) override;
  void touchEnded(eng::Vec2 point) override;
  virtual bool ownMove(eng::Vec2) { return false; }

  // The snapshot: the layers (in drawing order) and the reveal rows, then `takeSnapshot`.
  void setSnapshotLayers(std::vector<SnapshotLayer> layers) { snapshotLayers = std::move(layers); }
  void setReveals(std::vector<Reveal> rows) { reveals = std::move(rows); }
  void takeSnapshot();
  void setSnapshotRows(const std::vector<SnapshotRow>& rows);
  void setRevealRows(const std::vector<RevealRow>& rows);
  virtual void beforeSnapshot() {}
  virtual void afterSnapshot(int /*tool*/) {}

  // The steps: `advance` slides the current step's trays out and the next one's in; after the
  // last step `lastStepDone` is the scene's.
  void setSteps(std::vector<ToolStep> table) { steps = std::move(table); }
  // Every tray idle, the first step's active one active; the trays of later steps wait off
  // screen by the slide's distance.
  void layOutTrays(eng::Vec2 slide);
  // The pointing hand shows the first step's tool after `delay`.
  void showFirstHint(float delay);
  void advance(eng::Vec2 slide, float seconds);
  // `advance` after a pause of `wait` seconds (an action on the layer).
  void advanceAfter(float wait, eng::Vec2 slide, float seconds);
  // The same with the scene's usual slide.
  void setStepSlide(eng::Vec2 slide, float seconds) {
    stepSlide = slide;
    stepSeconds = seconds;
  }
  void advance() { advance(stepSlide, stepSeconds); }
  void advanceAfter(float wait) { advanceAfter(wait, stepSlide, stepSeconds); }
  virtual void showHint(eng::Vec2 at, int kind) = 0;
  // A scene whose hints are rows: its showHint calls showHintRow, which shows row `kind`.
  void setHints(std::vector<HintRow> rows) { hintRows = std::move(rows); }
  void showHintRow(eng::Vec2 at, int kind);
  virtual void lastStepDone() {}

  // A finished step's small burst and praise voice at `at`; the end of the activity (the full
  // burst at `at`, the next button, the level progress raised).
  void praise(eng::Vec2 at);
  // Tool k has done its work: its sound stops, the touch cools down for `coolDown` seconds (0:
  // not at all), the hand empties, its tray takes `after` and the tool glides back; then `then`.
  void completeTool(int k, TrayState after, float coolDown, std::function<void()> then = {});
  void finish(eng::Vec2 at);
  void finishInMiddle();  // finish over the middle of the window
  // The last tray `k` slides out with the usual slide; the end over the middle of the window.
  void slideOutAndFinish(int k);
  // An erasing step is done: its sound stops, the points and the snapshot clear, the praise at
  // `at`, the next pick-up takes a new snapshot and the hand empties (hiding its held effects).
  void endErasing(eng::Vec2 at);

  // The shower's move shows the first hidden drop under the tool; the towel's wipes the first
  // shown one. The towel is done once more than all but `leftWet` are wiped: then every drop
  // vanishes and the count starts again.
  enum class Wipe { Missed, Wiped, Dry };
  void wetUnderTool(const std::vector<eng::Sprite*>& drops);
  Wipe wipeUnderTool(const std::vector<eng::Sprite*>& drops, int leftWet);

  // The hidden progress bar a filling tool shows, filling upward; named `name`Progress and
  // `name`Bar for the tests.
  struct ProgressBar {
    eng::Sprite* back = nullptr;
    eng::ProgressTimer* bar = nullptr;
  };
  ProgressBar addProgressBar(eng::Vec2 at, const char* name);

  // The layer's own sprites by the names they were given: the first one, or all in the order
  // they were added.
  eng::Sprite* sprite(std::string_view name) const;
  std::vector<eng::Sprite*> sprites(std::string_view name) const;
  // Water drops (hidden, looping as `loop` says) hanging from `points`, named "drop".
  std::vector<eng::Sprite*> addDrops(const std::vector<eng::Vec2>& points, const DropLoop& loop);
  // A particle effect on `node` at `fraction` of its size (a shower's spray, a lemon's juice).
  eng::ParticleSystem* attachEffect(eng::Node* node, const char* plist, eng::Vec2 fraction,
                                    int zOrder);
  // A tool that fills such a bar while it is held with its hit area over `over`: by `perTick`
  // each frame (the pointing hand goes, then `filled` with the new percentage); the frame that
  // finds more than `fullAbove` fills it, stops its sound and calls `full` instead.
  struct HeldFill {
    eng::Rect over;
    float perTick = 1.0f;
    float fullAbove = 100.0f;
    std::function<void(float)> filled;
    std::function<void()> full;
  };
  // Binds tool `row` to the fill: its pick-up shows the bar and starts the frames, its put-down
  // stops them. The bar and the frames (`name`Ticker) are made by `addHeldFillBar`.
  void fillWhileHeld(ToolRow& row, HeldFill fill);
  ProgressBar addHeldFillBar(eng::Vec2 at, const char* name);
  // The bar goes; `pause` later it is empty again, then `then`.
  void putAwayHeldFill(float pause, std::function<void()> then = {});

  // The kit from its rows, their rests given before the gapY correction; without its own
  // `takeSnapshot` the setup takes the scene's.
  void createKit(std::vector<ToolRow> rows, HandToolsSetup setup);
  // The steps with the slide every change of trays makes; `advance()` then goes on, and
  // `slideOutAndFinish` ends the last step: trays `last` slide out, then the end at `at`.
  void setSteps(std::vector<ToolStep> table, eng::Vec2 slide, float seconds);
  void slideOutAndFinish(const std::vector<int>& last, eng::Vec2 at);
  // Tool k glides home; there its tray turns `after`, and `pause` later the next step begins.
  void returnThenAdvance(int k, TrayState after, float pause);
  // Tool k is done while in the hand: its sound stops, praise at `at`, a touch cool-down of
  // `coolDown`, the hand empties, and it returns to the next step as returnThenAdvance.
  void toolDoneThenAdvance(int k, eng::Vec2 at, float coolDown, TrayState after, float pause);
  // Tool k retires (HandTools::retire); once home, tray `next` is active, then `then`.
  void retireTo(int k, int next, std::function<void()> then = {});
  // Tool `row` counts `targets` one per move under the hit area (playing `sound`), with `rings`
  // over those left while it is in the hand: `taken(i)` after each, `allTaken` after the last.
  void countWith(ToolRow& row, TargetSet& targets, Rings& rings, std::string sound,
                 std::function<void(int)> taken, std::function<void()> allTaken);
  // Tool `row` places `set`'s pieces: on pick-up the piece under the finger (the other when that
  // one is used) leaves the tray and the rings from `firstRing` mark the free spots; a move over
  // a free spot lands it there (playing `sound`) and empties the hand; a put-down brings the
  // piece back. `allPlaced` once every spot is filled.
  void placeWith(ToolRow& row, PlaceSet& set, Rings& rings, size_t firstRing, std::string sound,
                 std::function<void()> allPlaced);
  // Tool `row` brings `look` in on every move that finds the tool over the look's node (playing
  // `sound`); `done` on the move that completes it.
  void buildUpWith(ToolRow& row, BuildUp& look, MoveSound sound, std::function<void()> done);
  // The trays' board, its top edge at `top` (before the gap), across the window.
  eng::Sprite* addPanel(float top);
  std::vector<eng::Sprite*> addTrayExtras(const std::vector<TrayExtra>& rows);
  std::vector<eng::ParticleSystem*> addToolEffects(const std::vector<ToolEffect>& rows);
  // Foam bubbles at `at`, at most one burst each 0.4 s; true when this call threw one.
  bool bubbleAt(eng::Vec2 at);
  void runAfter(float seconds, std::function<void()> then);

  HandTools kit;
  ActivityOverlay* overlay = nullptr;
  int stepNo = 1;

 private:
  struct HeldEffect {
    int tool;
    eng::ParticleSystem* effect;
  };
  void showHeldEffects(int tool, bool shown);
  std::vector<HeldEffect> heldEffects;
  void fillTick();
  HeldFill heldFill;
  float heldLevel = 0.0f;  // the bar shows it
  ProgressBar heldBar;
  FrameTicker* heldTicker = nullptr;
  bool isBubbling = false;
  std::vector<SnapshotLayer> snapshotLayers;
  std::vector<Reveal> reveals;
  std::vector<ToolStep> steps;
  std::vector<HintRow> hintRows;
  eng::Vec2 stepSlide;
  float stepSeconds = 0.0f;
  int wipedDrops = 0;
};

}  // namespace wedding
