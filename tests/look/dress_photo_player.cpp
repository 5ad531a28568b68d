/*
 * Brings up the dress-up or photo scene with a look already chosen, works it through taps and
 * timed waits, and offers ways to judge the result from saved files, host calls and pixels. One of
 * the open methods has to run first, because the others look up their nodes in the running layer.
 * earlierChoices and missingContent count only if they are filled before that. A list must be open
 * before one of its items is tapped.
 */
#include "tests/look/dress_photo_player.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/bride_look.h"
#include "core/globals.h"
#include "core/item_strip.h"
#include "engine/director.h"
#include "engine/picture_page.h"
#include "engine/render_texture.h"
#include "tests/look/look_nodes.h"
#include "tests/menus/screen_probe.h"
#include "tests/support/content_without.h"

namespace wedding {

void DressPhotoTest::launchWithEarlierChoices(int width, int height) {
  launch(width, height);
  if (!missingContent.empty()) {
    eng::director().getFileSystem().setAssetRoot(ContentWithout(missingContent, writablePath()));
    // Pictures cached during the launch would otherwise still be served, although the new asset
    // root lacks their files.
    eng::director().getTextureCache().removeAllTextures();
  }
  for (const auto& [slot, item] : earlierChoices) brideLook().choose(slot, item);
}

void DressPhotoTest::openDressup(int width, int height, int unlockLevel, int selectedLevel) {
  launchWithEarlierChoices(width, height);
  // Stored before showScene so that the scene finds the level when it is built.
  eng::director().getStore().setIntegerForKey("UnlockLevel", unlockLevel);
  eng::director().getStore().flush();
  showScene(kDressup, selectedLevel);
  ASSERT_EQ(sceneName(), "GirlDressup");
  ASSERT_NE(dressup(), nullptr);
  driver().wait(1.4);  // the left panel has slid in
}

void DressPhotoTest::openPhotoShoot(int width, int height) {
  launchWithEarlierChoices(width, height);
  showScene(kPhotoShoot);
  ASSERT_EQ(sceneName(), "PhotoShootView");
  ASSERT_NE(photo(), nullptr);
  driver().step(1);
}

GirlDressup* DressPhotoTest::dressup() const {
  return probe::RunningLayer<GirlDressup>();
}

PhotoShootView* DressPhotoTest::photo() const {
  return probe::RunningLayer<PhotoShootView>();
}

void DressPhotoTest::openList(int category) {
  tapNode(IconOf(dressup(), category));
  driver().wait(2.0);  // slide out, refresh, slide in, scroll to the top, scrolling on
}

void DressPhotoTest::tapListItem(int item) {
  ItemStrip* list = dressup()->itemStrip();
  ASSERT_NE(list, nullptr);
  eng::ui::Button* button = list->item(item);
  ASSERT_NE(button, nullptr);
  // Bring the item to the middle of the list's window: the list takes no drags until it has
  // settled, and a drag would be a scroll rather than a tap.
  const float viewHeight = list->getContentSize().height;
  // Moves the content so that the button sits at half the view height: with a view of 400 and a
  // button at 100, the offset is 100. The clamp keeps items near either end within the scroll
  // range, so those stay off centre.
  eng::Vec2 offset{0, viewHeight / 2 - button->getPosition().y};
  offset.y = std::clamp(offset.y, list->getMinOffset().y, list->getMaxOffset().y);
  list->setInnerPosition(offset);
  driver().step(1);
  tapNode(button);
  driver().wait(0.5);  // the press pulse is over
}

void DressPhotoTest::watchRewardVideo() {
  ASSERT_TRUE(host().dismissLastAlert(-1));
  // The answer needs a frame to take effect, and only then is there a reward request to grant.
  driver().step(1);
  ASSERT_TRUE(host().grantLastReward());
  driver().step(2);
}

std::string WindowName(const ::testing::TestParamInfo<WindowSize>& info) {
  // Joined with "x" because test names may hold only letters, digits and underscores.
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

void DressPhotoTest::expectBusyTimeBetweenCaptures(const eng::Node* button) {
  tapNode(button);
  driver().wait(1.0);
  // Removing the first picture means that a file found later must come from a later tap. The share
  // counts are totals, so no capture may come before this method.
  std::filesystem::remove(writtenPhoto());
  tapNode(button);
  driver().wait(0.5);
  EXPECT_FALSE(std::filesystem::exists(writtenPhoto()));
  EXPECT_EQ(shares(), 1);
  driver().wait(1.2);  // 2.5 s have passed since the first capture
  tapNode(button);
  driver().wait(0.4);
  EXPECT_TRUE(std::filesystem::exists(writtenPhoto()));
  EXPECT_EQ(shares(), 2);
}

std::string DressPhotoTest::writtenPhoto() const {
  return (std::filesystem::path(writablePath()) / "Wedding.png").string();
}

eng::Image DrawNodes(const std::vector<eng::Node*>& nodes) {
  auto target = eng::RenderTexture::create(640, 1136, 1.0f);
  target->beginWithClear({0, 0, 0, 0});
  // Drawn in list order, so later nodes cover earlier ones. Where nothing is drawn the picture
  // stays transparent.
  for (eng::Node* node : nodes) target->visit(node);
  target->end();
  return target->readPixels();
}

eng::Color4B PixelAt(const eng::Image& picture, eng::Vec2 layerPoint) {
  // Layer y grows upwards while rows count from the top: in a picture 1136 high, y 0 is row 1135
  // and y 1135 is row 0. The point must lie inside the picture, and fractions are cut off.
  return picture.at(static_cast<int>(layerPoint.x),
                    picture.height - 1 - static_cast<int>(layerPoint.y));
}

int ColourGap(eng::Color4B a, eng::Color4B b) {
  // Takes the largest channel gap, not the sum: (10, 20, 30, 255) against (12, 20, 25, 255) gives
  // 5.
  return std::max(
      {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

bool ShowsPicture(const eng::Sprite* sprite, const std::string& name) {
  if (!sprite) return false;
  // The face's sprites show their pictures from the face's own page.
  if (const auto* onPage = dynamic_cast<const eng::PageSprite*>(sprite))
    return onPage->picture() == name && sprite->getSpriteFrame().name == name &&
           sprite->getTexture() == onPage->page()->texture();
  // A name the cache can't resolve gives an invalid frame and so false, even if the sprite carries
  // that name.
  const eng::SpriteFrame frame = eng::director().getTextureCache().getFrame(name);
  return frame.valid() && sprite->getSpriteFrame().name == name &&
         sprite->getTexture() == frame.texture;
}

}  // namespace wedding
