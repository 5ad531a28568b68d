// Plays the cleaning scene the way a player does: real touches at window pixels and the clock,
// with the scene only read to decide where to put the finger and when to go on.
#pragma once
#include <functional>
#include <vector>

#include "engine/math.h"
#include "handcare/limb_clean_layout.h"
#include "handcare/limb_clean_view.h"
#include "support/game_fixture.h"

namespace wedding {

class CleanTest : public GameFixture {
 protected:
  // Launches at the window size, stores "UnlockLevel" and SelectedLevel, shows the hand
  // (scene 2) or the leg (scene 3).
  void openClean(bool hand, int width = 640, int height = 1136, int unlockLevel = 1);
  LimbCleanView* view() const;

  // Touches at a point of the scene's layer (its own design coordinates).
  void down(eng::Vec2 layerPoint);
  void move(eng::Vec2 layerPoint);
  void up();
  void pickTray(int k);
  // Lifts, then waits out the touch cool-down and the tool's glide back.
  void liftAndSettle();
  bool waitUntil(const std::function<bool()>& done, double seconds = 10.0);
  bool waitForActive(int k, double seconds = 10.0);
  // The rub of the foam: from the cream's landing until the shower's tray turns active.
  bool rubbing() const;
  // How many nodes called `name` show nothing (opacity 0): wiped drops, nails filed clean.
  int cleared(const char* name) const;

  // Each returns the number of moves made; every one stops when its tool completes.
  int pourFoam();
  int rubLimb(int maxMoves = 400);
  int eraseWith(int k, int maxMoves = 400);  // the shower or the mask brush, in the hand
  int wipeDrops(int maxMoves = 400);         // the towel, in the hand
  int fileNail(int i, int moves);            // the nail file, in the hand, over nail dirt i
  // Moves over `targets` in turn, again and again, while `going` holds.
  int moveOver(const std::function<bool()>& going,
               const std::function<std::vector<eng::Vec2>()>& targets, int maxMoves);

  // Whole tools, from waiting for their tray to the lift after their completion.
  void playFoamAndRub();
  void playErasing(int k);
  void playTowel();
  void playNailFile();
  void playToSecondTowel();  // the last tool on the hand, the one before the file on the leg
  void playToEnd();

  // The finger position that puts tool k's hit area on `target`.
  static eng::Vec2 fingerFor(int k, eng::Vec2 target);
  const std::vector<eng::Vec2>& laterPoints() const;

  eng::Vec2 lastFinger;
};

}  // namespace wedding
