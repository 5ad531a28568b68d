// A pair of limbs (the hands or the feet, the second the mirror image of the first) lies side by
// side without touching: no fingertip, thumb or toe of one picture reaches over the other.
#include <gtest/gtest.h>

#include <string>

#include "handcare/mehndi_layout.h"
#include "look/hand_decoration_layout.h"
#include "tests/support/picture_file.h"

using namespace wedding;

namespace {

constexpr float kContentScale = 2.0f;  // pictures are built at twice the design size
constexpr int kSolid = 100;            // an alpha that shows

struct LimbPairCase {
  const char* name;
  const char* file;  // under the built content folder
  PairPlacement place;
};

// The picture's alpha at a design point when its centre is at `centre`, mirrored or not.
int AlphaAt(const eng::Image& image, eng::Vec2 centre, bool mirrored, eng::Vec2 p) {
  const float w = static_cast<float>(image.width) / kContentScale;
  const float h = static_cast<float>(image.height) / kContentScale;
  const float dx = mirrored ? centre.x - p.x : p.x - centre.x;
  const int x = static_cast<int>((dx + w / 2) * kContentScale);
  const int y = static_cast<int>((centre.y + h / 2 - p.y) * kContentScale);
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
  return image.at(x, y).a;
}

class LimbPairs : public ::testing::TestWithParam<LimbPairCase> {};

TEST_P(LimbPairs, TheTwoLimbsDoNotOverlap) {
  const LimbPairCase& c = GetParam();
  const std::string file = c.file;
  const eng::Image image =
      ReadBuiltPicture(file.substr(0, file.find('/')), file.substr(file.find('/') + 1));
  ASSERT_FALSE(image.empty()) << c.file;
  const float w = static_cast<float>(image.width) / kContentScale;
  const float h = static_cast<float>(image.height) / kContentScale;
  const eng::Vec2 first = c.place.primary, second = c.place.second;
  // every design point of the first picture, one content pixel apart
  for (float y = first.y - h / 2; y < first.y + h / 2; y += 1 / kContentScale) {
    for (float x = first.x - w / 2; x < first.x + w / 2; x += 1 / kContentScale) {
      const eng::Vec2 p{x, y};
      if (AlphaAt(image, first, c.place.mirrorPrimary, p) < kSolid) continue;
      ASSERT_LT(AlphaAt(image, second, c.place.mirrorSecond, p), kSolid)
          << c.file << ": the two limbs meet at (" << x << ", " << y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LimbPairs,
    ::testing::Values(
        LimbPairCase{"MehndiHands", "MehndiView/Mehandi_hand.png", mehndi::kLimbs.hand},
        LimbPairCase{"MehndiLegs", "MehndiView/Mehandi_leg.png", mehndi::kLimbs.leg},
        LimbPairCase{"JewelleryHands", "MehndiView/HA_Hand.png", decoration::kBase.hand},
        LimbPairCase{"JewelleryFeet", "MehndiView/Mehandi_leg.png", decoration::kBase.leg}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
