// Plays the mehndi scene the way a player does: real touches at window pixels and the clock, with
// the scene only read to decide where to put the finger and when to go on.
#pragma once
#include <functional>

#include "handcare/mehndi_layout.h"
#include "handcare/mehndi_view.h"
#include "tests/support/game_fixture.h"

namespace wedding {

class MehndiTest : public GameFixture {
 protected:
  // Launches at the window size, stores "UnlockLevel" and `SelectedLevel`, shows the hands'
  // (scene 5) or the legs' (scene 7) mehndi.
  void openMehndi(bool hands, int width = 640, int height = 1136, int unlockLevel = 4,
                  int selectedLevel = 4);
  MehndiView* view() const;

  // Touches at a point of the scene layer (its own design coordinates).
  void down(eng::Vec2 layerPoint);
  void move(eng::Vec2 layerPoint);
  void up();
  void tap(eng::Vec2 layerPoint);
  eng::Vec2 toWindowPixels(eng::Vec2 layerPoint) const;
  eng::Vec2 layerPointOf(const eng::Node* node) const;

  bool waitUntil(const std::function<bool()>& done, double seconds = 10.0);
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
  int paintCone(int maxMoves = 1000);
  int dabLemon(int maxMoves = 1000);
  int shower(int maxMoves = 1000, bool insideArea = true);
  int dryDrops(int maxMoves = 1000);
  // Whole tools, from their tray slid in to their hand-over.
  void playCone();
  void playLemon();
  void playShower();
  void playTowel();
  void playPainting();

  // Whether the sprite shows the picture `file`.
  static bool shows(const eng::Sprite* sprite, const std::string& file);

  eng::Vec2 lastFinger;
};

}  // namespace wedding
