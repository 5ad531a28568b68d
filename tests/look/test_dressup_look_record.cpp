// The look record across scenes, seen from dress-up and the photo shoot: what dress-up chooses
// is what the photo shoot shows, and a restart of the application brings item 1 back.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "look/look_record.h"
#include "tests/look/dress_photo_player.h"

using namespace wedding;

namespace {

class DressupLookRecord : public DressPhotoTest {
 protected:
  // Dress 4, earrings 6, head jewellery 2 and necklace 8, chosen by touch.
  void dressTheBride() {
    const int choices[][2] = {{1, 4}, {2, 6}, {3, 2}, {4, 8}};
    for (const auto& [category, item] : choices) {
      openCategory(category);
      tapItem(item);
    }
  }
  void expectShown(const DressedFigure& bride, int dress, int earrings, int head, int necklace) {
    EXPECT_TRUE(ShowsPicture(bride.dress, DressPicture(dress)));
    EXPECT_TRUE(ShowsPicture(bride.face.category[7], CategoryPicture(7, earrings)));
    EXPECT_TRUE(ShowsPicture(bride.face.category[9], CategoryPicture(9, head)));
    EXPECT_TRUE(ShowsPicture(bride.face.category[10], CategoryPicture(10, necklace)));
  }
};

TEST_F(DressupLookRecord, ThePhotoShootShowsWhatDressUpChose) {
  openDressup();
  dressTheBride();
  showScene(kPhotoShoot);
  ASSERT_NE(photo(), nullptr);
  expectShown(photo()->figure(), 4, 6, 2, 8);
}

TEST_F(DressupLookRecord, ARestartBringsItemOneBack) {
  openDressup();
  dressTheBride();
  relaunch();
  for (int slot = 1; slot <= kDressSlot; ++slot) EXPECT_EQ(MaintainedItem[slot], 0) << slot;
  showScene(kDressup);
  ASSERT_NE(dressup(), nullptr);
  expectShown(dressup()->figure(), 1, 1, 1, 1);
  showScene(kPhotoShoot);
  expectShown(photo()->figure(), 1, 1, 1, 1);
}

}  // namespace
