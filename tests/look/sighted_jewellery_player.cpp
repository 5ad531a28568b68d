#include "tests/look/sighted_jewellery_player.h"

#include <algorithm>

namespace wedding {

namespace {

using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

constexpr int kCategories = 3;
constexpr int kItems = 10;

}  // namespace

void SightedJewelleryPlayer::holdAgainst(const eng::Image& frame, const std::string& step) {
  EXPECT_TRUE(MatchesReference(frame, reference(activity(), step)));
}

std::string SightedJewelleryPlayer::thumb(int category, int item) const {
  return std::string(hands ? "HA_thumb" : "LA_thumb") + std::to_string(category) +
         std::to_string(item) + ".png";
}

PixelBox SightedJewelleryPlayer::panelRow() const {
  // The panel's row of icons or thumbnails, along the bottom edge: on tall phones the bride's
  // arms reach down behind the panel, and her bangles look like the bangles' icon.
  const int top = height() - static_cast<int>(340 * unit());
  return {0, top, width(), height() - top};
}

PixelBox SightedJewelleryPlayer::brideArea() const {
  // The panel hangs from 250 units above the window's bottom edge.
  const int panelTop = height() - static_cast<int>(250 * unit());
  // Below the corner buttons and the share button that completion shows.
  const int top = static_cast<int>(0.2f * static_cast<float>(height()));
  return {0, top, width(), panelTop - top};
}

AssertionResult SightedJewelleryPlayer::openCategory(int category, eng::Image& frame) {
  frame = look();
  std::vector<std::string> icons;
  for (int c = 1; c <= kCategories; ++c) icons.push_back(thumb(c, kItems));
  const PictureMatch icon = findAmongLookAlikes(frame, thumb(category, kItems), icons, panelRow());
  if (!icon.found)
    return stuck(frame, "category " + std::to_string(category) + "'s icon is not on the panel");
  rowY = icon.centre.y;  // the strip's thumbnails come up on the icons' row
  tapAt(icon.centre);
  driver().wait(0.7);  // the icons leave, the strip and the close button come
  frame = look();
  return AssertionSuccess();
}

AssertionResult SightedJewelleryPlayer::reveal(int category, int item, PictureMatch& shown) {
  if (thumbnails.empty())
    for (int c = 1; c <= kCategories; ++c)
      for (int i = 1; i <= kItems; ++i) thumbnails.push_back(thumb(c, i));
  eng::Image frame;
  const float w = static_cast<float>(width());
  for (int drag = 0; drag < 6; ++drag) {
    frame = look();
    const int half = static_cast<int>(110 * unit());
    shown = findAmongLookAlikes(frame, thumb(category, item), thumbnails,
                                {0, static_cast<int>(rowY) - half, width(), 2 * half});
    if (shown.found && shown.centre.x > 0.1f * w && shown.centre.x < 0.9f * w)
      return AssertionSuccess();
    // The later thumbnails come from the right: the strip is dragged to the left, on its row.
    const float y = rowY;
    downAt({0.7f * w, y});
    for (int step = 1; step <= 20; ++step)
      moveTo({(0.7f - 0.02f * static_cast<float>(step)) * w, y});
    lift();
    driver().wait(1.0);  // the strip coasts and settles
  }
  return stuck(frame, "thumbnail " + thumb(category, item) + " never showed on the strip");
}

AssertionResult SightedJewelleryPlayer::chooseItem(int category, int item, eng::Image& after) {
  PictureMatch shown;
  if (AssertionResult r = reveal(category, item, shown); !r) return r;
  const eng::Image before = look();
  // A finger lands anywhere on the drawn card, not only at its middle: off to one side, then
  // the other, by about 55 of its 160 units.
  const float side = (category % 2 == 0 ? -0.35f : 0.35f) * static_cast<float>(shown.box.width);
  tapAt(shown.centre + eng::Vec2{side, 0});
  // The bursts at the pieces are over; after the last category the closing burst is too.
  driver().wait(category == kCategories ? 4.5 : 1.4);
  after = look();
  // The piece shows on the bride: her picture changed from before the choice (a toe ring's
  // gem on the feet is a few samples).
  const int step = std::max(2, static_cast<int>(3 * unit()));
  const size_t changed = PixelsChanged(before, after, brideArea(), step, 40).size();
  if (changed < 8)
    return stuck(after, "choosing " + thumb(category, item) + " changed nothing on the bride");
  return AssertionSuccess();
}

AssertionResult SightedJewelleryPlayer::closeStrip() {
  const eng::Image frame = look();
  const PictureMatch close = find(frame, "Btn_Close.png", band(0.5f, 1.0f));
  if (!close.found) return stuck(frame, "no close button by the strip");
  tapAt(close.centre);
  driver().wait(0.7);  // the strip leaves, the icons come back
  return AssertionSuccess();
}

AssertionResult SightedJewelleryPlayer::decorate(int category, int item, int step) {
  eng::Image opened, chosen;
  if (AssertionResult r = openCategory(category, opened); !r) return r;
  holdAgainst(opened, (step < 10 ? "0" : "") + std::to_string(step) + "-category" +
                          std::to_string(category));
  if (AssertionResult r = chooseItem(category, item, chosen); !r) return r;
  holdAgainst(chosen, (step + 1 < 10 ? "0" : "") + std::to_string(step + 1) + "-item" +
                          std::to_string(category) + std::to_string(item));
  return closeStrip();
}

AssertionResult SightedJewelleryPlayer::finish(int step) {
  const eng::Image frame = look();
  holdAgainst(frame, (step < 10 ? "0" : "") + std::to_string(step) + "-done");
  if (!find(frame, "Btn_Share.png", band(0, 0.2f)).found)
    return stuck(frame, "every category is used but no share button shows");
  const PictureMatch next = findPulsing(frame, "Btn_Next.png", band(0, 0.15f));
  if (!next.found) return stuck(frame, "no next button");
  tapAt(next.centre);
  driver().wait(1.5);
  return AssertionSuccess();
}

}  // namespace wedding
