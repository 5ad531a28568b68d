// The mehndi scene with some of its content missing: it names each file it lacks in the log and
// plays on to the end without it.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "engine/director.h"
#include "engine/store.h"
#include "overlay/activity_overlay.h"
#include "tests/handcare/mehndi_player.h"
#include "tests/support/content_without.h"

using namespace wedding;
using namespace wedding::mehndi;

namespace {

TEST_F(MehndiTest, MissingDesignPicturesAnEffectAndASoundAreNamedAndThePlayGoesOn) {
  launch();
  eng::director().getStore().setIntegerForKey("UnlockLevel", 4);
  std::string root = ContentWithout(
      {"Mehndi_Green13.png", "Mehndi_Red13.png", "Lemon.plist", "ClockTick.mp3"}, writablePath());
  eng::director().getFileSystem().setAssetRoot(root);
  eng::director().getTextureCache().removeAllTextures();
  showScene(kHandMehndi);
  ASSERT_EQ(sceneName(), "MehndiView");
  EXPECT_TRUE(logged("Lemon.plist"));
  driver().wait(2.5);
  chooseDesign(3);
  EXPECT_TRUE(logged("Mehndi_Red13.png"));
  EXPECT_EQ(selectedDesign, 3);
  startPainting();
  EXPECT_TRUE(logged("Mehndi_Green13.png"));
  playCone();
  playLemon();
  playShower();
  EXPECT_TRUE(logged("ClockTick.mp3"));
  playTowel();
  EXPECT_TRUE(waitUntil([this] { return view()->hints()->nextButton()->getScale() > 0; }, 3.0));
  EXPECT_EQ(eng::director().getStore().getIntegerForKey("UnlockLevel"), 5);
}

}  // namespace
