// Plays the face spa the way a player does: real touches at window pixels and the clock, with
// the scene only read to decide where to put the finger and when to go on.
#pragma once
#include <functional>

#include "engine/math.h"
#include "spa/spa_tables.h"
#include "spa/spa_view.h"
#include "support/scene_finger.h"

namespace wedding {

class SpaTest : public SceneFinger<SpaView> {
 protected:
  // Launches at the window size, stores "UnlockLevel" and `SelectedLevel`, shows the spa.
  void openSpa(int width = 640, int height = 1136, int unlockLevel = 3, int selectedLevel = 3);
  SpaView* spa() const { return view(); }

  // Puts a finger on tray k where it rests now.
  void pickTray(int k);
  eng::Vec2 trayCentre(int k) const;
  // Lifts, then waits out the touch cool-down and the tool's glide back.
  void liftAndSettle();
  bool waitForActive(int k, double seconds = 10.0);

  // Rubs erasing tool k (already in the hand) over the coverage points until its step
  // completes or `maxMoves` moves were made; returns the number of moves.
  int rubFace(int k, int maxMoves = 400);
  // Whole steps, each from its active tray to the next hand-over.
  void playErasing(int k);
  // Steps 1 and 2: foam and shower, the first mask and the shower again.
  void playStepsOneAndTwo();
  void playSteamer();
  void playPimples();
  void playHairs();
  void playLemons();
  void playBlush();
  void playToEnd();

  // The finger position that puts tool k's hit area on `target`.
  eng::Vec2 fingerFor(int k, eng::Vec2 target) const {
    return target - spa()->tools().row(k).hitArea.value_or(eng::Vec2{});
  }
};

}  // namespace wedding
