// The hand-tool activity that the spa, cleaning and mehndi scenes share: a panel of trays with
// their states (tool_set.h), a tool taken from the active tray under the finger,
// carried with its offsets, erasing the scene's snapshot and striking coverage points, and
// gliding back to its tray when the finger lifts; hand-overs between tools, trays sliding in
// and out together, the tap cool-down and the pointing hand. A scene declares its tools as rows
// (tool_row.h) and keeps only what is its own. See core/tools/README.md for an example.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/game_layer.h"
#include "core/tools/coverage_points.h"
#include "core/tools/erase_snapshot.h"
#include "core/tools/hint_hand.h"
#include "core/tools/tool_row.h"
#include "core/tools/tool_set.h"

namespace wedding {

// What inHand() reports while no tool is in the hand.
inline constexpr int kNoTool = -1;

struct HandToolsSetup {
  std::string pickUpSound;    // played when a tray is picked up; empty: silent
  float coolDown = 0.32f;     // touch cool-down after a put-down and a retirement
  float glideSeconds = 0.3f;  // a tool's glide back to its tray
  float retirePause = 0.3f;   // a retired tool waits this long before it glides back
  bool hideHintOnPickUp = false;
  // Hides the pointing hand on the first stamp or struck point; unset: the own HintHand.
  std::function<void()> hideHint;
  // Draws the scene's snapshot; called on picking up a `snapshotOnPickUp` tool while one is due.
  std::function<void(int k)> takeSnapshot;
};

class HandTools {
 public:
  void create(GameLayer* layer, std::vector<ToolRow> rows, HandToolsSetup setup);

  // --- nodes, made where the scene's layer stack wants them --------------------------------
  void addTrays(int zOrder = 0);  // one per row with a tray picture, at its rest position
  void addTools(int zOrder = 0);  // one per row with a hand-tool picture, parked
  void createHitArea(const std::string& picture, int zOrder = -100);    // parked, never seen
  void createStampMark(const std::string& picture, int zOrder = -100);  // parked, never seen
  void createSnapshot(const std::string& stampPicture, int zOrder = 0);
  void createHint(const std::string& picture, int zOrder = 100) {
    hand.create(layer, picture, zOrder);
  }

  // --- the three touch phases (the point in the layer's space) -----------------------------
  // Picks the first pickable tray under `point` when no tool is in the hand; true if one was.
  bool touchBegan(eng::Vec2 point);
  // Carries the tool in the hand; false when there is none (the move is the scene's own).
  bool touchMoved(eng::Vec2 point);
  // Puts the tool in the hand down: cool-down, glide back, tray active again. Returns it or -1.
  int touchEnded();

  // --- parts for the scene's own moves and completions -------------------------------------
  // Stamps from the previous to the current move point; returns the stamps drawn.
  int eraseStroke(const Stroke& stroke);
  // Strikes the first point under the coverage box; true when that leaves fewer than
  // `finishBelow` points.
  bool strike(const Coverage& coverage);
  // A rub with no tool in the hand (the cleaning scene's rub phase): the hit area at `point` +
  // `hitOffset`, the stamps of `stroke` from the previous point, one strike. True when that
  // strike completes the coverage.
  bool rubAt(eng::Vec2 point, eng::Vec2 hitOffset, const Stroke& stroke, const Coverage& coverage);
  void placeHitArea(eng::Vec2 at) { hitArea->setPosition(at); }
  void rubSound(const MoveSound& sound, eng::Node* lockRunner = nullptr);
  void stopEffect();
  void hideHint();
  void coolDown(float seconds) { layer->touchMethod(seconds); }
  // Empties the hand without putting the tool down; returns the tool that was in it.
  int release();
  // Glides tool k onto its tray (where the tray stands now), parks it and shows the tray; then
  // `then`.
  void returnTool(int k, std::function<void()> then = {});
  // Tool k glides back; once there its tray is idle and tray `next` (if >= 0) active.
  void handOver(int k, int next, std::function<void()> then = {});
  // Tool k is done: idle tray, cool-down, empty hand; after the pause it glides back.
  void retire(int k, std::function<void()> then = {});
  // Trays `ks` move by `delta` together; `then` once they have.
  void slide(const std::vector<int>& ks, eng::Vec2 delta, float seconds,
             std::function<void()> then = {});
  // Trays `out` slide by `delta`, then `afterOut`, then trays `in` slide, then `afterIn`.
  void changeTrays(const std::vector<int>& out, const std::vector<int>& in, eng::Vec2 delta,
                   float seconds, std::function<void()> afterOut, std::function<void()> afterIn);

  // --- state -------------------------------------------------------------------------------
  TrayState state(int k) const;
  void setState(int k, TrayState state);
  int inHand() const { return holding; }
  bool isHolding(int k) const { return holding == k; }
  bool isSnapshotDue() const { return snapshotDue; }
  void setSnapshotDue(bool due) { snapshotDue = due; }
  eng::Sprite* tray(int k) const { return slot(kit.trays, k); }
  eng::Sprite* tool(int k) const { return slot(kit.tools, k); }
  eng::Vec2 rest(int k) const { return kit.rest[static_cast<size_t>(k)]; }
  const ToolSet& toolSet() const { return kit; }
  const ToolRow& row(int k) const { return rows[static_cast<size_t>(k)]; }
  EraseSnapshot& snapshot() { return erase; }
  const EraseSnapshot& snapshot() const { return erase; }
  CoveragePoints& points() { return coverage; }
  const CoveragePoints& points() const { return coverage; }
  eng::Sprite* hitAreaNode() const { return hitArea; }
  eng::Sprite* stampMarkNode() const { return stampMark; }
  HintHand& hint() { return hand; }
  const HintHand& hint() const { return hand; }
  eng::Vec2 prevPoint, movePoint;  // the current erase segment
  unsigned effectId = 0;           // the last sound a tool started

 private:
  GameLayer* layer = nullptr;
  std::vector<ToolRow> rows;
  HandToolsSetup setup;
  ToolSet kit;
  EraseSnapshot erase;
  CoveragePoints coverage;
  HintHand hand;
  eng::Sprite* hitArea = nullptr;
  eng::Sprite* stampMark = nullptr;
  int holding = -1;
  bool snapshotDue = true;
  bool isRubbing = false;

  static eng::Sprite* slot(const std::vector<eng::Sprite*>& v, int k) {
    return k >= 0 && static_cast<size_t>(k) < v.size() ? v[static_cast<size_t>(k)] : nullptr;
  }
  void pickUp(int k, eng::Vec2 point);
  void lookInHand(int k);
  eng::Rect coverBox(CoverBy by) const;
};

}  // namespace wedding
