// Colour and gradient layers, and the renderer's clip stack that scroll views draw through.
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "tests/engine/test_graphics_support.h"

namespace {

using eng::Color4B;
using graphics_test::GraphicsTest;
using graphics_test::near;

using LayerTest = GraphicsTest;

constexpr Color4B kPink{249, 89, 143, 255}, kSky{133, 174, 230, 255};

struct GradientCase {
  const char* name;
  eng::Vec2 direction;
  eng::Vec2 startAt, endAt;  // design points where the start and end colours show
};

class Gradient : public LayerTest, public ::testing::WithParamInterface<GradientCase> {};

TEST_P(Gradient, RunsFromStartToEndAlongTheDirection) {
  scene_->addChild(eng::LayerGradient::create(kPink, kSky, GetParam().direction));
  eng::Image shot = frame();
  const GradientCase& c = GetParam();
  EXPECT_TRUE(near(at(shot, int(c.startAt.x), int(c.startAt.y)), kPink, 4));
  EXPECT_TRUE(near(at(shot, int(c.endAt.x), int(c.endAt.y)), kSky, 4));
  EXPECT_TRUE(near(at(shot, 50, 50), {191, 132, 187, 255}, 4));  // half way in the middle
}

INSTANTIATE_TEST_SUITE_P(Cases, Gradient,
                         ::testing::Values(GradientCase{"Up", {0, 1}, {50, 0}, {50, 99}},
                                           GradientCase{"Down", {0, -1}, {50, 99}, {50, 0}},
                                           GradientCase{"Right", {1, 0}, {0, 50}, {99, 50}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerTest, ColourLayerFillsTheWindowAndFollowsItsOpacity) {
  scene_->addChild(eng::LayerColor::create({0, 0, 255, 255}));
  auto* veil = scene_->addChild(eng::LayerColor::create({255, 255, 255, 255}, 50, 100));
  veil->setOpacity(128);
  eng::Image shot = frame();
  EXPECT_TRUE(near(at(shot, 99, 99), {0, 0, 255, 255}));
  EXPECT_TRUE(near(at(shot, 10, 10), {128, 128, 255, 255}));
}

// A node that draws its children through the given clip rectangles, as a scroll view does.
class ClippingNode : public eng::Node {
 public:
  std::vector<eng::Rect> clips;
  void visit(eng::Renderer& renderer, const eng::AffineTransform& parent) override {
    for (const eng::Rect& r : clips) renderer.pushClip(r);
    Node::visit(renderer, parent);
    for (size_t i = 0; i < clips.size(); ++i) renderer.popClip();
  }
};

TEST_F(LayerTest, NestedClipsIntersectAndEndWithTheirNode) {
  auto clipped = std::make_shared<ClippingNode>();
  clipped->clips = {{10, 10, 60, 60}, {40, 40, 50, 50}};  // together: 40..70 on both axes
  clipped->addChild(eng::LayerColor::create({255, 0, 0, 255}));
  scene_->addChild(clipped);
  auto* after = scene_->addChild(eng::LayerColor::create({0, 255, 0, 255}, 10, 10));
  after->setPosition(85, 85);  // drawn after the clips were popped
  eng::Image shot = frame();
  EXPECT_TRUE(near(at(shot, 55, 55), {255, 0, 0, 255}));
  for (auto [x, y] : {std::pair{20, 20}, {75, 55}, {55, 35}, {80, 80}})
    EXPECT_TRUE(near(at(shot, x, y), {0, 0, 0, 255})) << x << "," << y;  // the window's black
  EXPECT_TRUE(near(at(shot, 90, 90), {0, 255, 0, 255}));
}

// Two pictures of one sheet drawn unclipped before and after a clipped sprite. The clip needs no
// flush of its own: each batch keeps its scissor, so the two share a call across it as they do
// with no clip, and neither the clipped sprite nor they take the other's scissor.
TEST_F(LayerTest, AClippedSpriteSplitsNoBatchAroundItAndKeepsItsOwnScissor) {
  eng::Image sheet = graphics_test::solid(40, 20, {255, 0, 0, 255});
  graphics_test::paint(sheet, 20, 0, 40, 20, {0, 0, 255, 255});
  writePicture("sheet.png", sheet);
  writePicture("other.png", graphics_test::solid(30, 30, {0, 255, 0, 255}));
  writeFile("content.json", R"({"frames": {
      "left.png": {"atlas": "sheet.png", "rect": [0, 0, 20, 20]},
      "right.png": {"atlas": "sheet.png", "rect": [20, 0, 20, 20]}}})");
  struct Case {
    const char* clippedPicture;
    Color4B shows;
    int ownCalls;  // beyond the unclipped frame's: the sheet's clipped quad needs its own scissor
  } cases[] = {{"other.png", {0, 255, 0, 255}, 0}, {"left.png", {255, 0, 0, 255}, 1}};
  for (const Case& c : cases) {
    auto build = [&](std::vector<eng::Rect> clips) {
      scene_->removeAllChildren();
      scene_->addChild(eng::Sprite::create("left.png"))->setPosition(15, 85);
      auto clipped = std::make_shared<ClippingNode>();
      clipped->clips = std::move(clips);
      clipped->addChild(eng::Sprite::create(c.clippedPicture))->setPosition(50, 50);
      scene_->addChild(clipped);
      scene_->addChild(eng::Sprite::create("right.png"))->setPosition(85, 15);
    };
    build({});
    frame();
    const int unclipped = eng::director().getRenderer().stats().drawCalls;
    build({{0, 0, 50, 100}});
    const eng::Image shot = frame();
    EXPECT_EQ(eng::director().getRenderer().stats().drawCalls, unclipped + c.ownCalls)
        << c.clippedPicture;
    EXPECT_TRUE(near(at(shot, 45, 50), c.shows)) << c.clippedPicture;
    EXPECT_TRUE(near(at(shot, 55, 50), {0, 0, 0, 255})) << c.clippedPicture;  // clipped away
    EXPECT_TRUE(near(at(shot, 15, 85), {255, 0, 0, 255})) << c.clippedPicture;
    EXPECT_TRUE(near(at(shot, 85, 15), {0, 0, 255, 255})) << c.clippedPicture;  // beyond the clip
  }
}

}  // namespace
