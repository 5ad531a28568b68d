// The hands' and the legs' mehndi played to the end by a player that sees only the frame, at the
// four window shapes, every step held against its reference picture. At the design shape the
// activity is opened from the level screen by its card; elsewhere the scene is shown directly.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/scene_flow.h"
#include "engine/director.h"
#include "engine/store.h"
#include "tests/handcare/sighted_mehndi_player.h"

using namespace wedding;

namespace {

std::string CaseName(const ::testing::TestParamInfo<LimbShape>& info) {
  return LimbShapeName(info.param, "Legs");
}

// Level 4 is the hands' mehndi (scene 5), level 6 the legs' (scene 7).
constexpr int kHandsLevel = 4;
constexpr int kLegsLevel = 6;

class SightedMehndi : public SightedMehndiPlayer, public ::testing::WithParamInterface<LimbShape> {
 protected:
  void SetUp() override {
    hands = GetParam().hands;
    launchAt(GetParam().shape);
  }
  int level() const { return hands ? kHandsLevel : kLegsLevel; }
  void open() {
    ASSERT_TRUE(openLevel(level()));
    ASSERT_EQ(sceneName(), "MehndiView");
  }
};

TEST_P(SightedMehndi, PlaysFromTheChoiceToTheNextButton) {
  ASSERT_NO_FATAL_FAILURE(open());
  // Not the first design: a stain shown from the wrong design would pass unseen.
  ASSERT_TRUE(chooseDesign(3));
  ASSERT_TRUE(startPainting());
  ASSERT_TRUE(paint());
  ASSERT_TRUE(dabLemon());
  ASSERT_TRUE(wash());
  ASSERT_TRUE(dry());
  ASSERT_TRUE(finish());
  EXPECT_EQ(sceneName(), "LevelScreen");
  EXPECT_EQ(eng::director().getStore().getIntegerForKey("UnlockLevel"), level() + 1);
  RecordProperty("looks", looks());
}

INSTANTIATE_TEST_SUITE_P(Shapes, SightedMehndi, ::testing::ValuesIn(LimbShapes()), CaseName);

}  // namespace
