// One row of a tool-based scene's tool table: what a tool looks like, where it rests, where it
// sits under the finger, what it erases and covers, what it sounds like, and the scene's own
// actions on pick-up, move, completion and put-down. HandTools (hand_tools.h) runs the rows.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/math.h"

namespace wedding {

// Erase stamps along the finger's path, drawn into the scene's snapshot.
struct Stroke {
  eng::Vec2 offset;  // from the finger
  float scale = 1.0f;
};

// Which box strikes coverage points while the tool moves.
enum class CoverBy {
  kHitArea,    // the hidden hit-area sprite, placed by `ToolRow::hitArea`
  kToolBox,    // the hand tool's own bounding box
  kLastStamp,  // the stamp mark, placed on every erase stamp (see HandTools::createStampMark)
};

struct Coverage {
  // The tool completes on the move that leaves fewer than this many points; 0: no coverage.
  int finishBelow = 0;
  CoverBy by = CoverBy::kHitArea;
};

// A sound started on a move, at most once per `lockSeconds` (a time lock, not a thread lock).
struct MoveSound {
  std::string file;  // empty: silent
  float lockSeconds = 0.0f;
};

// How the tray looks while its tool is in the hand.
enum class TrayInHand {
  kHidden,      // hidden, state in hand (opacity 0)
  kExtrasOnly,  // shown at opacity 0: the tray's picture goes, its children (bowl, plate) stay
  kUnchanged,   // the tray stays as it is and keeps its state (a plate that hands out slices)
};

struct ToolRow {
  std::string tray;  // tray picture, placed at `rest`; empty: an unused slot
  std::string tool;  // hand-tool picture; empty: no hand tool
  eng::Vec2 rest;    // where the tray rests and the tool glides back to
  // From the finger: the hand tool on pick-up (none: it stays parked until the first move),
  // the hand tool while moving, and the hit area while moving (none: it stays where it is).
  std::optional<eng::Vec2> pickUp = eng::Vec2{};
  eng::Vec2 moving;
  std::optional<eng::Vec2> hitArea;
  std::optional<Stroke> erase;
  Coverage coverage;
  bool snapshotOnPickUp = false;  // takes the scene's snapshot when one is due
  TrayInHand trayInHand = TrayInHand::kHidden;
  std::string heldSound;  // loops while the tool is in the hand
  MoveSound moveSound;
  // The scene's own parts; `onMove` runs after the tool and the hit area are placed and before
  // the erase stamps and coverage, `onDone` when the coverage completes, `onPutDown` when the
  // finger lifts with the tool still in the hand (before it glides back).
  std::function<void(int k)> onPickUp, onMove, onDone, onPutDown;
  // The hand tool's pose: its anchor (none: the centre) and its turn in degrees.
  std::optional<eng::Vec2> anchor;
  float rotation = 0.0f;
};

}  // namespace wedding
