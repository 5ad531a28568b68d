// What pictures hold memory and for how long: a scene change lets go of the pictures only the
// old scene drew, while those the new scene (or anything else alive) holds stay the same
// textures; pictures decoding ahead of their first draw, more of them than the decoders keep
// ready at once, all draw right in whatever order they are first drawn.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "tests/engine/test_graphics_support.h"

namespace {

using eng::Color4B;
using graphics_test::GraphicsTest;
using graphics_test::near;

using TextureMemoryTest = GraphicsTest;

std::shared_ptr<eng::Sprite> centred(const std::string& file) {
  auto sprite = eng::Sprite::create(file);
  sprite->setPosition(50, 50);
  return sprite;
}

// The next scene is built while the old one still runs, as a scene change does, and takes over
// on the next frame.
TEST_F(TextureMemoryTest, ASceneChangeReleasesOnlyWhatNothingStillHolds) {
  writePicture("old.png", graphics_test::solid(20, 20, {255, 0, 0, 255}));
  writePicture("shared.png", graphics_test::solid(10, 10, {0, 0, 255, 255}));
  writePicture("kept.png", graphics_test::solid(10, 10, {0, 255, 0, 255}));
  scene_->addChild(centred("old.png"));
  scene_->addChild(centred("shared.png"));
  std::shared_ptr<eng::Sprite> kept = centred("kept.png");  // held outside any scene
  scene_->addChild(centred("kept.png"));
  driver_->step();
  std::weak_ptr<eng::Texture> oldTexture = eng::Sprite::create("old.png")->getTexture();
  const eng::Texture* shared = eng::Sprite::create("shared.png")->getTexture().get();

  auto next = eng::Scene::create();
  next->addChild(centred("shared.png"));
  eng::director().replaceScene(next, 0.0f);
  scene_.reset();
  driver_->step();

  EXPECT_TRUE(oldTexture.expired());  // only the old scene drew it
  EXPECT_EQ(eng::Sprite::create("shared.png")->getTexture().get(), shared);  // not read again
  EXPECT_TRUE(near(at(frame(), 50, 50), {0, 0, 255, 255}));
  next->addChild(kept);  // a sprite someone kept still has its picture
  EXPECT_TRUE(near(at(frame(), 50, 50), {0, 255, 0, 255}));
  EXPECT_EQ(eng::Sprite::create("kept.png")->getTexture(), kept->getTexture());
}

// Scenes empty the cache at set-up while their sprites still show pictures; asking for one of
// those pictures again must find the texture on screen, not read and upload a second copy.
TEST_F(TextureMemoryTest, EmptyingTheCacheKeepsFindingWhatSpritesStillHold) {
  writePicture("page.png", graphics_test::solid(64, 64, {0, 0, 255, 255}));
  auto shown = centred("page.png");
  scene_->addChild(shown);
  frame();
  const size_t live = eng::Texture::memory().live;
  eng::director().getTextureCache().removeAllTextures();
  auto again = centred("page.png");
  scene_->addChild(again);
  frame();
  EXPECT_EQ(again->getTexture(), shown->getTexture());
  EXPECT_EQ(eng::Texture::memory().live, live);
  // Once nothing holds it, a purge lets it go and the next request reads the file again.
  std::weak_ptr<eng::Texture> old = shown->getTexture();
  shown->removeFromParent();
  again->removeFromParent();
  shown.reset();
  again.reset();
  eng::director().getTextureCache().removeAllTextures();
  EXPECT_TRUE(old.expired());
}

// Eight 4 MiB pictures queued at once, more than the decoders keep decoded ahead; some are
// dropped before they are drawn, the rest are first drawn last to first.
TEST_F(TextureMemoryTest, PicturesBeyondTheDecodersRoomAllDrawInAnyOrder) {
  constexpr int kSide = 1024, kCount = 8;
  auto colour = [](int i) {
    return Color4B{static_cast<uint8_t>(30 * i), static_cast<uint8_t>(255 - 30 * i), 128, 255};
  };
  for (int i = 0; i < kCount; ++i)
    writePicture("big" + std::to_string(i) + ".png", graphics_test::solid(kSide, kSide, colour(i)));
  std::vector<std::shared_ptr<eng::Sprite>> sprites;
  for (int i = 0; i < kCount; ++i) sprites.push_back(centred("big" + std::to_string(i) + ".png"));
  eng::director().getTextureCache().removeAllTextures();
  for (int i = 0; i < kCount; i += 3) sprites[i].reset();  // gone before anyone drew them

  for (int i = kCount - 1; i >= 0; --i) {
    if (!sprites[i]) continue;
    auto* shown = scene_->addChild(sprites[i]);
    EXPECT_TRUE(near(at(frame(), 50, 50), colour(i))) << "picture " << i;
    scene_->removeChild(shown);
  }
}

// A scene change: the picture the next scene asks for again stays as it is, the others give up
// their storage when the next scene first needs room, and the old scene drawn again reads them
// back from their files; one whose file has gone since shows clear, with a line, and no crash.
TEST_F(TextureMemoryTest, PicturesGivenUpForTheNextSceneComeBackWhenDrawn) {
  writePicture("left.png", graphics_test::solid(64, 64, {255, 0, 0, 255}));
  writePicture("right.png", graphics_test::solid(32, 32, {0, 255, 0, 255}));
  writePicture("shared.png", graphics_test::solid(16, 16, {0, 0, 255, 255}));
  const std::pair<const char*, eng::Vec2> pictures[] = {
      {"left.png", {25, 50}}, {"right.png", {60, 50}}, {"shared.png", {85, 50}}};
  for (const auto& [name, at] : pictures) {
    auto sprite = eng::Sprite::create(name);
    sprite->setPosition(at);
    scene_->addChild(sprite);
  }
  frame();
  const size_t held = eng::Texture::memory().live;
  eng::TextureCache& cache = eng::director().getTextureCache();

  cache.beginSceneChange();
  const eng::TexturePtr shared = eng::Sprite::create("shared.png")->getTexture();
  auto canvas = eng::RenderTexture::create(8, 8);  // the next scene's first storage
  cache.endSceneChange();
  EXPECT_EQ(eng::Texture::memory().live, 16 * 16 * 4 + 8 * 8 * 4);  // only what it holds
  EXPECT_EQ(eng::Sprite::create("shared.png")->getTexture(), shared);

  std::filesystem::remove(root_ + "/right.png");
  const eng::Image again = frame();
  EXPECT_TRUE(near(at(again, 25, 50), {255, 0, 0, 255}));
  EXPECT_TRUE(near(at(again, 60, 50), {0, 0, 0, 255}));  // clear over the black window
  EXPECT_TRUE(near(at(again, 85, 50), {0, 0, 255, 255}));
  EXPECT_TRUE(logged("picture unreadable: right.png"));
  EXPECT_EQ(eng::Texture::memory().live, held + 8 * 8 * 4);
}

}  // namespace
