// Plays the jewellery screen the way a player does: taps at window pixels, drags on the strip
// and the clock, with the scene only read to find where to put the finger.
#pragma once
#include <string>
#include <vector>

#include "look/hand_decoration.h"
#include "support/game_fixture.h"

namespace wedding {

// The variants every parametrised suite plays: true for the hands (scene 6), false for the feet
// (scene 8).
std::vector<bool> DecorationVariants();

// A variant on a window size: every variant at the design size and at a tall phone's size.
struct VariantOnWindow {
  bool onHand;
  int width, height;
};
std::vector<VariantOnWindow> VariantsOnWindows();
std::string CaseName(const VariantOnWindow& c);  // "Hands640", "Feet1080"

class DecorationTest : public GameFixture {
 protected:
  static constexpr double kSlidesDone = 0.6;  // icons, strip and close button in place

  // Launches, stores "UnlockLevel" and SelectedLevel, and shows scene 6 (hands) or 8 (feet).
  void open(bool onHand, int width = 640, int height = 1136, int unlockLevel = 5,
            int selectedLevel = 5);
  HandDecoration* deco() const;

  void tapNode(const eng::Node* node);
  void openCategory(int category);
  void closeStrip();
  // Drags the strip until item `item` lies well inside the window; false if it never does.
  bool reveal(int item);
  // Reveals item `item` of the open strip and taps it (the choice runs on the finger's lift).
  void choose(int item);
  bool stripOpen() const;  // the strip and close button in view (their slides done)
  // Shows category `category`'s strip (closing another one first) and chooses `item` in it.
  void chooseIn(int category, int item);
  // Opens each category in turn, chooses its item and closes the strip again.
  void chooseInEvery(int item1, int item2, int item3);

  // Both sprites of the category's pair show piece `item` of it.
  bool wears(int category, int item) const;
  // What completion shows: the share button, and the overlay's menu button gone.
  bool completionShown() const;
  int voiced(const std::string& effect) const;
};

}  // namespace wedding
