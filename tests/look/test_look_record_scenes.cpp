// The look record across scenes, from the makeup side: what makeup chooses is what the next
// makeup scene of the run shows, choices dress-up leaves in slots 7, 9 and 10 show in makeup,
// and a restart brings every category back to item 1.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "look/look_record.h"
#include "tests/look/look_nodes.h"
#include "tests/look/makeup_player.h"

using namespace wedding;

namespace {

TEST_F(MakeupTest, APlayedAgainMakeupSceneStartsFromTheChoicesButLockedAgain) {
  openMakeup();
  choose(6, 3);
  choose(10, 5);
  choose(1, 9);
  showScene(kMakeup);
  driver().wait(1.5);
  EXPECT_EQ(FaceOf(makeup()).category[6]->picture(), "MV_Use63.png");
  EXPECT_EQ(FaceOf(makeup()).category[10]->picture(), "MV_Use105.png");
  EXPECT_EQ(FaceOf(makeup()).category[1]->picture(), "MV_Use19.png");
  EXPECT_EQ(FaceOf(makeup()).category[2]->picture(), "MV_Use21.png");
  EXPECT_FALSE(makeup()->isUsed(6));
  openCategory(6);
  tapItem(4);  // a new scene's lock table is locked again
  EXPECT_EQ(brideLook().item(6), 3);
}

TEST_F(MakeupTest, DressUpsJewelleryChoicesShowInMakeup) {
  openMakeup();
  // What dress-up stores for its three makeup categories (earrings, head jewellery, necklace).
  brideLook().choose(7, 8);
  brideLook().choose(9, 10);
  brideLook().choose(10, 2);
  showScene(kMakeup);
  driver().wait(1.5);
  EXPECT_EQ(FaceOf(makeup()).category[7]->picture(), "MV_Use78.png");
  EXPECT_EQ(FaceOf(makeup()).category[9]->picture(), "MV_Use910.png");
  EXPECT_EQ(FaceOf(makeup()).category[10]->picture(), "MV_Use102.png");
  choose(9, 3);  // and makeup may change them again
  EXPECT_EQ(brideLook().item(9), 3);
}

TEST_F(MakeupTest, ARestartBringsEveryCategoryBackToItemOne) {
  openMakeup();
  choose(2, 5);
  choose(11, 7);
  relaunch();  // a new process on the same saved data
  for (int slot = 1; slot <= kDressSlot; ++slot) EXPECT_EQ(brideLook().item(slot), 0) << slot;
  showScene(kMakeup);
  for (int c = 1; c <= kMakeupCategories; ++c)
    EXPECT_EQ(FaceOf(makeup()).category[c]->picture(), categoryPicture(c, 1)) << c;
}

}  // namespace
