// Coverage points measured on one list for a body's first pass and on another for every pass
// after it, whatever the earlier passes struck.
#include <gtest/gtest.h>

#include "core/tools/coverage_points.h"

using namespace wedding;

namespace {

const std::vector<eng::Vec2> kFirst{{10, 10}, {20, 20}, {30, 30}};
const std::vector<eng::Vec2> kLater{{100, 100}, {200, 200}};

TEST(CoveragePoints, TheFirstFillTakesTheFirstListAndEveryLaterOneTheOther) {
  CoveragePoints points;
  EXPECT_FALSE(points.filledOnce());
  points.fillFirstThen(kFirst, kLater);
  EXPECT_TRUE(points.filledOnce());
  EXPECT_EQ(points.points(), kFirst);
  EXPECT_TRUE(points.strikeFirstIn({0, 0, 25, 25}));  // strikes (10, 10) only
  EXPECT_EQ(points.remaining(), 2u);
  for (int pass = 0; pass < 2; ++pass) {
    points.fillFirstThen(kFirst, kLater);
    EXPECT_EQ(points.points(), kLater) << pass;
    points.clear();
  }
}

TEST(CoveragePoints, APlainFillDoesNotCountAsTheFirstPass) {
  CoveragePoints points;
  points.fill(kLater);
  points.fillFirstThen(kFirst, kLater);
  EXPECT_EQ(points.points(), kFirst);
}

}  // namespace
