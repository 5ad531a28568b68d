// The look record across scenes, seen from dress-up and the photo shoot: what the makeup scene
// chose shows in both; what dress-up chooses for earrings, head jewellery and necklace is what
// the makeup scene and the photo shoot show later in the run; a restart brings item 1 back.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "look/look_record.h"
#include "tests/look/dress_photo_player.h"
#include "tests/look/look_nodes.h"

using namespace wedding;

namespace {

class DressupLookRecord : public DressPhotoTest {
 protected:
  // Dress 4, earrings 6, head jewellery 2 and necklace 8, chosen by touch.
  void dressTheBride() {
    const int choices[][2] = {{1, 4}, {2, 6}, {3, 2}, {4, 8}};
    for (const auto& [category, item] : choices) {
      openList(category);
      tapListItem(item);
    }
  }
  void expectShown(const FigureNodes& bride, int dress, int earrings, int head, int necklace) {
    EXPECT_TRUE(ShowsPicture(bride.dress, dressPicture(dress)));
    EXPECT_TRUE(ShowsPicture(bride.face.category[7], categoryPicture(7, earrings)));
    EXPECT_TRUE(ShowsPicture(bride.face.category[9], categoryPicture(9, head)));
    EXPECT_TRUE(ShowsPicture(bride.face.category[10], categoryPicture(10, necklace)));
  }
};

TEST_F(DressupLookRecord, MakeupChoicesShowInDressUpAndThePhotoShoot) {
  openMakeup();
  const int choices[][2] = {{1, 3}, {2, 5}, {6, 7}, {7, 9}, {10, 1}, {11, 3}};
  for (const auto& [category, item] : choices) choose(category, item);
  showScene(kDressup);
  ASSERT_NE(dressup(), nullptr);
  for (int pass = 0; pass < 2; ++pass) {
    const FigureNodes bride = pass == 0 ? FigureOf(dressup()) : FigureOf(photo());
    SCOPED_TRACE(pass == 0 ? "dress-up" : "photo shoot");
    EXPECT_TRUE(ShowsPicture(bride.face.base, "MV_Face.png"));
    for (const auto& [category, item] : choices)
      EXPECT_TRUE(ShowsPicture(bride.face.category[category], categoryPicture(category, item)))
          << category;
    EXPECT_TRUE(ShowsPicture(bride.face.category[4], "MV_Use41.png"));  // never chosen
    EXPECT_TRUE(ShowsPicture(bride.dress, "GD_Use1.png"));
    showScene(kPhotoShoot);
    ASSERT_NE(photo(), nullptr);
  }
}

TEST_F(DressupLookRecord, DressUpChoicesShowInTheMakeupSceneAndThePhotoShoot) {
  openMakeup();
  choose(7, 3);  // dress-up chooses again over these
  choose(5, 7);  // and leaves this one alone
  showScene(kDressup);
  driver().wait(1.4);
  dressTheBride();
  showScene(kMakeup);
  driver().wait(1.5);
  ASSERT_NE(makeup(), nullptr);
  const FaceNodes face = FaceOf(makeup());
  EXPECT_TRUE(ShowsPicture(face.category[7], "MV_Use76.png"));
  EXPECT_TRUE(ShowsPicture(face.category[9], "MV_Use92.png"));
  EXPECT_TRUE(ShowsPicture(face.category[10], "MV_Use108.png"));
  EXPECT_TRUE(ShowsPicture(face.category[5], "MV_Use57.png"));
  EXPECT_TRUE(ShowsPicture(face.base, "MV_Body.png"));
  showScene(kPhotoShoot);
  ASSERT_NE(photo(), nullptr);
  expectShown(FigureOf(photo()), 4, 6, 2, 8);
  EXPECT_TRUE(ShowsPicture(FigureOf(photo()).face.category[5], "MV_Use57.png"));
}

TEST_F(DressupLookRecord, ThePhotoShootShowsWhatDressUpChose) {
  openDressup();
  dressTheBride();
  showScene(kPhotoShoot);
  ASSERT_NE(photo(), nullptr);
  expectShown(FigureOf(photo()), 4, 6, 2, 8);
}

TEST_F(DressupLookRecord, ARestartBringsItemOneBack) {
  openDressup();
  dressTheBride();
  relaunch();
  for (int slot = 1; slot <= kDressSlot; ++slot) EXPECT_EQ(brideLook().item(slot), 0) << slot;
  showScene(kDressup);
  ASSERT_NE(dressup(), nullptr);
  expectShown(FigureOf(dressup()), 1, 1, 1, 1);
  showScene(kPhotoShoot);
  expectShown(FigureOf(photo()), 1, 1, 1, 1);
}

}  // namespace
