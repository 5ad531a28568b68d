// Dress-up as a player sees it, at the four window shapes: opened from its card on the level
// screen, each of the four category icons found on the left panel, an item found in the list that
// slides in on the right and seen on the bride (the dress, the earrings, the head jewellery, the
// necklace on her neck), the celebration, and the next button back to the level screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/frame_reference.h"
#include "tests/look/sighted_look_player.h"

using namespace wedding;

namespace {

// One category as the player knows it: its icon on the left panel, its thumbnails in the list
// and what an item puts on the bride, with the sizes the scene draws them at.
struct DressCategory {
  const char* name;
  Look icon;
  std::string thumbnails;  // "%d" is the item
  float thumbnailScale;
  int item;  // a free item to choose
};

const DressCategory kCategories[] = {
    {"dress", {"GirlDressup", "GD_Thumb1.png", 0.64f}, "GD_Thumb%d.png", 0.68f, 4},
    {"earrings", {"Makeup", "MV_MainTool7.png", 0.592f}, "MV_Thumb7%d.png", 0.8f, 2},
    {"tikka", {"Makeup", "MV_MainTool9.png", 0.64f}, "MV_Thumb9%d.png", 0.8f, 4},
    {"necklace", {"Makeup", "MV_MainTool10.png", 0.64f}, "MV_Thumb10%d.png", 0.68f, 6},
};

std::string numbered(const std::string& pattern, int n) {
  const size_t at = pattern.find("%d");
  return pattern.substr(0, at) + std::to_string(n) + pattern.substr(at + 2);
}

const char* folderOf(const std::string& name) {
  return name.rfind("GD_", 0) == 0 ? "GirlDressup" : "Makeup";
}

class SightedDressup : public SightedLookTest {
 protected:
  PixelBox leftPanel() const { return part(0, 0.1f, 0.4f, 0.9f); }
  PixelBox rightPanel() const { return designBox(440, 430, 640, 960); }
  // The bride from her head to her hem, clear of both panels.
  PixelBox bride() const { return designBox(150, 60, 450, 1060); }
  PixelBox neck() const { return designBox(180, 700, 420, 940); }

  Row list(const DressCategory& category, float line) const {
    Row row;
    for (int item = 1; item <= 10; ++item) {
      const std::string name = numbered(category.thumbnails, item);
      row.items.push_back({folderOf(name), name, category.thumbnailScale});
    }
    row.area = rightPanel();
    row.across = false;
    row.line = line;
    row.pitch = 185 * 0.8f;
    return row;
  }

  // Opens `category` from its icon; returns the frame with its list settled.
  eng::Image openList(const DressCategory& category, const eng::Image& frame) {
    const PictureMatch icon = mustFind(frame, category.icon, leftPanel(), category.name);
    if (!icon.found) return {};
    touch(icon.centre);
    driver().wait(2.0);  // out, new pictures, in, to the top of the list, scrolling on
    return look();
  }

  // Chooses the category's item from its list; returns the frame with only the bride changed
  // (the burst over her is gone). `celebrated` gets a frame of the celebration.
  eng::Image choose(const DressCategory& category, eng::Image& listFrame,
                    eng::Image* celebrated = nullptr) {
    const Row seen = list(category, 0);
    const std::vector<Seen> inView = readRow(listFrame, seen);
    if (inView.empty()) {
      ADD_FAILURE() << "the " << category.name << " list shows no thumbnails";
      stuck(listFrame, std::string(category.name) + "-list");
      return {};
    }
    const Row column = list(category, inView.front().match.centre.x);
    const PictureMatch thumb = bringIntoView(column, static_cast<size_t>(category.item - 1),
                                             listFrame, std::string(category.name) + "-item");
    if (!thumb.found) return {};
    touch(thumb.centre);
    if (celebrated) {
      driver().wait(1.3);
      *celebrated = look();
      driver().wait(4.0);  // the celebration's last sparks are gone
    } else {
      driver().wait(1.5);  // the pulse, the praise and the burst are over
    }
    eng::Image after = look();
    // Every second pixel: a necklace on the small figure is a thin chain.
    EXPECT_GT(changedIn(listFrame, after, bride(), 2), 20u)
        << "choosing " << category.name << " " << category.item << " left the bride as she was";
    return after;
  }
};

TEST_P(SightedDressup, EveryCategoryWornThenNext) {
  ASSERT_NO_FATAL_FAILURE(openFromLevelScreen(9, 9, 1.4));  // the left panel has slid in
  eng::Image frame = look();
  EXPECT_TRUE(MatchesReference(frame, reference("dressup", "01-setup")));
  // Her neck close up: the necklace lies over the dress's neckline.
  EXPECT_TRUE(MatchesReference(closeUp(frame, neck()), reference("dressup", "01-setup-neck")));

  eng::Image celebration;
  int step = 2;
  for (const DressCategory& category : kCategories) {
    eng::Image listFrame = openList(category, frame);
    ASSERT_FALSE(listFrame.empty());
    const bool last = &category == &kCategories[3];
    frame = choose(category, listFrame, last ? &celebration : nullptr);
    ASSERT_FALSE(frame.empty()) << "stuck at " << category.name;
    EXPECT_TRUE(MatchesReference(
        frame, reference("dressup", "0" + std::to_string(step++) + "-" + category.name +
                                        std::to_string(category.item))));
  }
  EXPECT_TRUE(MatchesReference(celebration, reference("dressup", "06-celebration")));
  EXPECT_TRUE(MatchesReference(closeUp(frame, neck()), reference("dressup", "07-necklace-neck")));

  const PictureMatch next = findPulsing(frame, {"Common", "Btn_Next.png"}, part(0.5f, 0, 1, 0.3f));
  ASSERT_TRUE(next.found) << "no next button (best score " << next.score << ")";
  touch(next.centre);
  driver().wait(1.5);
  EXPECT_NE(levelShown(look()), 0) << "the next button did not lead to the level screen";
}

INSTANTIATE_TEST_SUITE_P(Shapes, SightedDressup, ::testing::ValuesIn(SightedShapes()),
                         SightedShapeCase);

}  // namespace
