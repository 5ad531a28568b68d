// Jewellery on the hands and on the feet, played to the end by a player that sees only the
// frame, at the four window shapes, every step held against its reference picture. At the
// design shape the screen is opened from the level screen by its card.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "engine/director.h"
#include "engine/store.h"
#include "tests/look/sighted_jewellery_player.h"

using namespace wedding;

namespace {

std::string CaseName(const ::testing::TestParamInfo<LimbShape>& info) {
  return LimbShapeName(info.param, "Feet");
}

// Level 5 is the hands' jewellery (scene 6), level 7 the feet's (scene 8).
constexpr int kHandsLevel = 5;
constexpr int kFeetLevel = 7;

class SightedJewellery : public SightedJewelleryPlayer,
                         public ::testing::WithParamInterface<LimbShape> {
 protected:
  void SetUp() override {
    hands = GetParam().hands;
    launchAt(GetParam().shape);
  }
  int level() const { return hands ? kHandsLevel : kFeetLevel; }
  void open() {
    ASSERT_TRUE(openLevel(level()));
    ASSERT_EQ(sceneName(), "HandDecoration");
  }
};

TEST_P(SightedJewellery, EveryCategoryChosenThenTheNextButton) {
  ASSERT_NO_FATAL_FAILURE(open());
  driver().wait(2.5);  // the strip's sweep, out of sight, is over
  EXPECT_TRUE(MatchesReference(look(), reference(activity(), "01-setup")));
  // Not the first items, which the bride wears from the start; one beyond the first screen.
  ASSERT_TRUE(decorate(1, 3, 2));
  ASSERT_TRUE(decorate(2, 5, 4));
  ASSERT_TRUE(decorate(3, 7, 6));
  ASSERT_TRUE(finish(8));
  EXPECT_EQ(sceneName(), "LevelScreen");
  RecordProperty("looks", looks());
}

INSTANTIATE_TEST_SUITE_P(Shapes, SightedJewellery, ::testing::ValuesIn(LimbShapes()), CaseName);

}  // namespace
