// The face spa with some of its content missing: the scene says which file it lacks and plays on
// without it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/globals.h"
#include "engine/director.h"
#include "support/node_by_name.h"
#include "tests/spa/spa_player.h"
#include "tests/support/content_without.h"

using namespace wedding;

using namespace spa;

namespace {

TEST_F(SpaTest, AMissingPictureAndEffectAreNamedInTheLogAndTheSpaPlaysOn) {
  launch();
  std::string root =
      ContentWithout({"spa_eyedark.png", "Steamer.plist", "Spa_shower.mp3"}, writablePath());
  eng::director().getFileSystem().setAssetRoot(root);
  eng::director().getTextureCache().removeAllTextures();
  showScene(kSpa);
  ASSERT_EQ(sceneName(), "SpaView");
  EXPECT_TRUE(logged("spa_eyedark.png"));
  EXPECT_TRUE(logged("Steamer.plist"));
  EXPECT_EQ(NodesNamed<eng::Sprite>(spa(), "eyeDark")[0]->getContentSize().width,
            0.0f);  // an empty sprite stands in
  playErasing(kFoam);
  ASSERT_TRUE(waitForActive(kShower));
  pickTray(kShower);  // its loop sound is missing
  EXPECT_TRUE(logged("Spa_shower.mp3"));
  rubFace(kShower);
  EXPECT_EQ(spa()->toolInHand(), kNoTool);
  up();
  EXPECT_TRUE(waitForActive(kMaskBrush1, 5.0));  // the second step came on
}

}  // namespace
