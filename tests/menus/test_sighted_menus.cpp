// The title and level screens as a player sees them at the four window shapes: the play button
// found by its picture on the frame, tapped, the level screen shown; both frames held against
// their reference pictures. Also shows that the comparison sees a picture moved by 12 units.
#include <gtest/gtest.h>

#include <string>

#include "support/frame_reference.h"
#include "support/game_fixture.h"
#include "support/screen_search.h"

using namespace wedding;

namespace {

struct Shape {
  int width, height;
};

const Shape kShapes[] = {{640, 1136}, {1080, 2340}, {1440, 3200}, {1536, 2048}};

std::string shapeCase(const ::testing::TestParamInfo<Shape>& info) {
  return ShapeName(info.param.width, info.param.height);
}

class SightedMenus : public GameFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    launchOptions["seed"] = "7";
    launch(GetParam().width, GetParam().height);
  }
  std::string reference(const std::string& step) const {
    return "menus/" + ShapeName(GetParam().width, GetParam().height) + "/" + step;
  }
  float unit() const { return PixelsPerUnit(GetParam().width, GetParam().height); }
};

// A frame moved right and down by `pixels`, the uncovered edge left black.
eng::Image moved(const eng::Image& frame, int pixels) {
  eng::Image out = frame;
  std::fill(out.pixels.begin(), out.pixels.end(), 0);
  for (int y = pixels; y < frame.height; ++y)
    for (int x = pixels; x < frame.width; ++x)
      for (int c = 0; c < 4; ++c)
        out.pixels[(static_cast<size_t>(y) * frame.width + x) * 4 + c] =
            frame.pixels[(static_cast<size_t>(y - pixels) * frame.width + (x - pixels)) * 4 + c];
  return out;
}

TEST_P(SightedMenus, PlayFoundOnScreenOpensTheLevelScreen) {
  driver().wait(2.5);  // every button has slid in
  const eng::Image title = CurrentFrame();
  EXPECT_TRUE(MatchesReference(title, reference("01-title")));

  const PictureMatch play = FindPicture(title, BuiltPicture("MainScreen", "MainPlay.png"), unit());
  ASSERT_TRUE(play.found) << "no play button on screen (best score " << play.score << ")";
  driver().tap(play.centre.x, play.centre.y);
  driver().wait(1.5);
  ASSERT_EQ(sceneName(), "LevelScreen");
  driver().wait(2.5);  // the cards' opening sweep is over
  const eng::Image levels = CurrentFrame();
  EXPECT_TRUE(MatchesReference(levels, reference("02-levels")));
  const PictureMatch card =
      FindPicture(levels, BuiltPicture("LevelScreen", "Level_1.png"), unit(), {}, 40, 1.0f);
  EXPECT_TRUE(card.found) << "level 1's card is not on screen (best score " << card.score << ")";
}

TEST_P(SightedMenus, ComparisonSeesAPictureMovedByTwelveUnits) {
  if (UpdatingReferences())
    GTEST_SKIP() << "compares a moved frame, which must not become the reference";
  driver().wait(2.5);
  const eng::Image title = CurrentFrame();
  ASSERT_TRUE(MatchesReference(title, reference("01-title")));
  const int pixels = static_cast<int>(12 * unit() + 0.5f);
  EXPECT_FALSE(MatchesReference(moved(title, pixels), reference("01-title")));
}

INSTANTIATE_TEST_SUITE_P(Shapes, SightedMenus, ::testing::ValuesIn(kShapes), shapeCase);

}  // namespace
