// Makeup as a player sees it, at the four window shapes: opened from its card on the level
// screen, every category found on the sliding panel and an item chosen from its strip, each
// choice seen on the face and held against its reference picture, then Done, share and next.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/scene_flow.h"
#include "engine/director.h"
#include "support/frame_reference.h"
#include "tests/look/sighted_look_player.h"

using namespace wedding;

namespace {

constexpr int kCategories = 11;

class SightedMakeup : public SightedLookTest {
 protected:
  // The face and body, clear of the panel, the strip and the close button.
  PixelBox faceArea() const { return designBox(40, 310, 540, 1100); }
  PixelBox bottom() const { return rows(0.55f, 1.0f); }

  void openDirectly() {
    showScene(kMakeup);
    driver().wait(1.5);
  }

  // The height of the category panel: where any of its buttons shows.
  float panelRow(const eng::Image& frame) {
    for (int category = 1; category <= kCategories && panelY == 0; ++category) {
      const PictureMatch button = find(frame, categoryButton(category), bottom());
      if (button.found) panelY = button.centre.y;
    }
    return panelY;
  }

  // Opens category `category` from the panel seen in `frame`; returns the frame with its strip.
  eng::Image openCategory(int category, eng::Image frame) {
    const std::string name = "category-" + std::to_string(category);
    Row panel{categoryButtons(), bottom(), true, panelRow(frame), 200};
    const PictureMatch button =
        bringIntoView(panel, static_cast<size_t>(category - 1), frame, name);
    if (!button.found) return {};
    touch(button.centre);
    driver().wait(0.6);  // the panel slides away, the strip rises
    eng::Image strip = look();
    // The strip rises to the height the panel ran at.
    const std::vector<Seen> shown = readRow(strip, {thumbnails(category), bottom(), true, panelY});
    if (shown.empty() || shown.front().index != 0) {
      ADD_FAILURE() << "category " << category << " showed no strip of its items";
      stuck(strip, name + "-strip");
      return {};
    }
    stripY = shown.front().match.centre.y;
    return strip;
  }

  // Taps item `item` on the open strip (the strip frame is updated when it had to be swiped)
  // at `offset` design units from the thumbnail's centre.
  bool tapItem(int category, int item, eng::Image& strip, eng::Vec2 offset = {}) {
    const std::string name = "item-" + std::to_string(category) + "-" + std::to_string(item);
    Row row{thumbnails(category), bottom(), true, stripY, 170};
    const PictureMatch thumb = bringIntoView(row, static_cast<size_t>(item - 1), strip, name);
    if (!thumb.found) return false;
    touch(thumb.centre + offset * unit());
    driver().wait(0.45);  // the press pulse is over
    return true;
  }

  void closeStrip(const eng::Image& strip) {
    const PictureMatch close = mustFind(strip, {"Common", "Btn_Close.png"}, {}, "close-button");
    if (close.found) touch(close.centre);
    driver().wait(0.6);  // the strip sinks, the panel comes back
  }

  // Chooses `item` in `category` and closes the strip: the face must show the item. The frame
  // is taken once the item's burst is over, so that only the face can differ. `celebrated`
  // is filled with a frame of the celebration when this choice completes the set.
  eng::Image choose(int category, int item, const eng::Image& panel,
                    eng::Image* celebrated = nullptr) {
    eng::Image strip = openCategory(category, panel);
    if (strip.empty() || !tapItem(category, item, strip)) return {};
    if (celebrated) {
      driver().wait(1.05);
      *celebrated = look();
      driver().wait(3.5);  // its last sparks are gone
    }
    closeStrip(strip);
    driver().wait(0.5);  // the burst over the changed part is gone
    eng::Image after = look();
    EXPECT_GT(changedIn(strip, after, faceArea()), 20u)
        << "choosing item " << item << " of category " << category << " left the face as it was";
    return after;
  }

  static Look categoryButton(int category) {
    return {"Makeup", "MV_MainTool" + std::to_string(category) + ".png"};
  }
  static Look thumbnail(int category, int item) {
    return {"Makeup", "MV_Thumb" + std::to_string(category) + std::to_string(item) + ".png"};
  }
  static std::vector<Look> categoryButtons() {
    std::vector<Look> all;
    for (int category = 1; category <= kCategories; ++category)
      all.push_back(categoryButton(category));
    return all;
  }
  static std::vector<Look> thumbnails(int category) {
    std::vector<Look> all;
    for (int item = 1; item <= 10; ++item) all.push_back(thumbnail(category, item));
    return all;
  }
  float panelY = 0, stripY = 0;  // where the rows were seen

  static std::string step(int number, const std::string& what) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d-", number);
    return buf + what;
  }
};

// A free item other than item 1 (which the face shows before any choice) for every category;
// the strip shows items 1 to 3 when it rises, so 5 to 9 are reached by swiping it.
constexpr int kItemFor[kCategories + 1] = {0, 5, 3, 9, 3, 5, 7, 3, 5, 3, 3, 5};

TEST_P(SightedMakeup, EveryCategoryChosenThenDoneShareAndNext) {
  ASSERT_NO_FATAL_FAILURE(openFromLevelScreen(8, 8, 1.5));  // the panel's sweep is over
  eng::Image frame = look();
  EXPECT_TRUE(MatchesReference(frame, reference("makeup", "01-setup")));
  ASSERT_TRUE(mustFind(frame, categoryButton(1), bottom(), "setup").found);

  eng::Image celebration;
  for (int category = 1; category <= kCategories; ++category) {
    const int item = kItemFor[category];
    frame = choose(category, item, frame, category == kCategories ? &celebration : nullptr);
    ASSERT_FALSE(frame.empty()) << "stuck at category " << category;
    EXPECT_TRUE(MatchesReference(
        frame, reference("makeup", step(category + 1, "category" + std::to_string(category) +
                                                          "-item" + std::to_string(item)))));
  }
  EXPECT_TRUE(MatchesReference(celebration, reference("makeup", "13-celebration")));

  const PictureMatch done = findPulsing(frame, {"Common", "Btn_Done.png"}, part(0.5f, 0, 1, 0.3f));
  ASSERT_TRUE(done.found) << "no Done button (best score " << done.score << ")";
  touch(done.centre);
  driver().wait(1.0);  // Done's delay, the panels sliding away
  frame = look();
  EXPECT_TRUE(MatchesReference(frame, reference("makeup", "14-done")));
  EXPECT_TRUE(mustFind(frame, {"Common", "Btn_Share.png"}, part(0.4f, 0, 1, 0.3f), "share").found);
  const PictureMatch next = findPulsing(frame, {"Common", "Btn_Next.png"}, part(0.5f, 0, 1, 0.3f));
  ASSERT_TRUE(next.found) << "no next button (best score " << next.score << ")";
  EXPECT_GT(find(frame, {"Common", "Btn_Done.png"}, next.box, 1e9).score, next.score)
      << "Done still shows where the next button should be";
  touch(next.centre);
  driver().wait(1.5);
  EXPECT_NE(levelShown(look()), 0) << "the next button did not lead to the level screen";
}

// A locked item asks for a video and changes nothing; once the video is watched it goes on.
TEST_P(SightedMakeup, LockedItemGoesOnAfterTheVideo) {
  openDirectly();
  eng::Image strip = openCategory(6, look());
  ASSERT_FALSE(strip.empty());
  const PictureMatch badge = find(strip, {"Icon_Ad", "Videos_getFree.png", 0.7f}, bottom(), 40);
  EXPECT_TRUE(badge.found) << "no video badge on the strip (best score " << badge.score << ")";
  ASSERT_TRUE(tapItem(6, 2, strip));
  EXPECT_EQ(changedIn(strip, look(), faceArea()), 0u) << "a locked item changed the face";
  ASSERT_TRUE(host().dismissLastAlert(-1)) << "the locked item offered no video";
  driver().step(1);
  ASSERT_TRUE(host().grantLastReward());
  driver().step(2);
  strip = look();
  const PictureMatch gone = find(strip, {"Icon_Ad", "Videos_getFree.png", 0.7f}, bottom(), 40);
  EXPECT_FALSE(gone.found) << "the badges stayed after the video (score " << gone.score << ")";
  ASSERT_TRUE(tapItem(6, 2, strip));
  driver().wait(1.0);  // the burst is over
  const eng::Image after = look();
  EXPECT_GT(changedIn(strip, after, faceArea()), 20u);
  EXPECT_TRUE(MatchesReference(after, reference("makeup", "15-unlocked-category6-item2")));
}

// A finger on the thumbnail's drawn picture away from its middle still chooses it.
TEST_P(SightedMakeup, ThumbnailAnswersWhereItsPictureIsDrawn) {
  openDirectly();
  eng::Image strip = openCategory(2, look());
  ASSERT_FALSE(strip.empty());
  ASSERT_TRUE(tapItem(2, 3, strip, {60, 0}));  // 10 units inside the picture's right edge
  driver().wait(1.0);
  const eng::Image after = look();
  EXPECT_GT(changedIn(strip, after, faceArea()), 20u)
      << "a tap 60 units right of the thumbnail's centre, on its picture, chose nothing";
}

INSTANTIATE_TEST_SUITE_P(Shapes, SightedMakeup, ::testing::ValuesIn(SightedShapes()),
                         SightedShapeCase);

}  // namespace
