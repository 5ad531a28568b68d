// The face spa with some of its content missing: the scene says which file it lacks and plays on
// without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/globals.h"
#include "engine/director.h"
#include "tests/spa/spa_player.h"

using namespace wedding;

using namespace spa;
namespace fs = std::filesystem;

namespace {

// A copy of the built content made of links, without the files named.
std::string contentWithout(const std::set<std::string>& missing, const std::string& where) {
  fs::path root = fs::path(where) / "content";
  for (const auto& entry : fs::recursive_directory_iterator(WEDDING_ASSET_DIR)) {
    fs::path relative = fs::relative(entry.path(), WEDDING_ASSET_DIR);
    if (entry.is_directory()) {
      fs::create_directories(root / relative);
    } else if (!missing.count(entry.path().filename().string())) {
      fs::create_directories((root / relative).parent_path());
      fs::create_symlink(entry.path(), root / relative);
    }
  }
  return root.string();
}

TEST_F(SpaTest, AMissingPictureAndEffectAreNamedInTheLogAndTheSpaPlaysOn) {
  launch();
  std::string root =
      contentWithout({"spa_eyedark.png", "Steamer.plist", "Spa_shower.mp3"}, writablePath());
  eng::director().getFileSystem().setAssetRoot(root);
  eng::director().getTextureCache().removeAllTextures();
  showScene(kSpa);
  ASSERT_EQ(sceneName(), "SpaView");
  EXPECT_TRUE(logged("spa_eyedark.png"));
  EXPECT_TRUE(logged("Steamer.plist"));
  EXPECT_EQ(spa()->eyeDark(0)->getContentSize().width, 0.0f);  // an empty sprite stands in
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
