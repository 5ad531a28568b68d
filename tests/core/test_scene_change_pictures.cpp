// What a scene change holds: the outgoing scene's pictures give up their storage while the next
// scene builds, so the two scenes' pictures are never resident together, and the outgoing
// scene, should it go on running, shows its pictures again from the content.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/globals.h"
#include "core/scene_flow.h"
#include "engine/director.h"
#include "engine/particle_system.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "look/look_record.h"
#include "support/game_fixture.h"

using namespace wedding;

namespace {

constexpr eng::Vec2 kPageCentre{320, 535};  // the level card on the level screen's page

class SceneChangePicturesTest : public GameFixture {
 protected:
  void SetUp() override {
    launch(640, 1136);
    eng::director().getStore().setIntegerForKey("UnlockLevel", 11);
  }
  static size_t live() { return eng::Texture::memory().live; }
  static size_t peak() { return eng::Texture::memory().peak; }
  // The face copies its pictures into its page one by one as it first draws, so one of them
  // is held beside the page for a moment: at most the largest item (its own page, a texel of
  // padding around it).
  static size_t largestFaceItem() {
    size_t largest = 0;
    for (int category = 1; category <= kMakeupCategories; ++category)
      for (int item = 1; item <= kItemsPerCategory; ++item) {
        const eng::Size s =
            eng::director().getTextureCache().pictureSize(categoryPicture(category, item));
        largest = std::max(largest, static_cast<size_t>((s.width + 2) * (s.height + 2) * 4));
      }
    return largest;
  }
  // The running scene drawn now without its particles, which move from frame to frame.
  static eng::Image stillPicture() {
    hideParticles(eng::director().getRunningScene());
    return eng::director().screenshot();
  }
  static void hideParticles(eng::Node* node) {
    if (dynamic_cast<eng::ParticleSystem*>(node)) node->setVisible(false);
    for (const auto& child : node->getChildren()) hideParticles(child.get());
  }
};

// Each change from a scene with its pictures on screen: the most texture memory held at once
// from the change to the new scene's first second is what one of the two scenes holds alone.
TEST_F(SceneChangePicturesTest, AChangeNeverHoldsBothScenesPictures) {
  struct Change {
    int from, to;
  };
  const Change changes[] = {{kLevelScreen, kSpa},         {kSpa, kMakeup},
                            {kMakeup, kHandClean},        {kLegClean, kHandMehndi},
                            {kLegMehndi, kLegDecoration}, {kDressup, kPhotoShoot},
                            {kPhotoShoot, kMainScreen}};
  for (const Change& c : changes) {
    showScene(c.from);
    driver().wait(0.5);
    eng::director().screenshot();  // every picture it shows uploaded
    const size_t before = live();
    eng::Texture::resetPeakMemory();
    showScene(c.to);
    driver().wait(1.0);
    eng::director().screenshot();
    const size_t after = live();
    const bool face = c.to == kMakeup || c.to == kDressup || c.to == kPhotoShoot;
    EXPECT_LE(peak(), std::max(before, after) + (face ? largestFaceItem() : 0))
        << "scene " << c.from << " to " << c.to << ": " << before << " bytes before, " << after
        << " after";
  }
}

// On a device every frame is drawn, and the level screen opens a level from its update, so the
// frame that builds the next scene is drawn too: it must not bring the level screen's pictures
// back, whether the next scene drew as it was built (the spa's snapshot) or draws first then.
TEST_F(SceneChangePicturesTest, AChangeMadeInAFrameThatIsDrawnHoldsOneScenesPictures) {
  drawEveryFrame = true;
  for (const int level : {3, 1, 8, 9}) {
    launch(640, 1136);
    eng::director().getStore().setIntegerForKey("UnlockLevel", level);
    isFirst = false;
    showScene(kLevelScreen);
    driver().wait(1.0);  // on the level's page
    const size_t before = live();
    eng::Texture::resetPeakMemory();
    tapDesign(kPageCentre);
    driver().wait(1.0);
    ASSERT_EQ(requestedScene(), level + 1);
    ASSERT_NE(sceneName(), "LevelScreen") << "level " << level;
    const bool face = level + 1 == kMakeup || level + 1 == kDressup;
    EXPECT_LE(peak(), std::max(before, live()) + (face ? largestFaceItem() : 0))
        << "level " << level << ": " << before << " bytes before, " << live() << " after";
  }
}

// A factory that draws the spa's pictures into a render texture as it sets up, as the spa's
// snapshot does, and then fails: the level screen goes on running, and its pictures, given up
// for the new ones, come back from the content as they were when it is drawn again.
TEST_F(SceneChangePicturesTest, TheOutgoingSceneDrawnAgainShowsItsPictures) {
  eng::director().getStore().setIntegerForKey("UnlockLevel", 3);
  isFirst = false;
  showScene(kLevelScreen);
  driver().wait(1.0);  // on the spa's page
  const eng::Image before = stillPicture();
  const size_t held = live();
  registerScene(kSpa, [](const SceneContext&) {
    auto canvas = eng::RenderTexture::create(64, 64);
    canvas->begin();
    for (const char* name : {"spa_bg.jpg", "spa_character.png", "Spa_dummy.png"}) {
      auto sprite = eng::Sprite::create(name);
      EXPECT_TRUE(sprite->getTexture()) << name;
      canvas->visit(sprite.get());
    }
    canvas->end();
    return std::shared_ptr<eng::Scene>();  // the scene could not be made
  });

  tapDesign(kPageCentre);
  driver().wait(1.0);  // frames are drawn only when asked for
  ASSERT_EQ(sceneName(), "LevelScreen");
  EXPECT_LT(live(), held / 2);  // the level screen's pictures made room, the new ones are gone
  const eng::Image after = stillPicture();
  ASSERT_EQ(after.width, before.width);
  ASSERT_EQ(after.height, before.height);
  EXPECT_TRUE(after.pixels == before.pixels);
  EXPECT_EQ(live(), held);
}

}  // namespace
