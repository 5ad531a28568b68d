// Plays the mehndi scene the way a player does: real touches at window pixels and the clock, with
// the scene only read to decide where to put the finger and when to go on.
#pragma once
#include <functional>

#include "handcare/mehndi_layout.h"
#include "handcare/mehndi_view.h"
#include "support/scene_finger.h"

namespace wedding {

class MehndiTest : public SceneFinger<MehndiView> {
 protected:
  // Launches at the window size, stores "UnlockLevel" and `SelectedLevel`, shows the hands'
  // (scene 5) or the legs' (scene 7) mehndi.
  void openMehndi(bool hands, int width = 640, int height = 1136, int unlockLevel = 4,
                  int selectedLevel = 4);
  // Tray k can be taken and has come to rest on screen.
  bool waitForTray(int k, double seconds = 12.0);
  void pickTray(int k);
  void liftAndSettle();

  // The design panel: drags it until button d is well inside the window, then taps it.
  void showDesign(int d);
  void chooseDesign(int d);
  // Answers "Yes" to the reward prompt and grants the video.
  void grantReward();
  // Taps the scene's own next button and waits for the cone's tray.
  void startPainting();

  // Each tool in the hand, moved over the coverage points, drops or shower area until it
  // completes or `maxMoves` moves were made; returns the moves made.
  int paintCone(int maxMoves = 1000) {
    return coverPoints(mehndi::kCone, mehndi::kConeStamp, maxMoves);
  }
  int dabLemon(int maxMoves = 1000) {
    return coverPoints(mehndi::kLemon, mehndi::kLemonMoving, maxMoves);
  }
  int shower(int maxMoves = 1000, bool insideArea = true);
  int dryDrops(int maxMoves = 1000);
  // Whole tools, from their tray slid in to their hand-over.
  void playCone() {
    playTool(mehndi::kCone, [this] { paintCone(); });
  }
  void playLemon() {
    playTool(mehndi::kLemon, [this] { dabLemon(); });
  }
  void playShower() {
    playTool(mehndi::kShower, [this] { shower(); });
  }
  void playTowel() {
    playTool(mehndi::kTowel, [this] { dryDrops(); });
  }
  void playPainting();

  // Moves the finger so that `offset` from it lies on each coverage point in turn.
  int coverPoints(int k, eng::Vec2 offset, int maxMoves);
  void playTool(int k, const std::function<void()>& use);
  // Where the shower turns the paste into the stain: on the legs raised by the gap.
  eng::Rect showerArea() const;
  // Drops the towel has wiped (opacity 0).
  int wipedDrops() const;
  // Whether the sprite shows the picture `file`.
  static bool shows(const eng::Sprite* sprite, const std::string& file);
};

}  // namespace wedding
