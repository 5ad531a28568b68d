// Plays the jewellery screen from what the frame shows: the category icons and thumbnails found
// by their pictures (a thumbnail among all the look-alikes of every category, so that a strip
// left showing another category's thumbnails is seen), the strip dragged until the wanted
// thumbnail shows, the bride looked at before and after each choice, the close button found and
// tapped. Completion is the share button showing.
#pragma once
#include <string>
#include <vector>

#include "support/sighted_hands.h"

namespace wedding {

class SightedJewelleryPlayer : public SightedHands {
 protected:
  bool hands = true;
  std::string activity() const { return hands ? "jewellery-hands" : "jewellery-feet"; }
  void holdAgainst(const eng::Image& frame, const std::string& step);

  // From the icons: opens the category, chooses the item, sees it on the bride, closes the
  // strip. `step` numbers its two reference pictures.
  ::testing::AssertionResult decorate(int category, int item, int step);
  // The share button shows once every category was used; then the next button is tapped.
  ::testing::AssertionResult finish(int step);

 private:
  std::string thumb(int category, int item) const;
  ::testing::AssertionResult openCategory(int category, eng::Image& frame);
  // Chooses the item on the open strip; `after` is the frame once its bursts are over.
  ::testing::AssertionResult chooseItem(int category, int item, eng::Image& after);
  // The strip dragged until thumbnail (category, item) shows well inside the window.
  ::testing::AssertionResult reveal(int category, int item, PictureMatch& shown);
  ::testing::AssertionResult closeStrip();
  PixelBox brideArea() const;  // below the top buttons, above the panel
  PixelBox panelRow() const;

  float rowY = 0;  // where the icons showed, window pixels

  std::vector<std::string> thumbnails;  // every category's, the family they are told apart in
};

}  // namespace wedding
