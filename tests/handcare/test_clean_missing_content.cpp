// The cleaning scene with some of its content missing: the scene says which file it lacks and
// plays on to the end without it.
#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "engine/director.h"
#include "support/node_by_name.h"
#include "tests/handcare/clean_player.h"
#include "tests/support/content_without.h"

using namespace wedding;
using namespace clean;

namespace {

TEST_F(CleanTest, MissingPicturesAndAnEffectAreNamedInTheLogAndTheLegIsCleanedToTheEnd) {
  launch();
  const std::string root = ContentWithout(
      {"LegSpa_Leg1.png", "LS_NailDown3.png", "soapBubbles.plist", "towel.mp3"}, writablePath());
  eng::director().getFileSystem().setAssetRoot(root);
  eng::director().getTextureCache().removeAllTextures();
  eng::director().getStore().setIntegerForKey("UnlockLevel", 2);
  showScene(kLegClean);
  ASSERT_EQ(sceneName(), "HandCleanView");
  EXPECT_TRUE(logged("LS_NailDown3.png"));
  playFoamAndRub();  // the snapshot's unwashed leg and the rub's bubbles are missing
  EXPECT_TRUE(logged("LegSpa_Leg1.png"));
  EXPECT_TRUE(logged("soapBubbles.plist"));
  // The leg beneath keeps its own picture.
  EXPECT_GT(NodeNamed<eng::Sprite>(view(), "limb")->getContentSize().width, 0.0f);
  playErasing(kShower);
  playTowel();  // its sound is missing
  EXPECT_TRUE(logged("towel.mp3"));
  playErasing(kMaskBrush);
  playErasing(kShower);
  playTowel();
  playNailFile();
  driver().wait(1.0);
  EXPECT_EQ(eng::director().getStore().getIntegerForKey("UnlockLevel"), 3);
}

}  // namespace
