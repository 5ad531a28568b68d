// The cleaning pictures are drawn to the scene's numbers: every water drop and coverage point lies
// on the limb, the cream spot on the back of the hand or foot, and each nail's dirt on its nail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handcare/limb_clean_layout.h"
#include "support/case_name.h"
#include "tests/support/picture_file.h"

using namespace wedding;
using namespace clean;

namespace {

constexpr float kContentScale = 2.0f;  // pictures are built at twice the design size

// A built picture placed with its centre at `centre` in the layer, as the scene places it.
struct Placed {
  eng::Image image;
  eng::Vec2 centre;

  int alphaAt(eng::Vec2 p) const {
    const float w = static_cast<float>(image.width) / kContentScale;
    const float h = static_cast<float>(image.height) / kContentScale;
    const int x = static_cast<int>((p.x - (centre.x - w / 2)) * kContentScale);
    const int y = static_cast<int>(((centre.y + h / 2) - p.y) * kContentScale);
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
    return image.at(x, y).a;
  }
};

Placed Load(const LimbPicture& picture) {
  return {ReadBuiltPicture("HandClean", picture.file), picture.position};
}

void ExpectOnLimb(const Placed& limb, const std::vector<eng::Vec2>& points, const char* what) {
  for (size_t i = 0; i < points.size(); ++i)
    EXPECT_GT(limb.alphaAt(points[i]), 200)
        << what << " " << i << " at (" << points[i].x << ", " << points[i].y << ")";
}

class CleanPictures : public ::testing::TestWithParam<bool> {};

TEST_P(CleanPictures, DropsPointsAndTheCreamLieOnTheLimb) {
  const Limb hand = GetParam() ? Limb::kHand : Limb::kLeg;
  const Placed limb = Load(kLimb.get(hand));
  ASSERT_FALSE(limb.image.empty());
  ExpectOnLimb(limb, kWaterDrops.get(hand), "drop");
  ExpectOnLimb(limb, kFirstPoints.get(hand), "first point");
  ExpectOnLimb(limb, kLaterPoints.get(hand), "later point");
  ExpectOnLimb(limb, {kCreamSpotPos}, "cream spot");
  const auto& stops = kRubStops.get(hand);
  ExpectOnLimb(limb, {stops.begin(), stops.end()}, "hint stop");
}

INSTANTIATE_TEST_SUITE_P(Limbs, CleanPictures, ::testing::Values(true, false),
                         [](const auto& info) {
                           return std::string(wedding::LimbName(info.param));
                         });

TEST(CleanPictures, EachNailDirtLiesOnItsNail) {
  for (int i = 0; i < kNailCount; ++i) {
    const std::string n = std::to_string(i + 1);
    const Placed nail{ReadBuiltPicture("HandClean", "LS_NailDown" + n + ".png"),
                      kNailPos[static_cast<size_t>(i)]};
    ASSERT_FALSE(nail.image.empty()) << n;
    EXPECT_GT(nail.alphaAt(kNailDirtPos[static_cast<size_t>(i)]), 200) << "nail " << n;
  }
}

}  // namespace
