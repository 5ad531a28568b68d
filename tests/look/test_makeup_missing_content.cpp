// The makeup scene with some of its content missing: it says which file it lacks, the face
// leaves that row empty while the other rows keep theirs, and the choice still goes into the
// look record.
#include <gtest/gtest.h>

#include "core/bride_look.h"
#include "core/globals.h"
#include "engine/director.h"
#include "tests/look/look_nodes.h"
#include "tests/look/makeup_player.h"
#include "tests/support/content_without.h"

using namespace wedding;

namespace {

TEST_F(MakeupTest, AMissingItemPictureIsNamedAndTheChoiceStillCounts) {
  launch();
  const std::string root =
      ContentWithout({"MV_Use63.png", "MV_Thumb65.png", "ToolDone.plist"}, writablePath());
  eng::director().getFileSystem().setAssetRoot(root);
  eng::director().getTextureCache().removeAllTextures();
  showScene(kMakeup);
  driver().wait(1.5);
  ASSERT_EQ(sceneName(), "Makeup");
  openCategory(6);
  EXPECT_TRUE(logged("MV_Thumb65.png"));
  eng::PageSprite* lips = FaceOf(makeup()).category[6];
  const std::string eyes = FaceOf(makeup()).category[2]->picture();
  tapItem(3);
  EXPECT_TRUE(logged("MV_Use63.png"));
  EXPECT_TRUE(logged("ToolDone.plist"));
  EXPECT_EQ(lips->picture(), "");
  EXPECT_EQ(lips->getSpriteFrame().rect.size.width, 0);  // nothing drawn there
  EXPECT_EQ(FaceOf(makeup()).category[2]->picture(), eyes);
  EXPECT_EQ(brideLook().item(6), 3);
  tapItem(5);  // the next choice shows
  EXPECT_EQ(lips->picture(), "MV_Use65.png");
  EXPECT_EQ(brideLook().item(6), 5);
}

}  // namespace
