// Plays the mehndi scene from what the frame shows: the design button and the trays found by
// their pictures, the cone led along the faint guide's pixels until none is left, the lemon
// dabbed and the shower run over the painted design, the towel wiping the drops it can see.
// A step is done when the frame shows the next tray, or at the end the next button.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/sighted_hands.h"

namespace wedding {

class SightedMehndiPlayer : public SightedHands {
 protected:
  bool hands = true;
  std::string activity() const { return hands ? "mehndi-hands" : "mehndi-legs"; }
  void holdAgainst(const eng::Image& frame, const std::string& step);

  ::testing::AssertionResult chooseDesign(int design);
  ::testing::AssertionResult startPainting();
  ::testing::AssertionResult paint();
  ::testing::AssertionResult dabLemon();
  ::testing::AssertionResult wash();
  ::testing::AssertionResult dry();
  ::testing::AssertionResult finish();

  // The window above the tool panel, where the limbs show.
  PixelBox limbsArea;
  eng::Image bareFrame, preview, guideFrame;
  std::vector<eng::Vec2> designPixels;  // where the guide differs from the bare limbs
  int designRowTop = 0;                 // the design buttons' top edge, window pixels

 private:
  // Finds tray `picture` on the panel and puts the finger down on it.
  ::testing::AssertionResult takeTray(const std::string& picture, eng::Image* frame = nullptr);
  // Where the hand tool `picture` shows relative to the finger, after a small move.
  ::testing::AssertionResult toolOffset(const std::string& picture, eng::Vec2& offset,
                                        PictureMatch* match = nullptr);
  // Moves the finger so that `offset` from it passes over each point in turn.
  void sweep(const std::vector<eng::Vec2>& points, eng::Vec2 offset, size_t first = 0,
             size_t count = SIZE_MAX);
  // Sweeps, looking every few moves whether `done` sees the step done; true once it does.
  bool sweepUntil(const std::vector<eng::Vec2>& points, eng::Vec2 offset,
                  const std::function<bool(const eng::Image&)>& done);
  std::vector<eng::Vec2> unpainted(const eng::Image& now) const;
  ::testing::AssertionResult waitForTray(const std::string& picture, double seconds);
  eng::Vec2 clamped(eng::Vec2 at) const;
  // Tray `picture` on the panel, told apart from the other trays.
  PictureMatch trayShows(const eng::Image& frame, const std::string& picture) const;
};

// Points in rows `rowPixels` tall, each row in turn left to right then right to left, thinned
// so that neighbours lie at least `spacing` window pixels apart.
std::vector<eng::Vec2> RowsOver(std::vector<eng::Vec2> points, float rowPixels, float spacing);

}  // namespace wedding
