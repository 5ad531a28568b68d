// The share button on both variants: hidden until completion, then in view clear of the
// overlay's buttons; a tap captures the scene into "Wedding.png" and hands it to the host, and
// the button rests for 2.5 s.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "overlay/activity_overlay.h"
#include "support/node_by_name.h"
#include "support/picture_file.h"
#include "tests/look/test_hand_decoration_player.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;

namespace {

class DecorationShare : public DecorationTest,
                        public ::testing::WithParamInterface<VariantOnWindow> {
 protected:
  void SetUp() override {
    open(GetParam().onHand, GetParam().width, GetParam().height);
    driver().wait(2.5);
  }
  int shares() { return host().count("SaveImageAndroidJNI"); }
  std::string saved() const { return writablePath() + "/Wedding.png"; }
  void complete() {
    chooseInEvery(1, 3, 5);
    driver().wait(1.1);
    ASSERT_TRUE(completionShown());
  }
};

TEST_P(DecorationShare, HiddenUntilCompletionThenClearOfTheOverlayButtons) {
  const eng::Vec2 place = probe::WorldCentre(NodeNamed<eng::Sprite>(deco(), "share"));
  tapDesign(place);
  driver().wait(0.5);
  EXPECT_EQ(shares(), 0);
  complete();
  const eng::Rect share = NodeNamed<eng::Sprite>(deco(), "share")->getBoundingBox();
  // What the window shows of the layer (more than the design frame on a tall screen).
  const eng::Size win = eng::director().getWinSize();
  const eng::Vec2 low = deco()->convertToNodeSpace({0, 0});
  const eng::Vec2 high = deco()->convertToNodeSpace({win.width, win.height});
  const eng::Rect window{low, {high.x - low.x, high.y - low.y}};
  EXPECT_TRUE(window.containsPoint(share.origin));
  EXPECT_TRUE(window.containsPoint({share.getMaxX(), share.getMaxY()}));
  const ActivityOverlay* overlay = deco()->hints();
  for (const eng::Sprite* button : {overlay->menuButton(), overlay->nextButton()}) {
    // The button's full size, also for the menu button that completion has shrunk to nothing.
    const eng::Size size = button->getContentSize();
    const eng::Rect box{button->getPosition() - eng::Vec2{size.width / 2, size.height / 2}, size};
    EXPECT_FALSE(share.intersectsRect(box)) << "covered by an overlay button";
  }
}

TEST_P(DecorationShare, ATapCapturesAndTheButtonRestsFor2Point5Seconds) {
  complete();
  ASSERT_FALSE(std::filesystem::exists(saved()));
  tapNode(NodeNamed<eng::Sprite>(deco(), "share"));
  EXPECT_EQ(probe::Count(effects(), "Other button.mp3"), 1);
  driver().wait(0.4);
  ASSERT_EQ(shares(), 1);
  EXPECT_EQ(probe::LastCall(host(), "SaveImageAndroidJNI").args,
            std::vector<std::string>{"Wedding.png"});
  const eng::Image picture = ReadPictureFile(saved());
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, 1136);
  EXPECT_EQ(host().count("showNativeAlert"), 0) << "the tap reached an overlay button";

  tapNode(NodeNamed<eng::Sprite>(deco(), "share"));  // 0.4 s in: still resting
  driver().wait(1.5);
  EXPECT_EQ(shares(), 1);
  driver().wait(0.7);  // past 2.5 s
  tapNode(NodeNamed<eng::Sprite>(deco(), "share"));
  driver().wait(0.4);
  EXPECT_EQ(shares(), 2);
}

INSTANTIATE_TEST_SUITE_P(Variants, DecorationShare, ::testing::ValuesIn(VariantsOnWindows()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
