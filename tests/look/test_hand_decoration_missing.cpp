// The jewellery screen with some of its content missing: it names the files it lacks in the log
// and plays on without them.
#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "engine/director.h"
#include "tests/look/test_hand_decoration_player.h"
#include "tests/support/content_without.h"

using namespace wedding;

namespace {

TEST_F(DecorationTest, AMissingPieceAndBurstAreNamedInTheLogAndTheScreenPlaysOn) {
  launch();
  const std::string root =
      ContentWithout({"HA_use23.png", "ToolDone.plist", "Tap Button New.mp3"}, writablePath());
  eng::director().getFileSystem().setAssetRoot(root);
  eng::director().getTextureCache().removeAllTextures();
  showScene(kHandDecoration);
  ASSERT_EQ(sceneName(), "HandDecoration");
  driver().wait(2.5);
  chooseIn(1, 1);
  chooseIn(2, 3);
  EXPECT_TRUE(logged("HA_use23.png"));
  EXPECT_TRUE(logged("ToolDone.plist"));
  EXPECT_TRUE(logged("Tap Button New.mp3"));
  EXPECT_TRUE(wears(2, 1)) << "the piece shown before stays";
  EXPECT_EQ(deco()->usedCount(), 2) << "the choice still counts";
  chooseIn(3, 5);
  driver().wait(1.1);
  EXPECT_TRUE(completionShown());
}

}  // namespace
