// A level card chooses its level wherever the card is drawn, near its edges too, at window
// pixels on the phones and the tablet people hold.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/scene_flow.h"
#include "engine/director.h"
#include "menus/level_screen.h"
#include "support/game_fixture.h"
#include "tests/menus/screen_probe.h"

using namespace wedding;

namespace {

struct Shape {
  const char* name;
  int width, height;
};

class LevelCards : public GameFixture, public ::testing::WithParamInterface<Shape> {};

TEST_P(LevelCards, ATapNearTheEdgeOfTheDrawnCardChoosesItsLevel) {
  launch(GetParam().width, GetParam().height);
  int builtLevel = 0;  // the level the card's scene was built for
  registerScene(kHandClean, [&builtLevel](const SceneContext& context) {
    builtLevel = context.level;
    return eng::Scene::create();
  });
  // 40 % of the card's width or height from its middle: on the card, far from its centre.
  const eng::Vec2 spots[] = {{0.4f, 0}, {-0.4f, 0}, {0, 0.4f}, {0, -0.4f}};
  for (const eng::Vec2 spot : spots) {
    eng::director().getStore().setIntegerForKey("UnlockLevel", 1);
    isFirst = false;
    builtLevel = 0;
    showScene(kLevelScreen);
    driver().wait(0.5);  // the scroll to the first page is done
    const LevelScreen* screen = probe::RunningLayer<LevelScreen>();
    ASSERT_NE(screen, nullptr);
    const eng::Sprite* card = screen->levelButton(1)->getRendererNormal();
    const eng::Size s = card->getContentSize();
    tapDesign(card->convertToWorldSpace({s.width * (0.5f + spot.x), s.height * (0.5f + spot.y)}));
    driver().wait(0.6);
    EXPECT_EQ(builtLevel, 1) << "spot " << spot.x << ", " << spot.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LevelCards,
                         ::testing::Values(Shape{"640x1136", 640, 1136},
                                           Shape{"1080x2340", 1080, 2340},
                                           Shape{"1440x3200", 1440, 3200},
                                           Shape{"1536x2048", 1536, 2048}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
