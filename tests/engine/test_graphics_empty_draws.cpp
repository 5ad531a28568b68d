// Triangles that change no pixel stay out of the renderer's batches: which blend functions leave
// the target as it was under a transparent source, and what that does to a frame's draw calls.
#include <array>
#include <cmath>

#include "engine/renderer.h"
#include "engine/sprite.h"
#include "graphics/empty_draws.h"
#include "tests/engine/test_graphics_support.h"

namespace {

using eng::BlendFactor;
using eng::BlendFunc;
using eng::Color4B;
using graphics_test::GraphicsTest;

constexpr std::array<BlendFactor, 10> kFactors{
    BlendFactor::Zero,     BlendFactor::One,
    BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha,
    BlendFactor::DstAlpha, BlendFactor::OneMinusDstAlpha,
    BlendFactor::SrcColor, BlendFactor::OneMinusSrcColor,
    BlendFactor::DstColor, BlendFactor::OneMinusDstColor};

struct Rgba {
  double c[4];
};

// The blend factor for one channel, as GL defines it.
double factor(BlendFactor f, const Rgba& src, const Rgba& dst, int ch) {
  switch (f) {
    case BlendFactor::Zero:
      return 0;
    case BlendFactor::One:
      return 1;
    case BlendFactor::SrcAlpha:
      return src.c[3];
    case BlendFactor::OneMinusSrcAlpha:
      return 1 - src.c[3];
    case BlendFactor::DstAlpha:
      return dst.c[3];
    case BlendFactor::OneMinusDstAlpha:
      return 1 - dst.c[3];
    case BlendFactor::SrcColor:
      return src.c[ch];
    case BlendFactor::OneMinusSrcColor:
      return 1 - src.c[ch];
    case BlendFactor::DstColor:
      return dst.c[ch];
    case BlendFactor::OneMinusDstColor:
      return 1 - dst.c[ch];
  }
  return 0;
}

// Whether the blend equation leaves each of a spread of targets as it was under each source of
// alpha 0 (of colour 0 only, with `colourless`).
bool equationKeepsTargets(BlendFunc blend, bool colourless) {
  const double levels[] = {0, 0.25, 1};
  for (double s : levels)
    for (double d : levels)
      for (double da : levels) {
        const Rgba src{{colourless ? 0 : s, colourless ? 0 : 1 - s, colourless ? 0 : 0.5, 0}};
        const Rgba dst{{d, 1 - d, 0.5, da}};
        for (int ch = 0; ch < 4; ++ch) {
          const double out = src.c[ch] * factor(blend.src, src, dst, ch) +
                             dst.c[ch] * factor(blend.dst, src, dst, ch);
          if (std::abs(out - dst.c[ch]) > 1e-12) return false;
        }
      }
  return true;
}

TEST(EmptyDraws, ATransparentSourceIsLeftOutExactlyWhereTheBlendEquationKeepsTheTarget) {
  for (BlendFactor s : kFactors)
    for (BlendFactor d : kFactors)
      for (bool colourless : {true, false}) {
        const BlendFunc blend{s, d};
        // Target colour times source colour plus target times the source's complement gives the
        // target back only in exact arithmetic: 8-bit blending rounds each product on its own.
        const bool cancelsOnlyExactly =
            s == BlendFactor::DstColor && d == BlendFactor::OneMinusSrcColor && !colourless;
        if (cancelsOnlyExactly) {
          EXPECT_FALSE(eng::keepsTargetUnderTransparent(blend, colourless));
          continue;
        }
        EXPECT_EQ(eng::keepsTargetUnderTransparent(blend, colourless),
                  equationKeepsTargets(blend, colourless))
            << "factors " << unsigned(s) << ", " << unsigned(d)
            << (colourless ? " colourless" : "");
      }
}

// A triangle's corners with one tint.
std::array<eng::Vertex, 3> triangle(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, Color4B tint) {
  auto v = [&](eng::Vec2 p) { return eng::Vertex{p.x, p.y, 0, 0, tint.r, tint.g, tint.b, tint.a}; };
  return {v(a), v(b), v(c)};
}

TEST(EmptyDraws, ATriangleWithoutAreaDrawsNothingWhateverItsTint) {
  const Color4B opaque{200, 100, 50, 255};
  struct Case {
    const char* name;
    std::array<eng::Vertex, 3> corners;
    bool nothing;
  } cases[] = {
      {"a point (scale 0)", triangle({40, 30}, {40, 30}, {40, 30}, opaque), true},
      {"no width", triangle({40, 30}, {40, 90}, {40, 60}, opaque), true},
      {"corners on one slanted line", triangle({0, 0}, {10, 20}, {30, 60}, opaque), true},
      {"a sliver", triangle({0, 0}, {0.01f, 50}, {0, 100}, opaque), false},
      {"a quad's half", triangle({0, 0}, {10, 0}, {0, 10}, opaque), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(eng::drawsNothing(c.corners.data(), BlendFunc::kAlphaPremultiplied), c.nothing)
        << c.name;
}

// A quad of flat colour with the blend function given, over the whole window's middle.
class FlatQuad : public eng::Node {
 public:
  FlatQuad(Color4B colour, BlendFunc function) : tint(colour), blend(function) {}
  void draw(eng::Renderer& renderer, const eng::AffineTransform&) override {
    const Color4B t = tint;
    const eng::Vertex quad[4] = {{20, 20, 0, 0, t.r, t.g, t.b, t.a},
                                 {80, 20, 0, 0, t.r, t.g, t.b, t.a},
                                 {20, 80, 0, 0, t.r, t.g, t.b, t.a},
                                 {80, 80, 0, 0, t.r, t.g, t.b, t.a}};
    renderer.drawQuad(nullptr, quad, blend);
  }

 private:
  Color4B tint;
  BlendFunc blend;
};

class EmptyDrawFrames : public GraphicsTest {
 protected:
  // Two sprites of one sheet (red, opaque) drawn before and after `between`.
  void build(std::shared_ptr<eng::Node> between) {
    eng::Image sheet = graphics_test::solid(40, 20, {255, 0, 0, 255});
    graphics_test::paint(sheet, 20, 0, 40, 20, {0, 0, 255, 255});
    writePicture("sheet.png", sheet);
    writeFile("content.json", R"({"frames": {
        "left.png": {"atlas": "sheet.png", "rect": [0, 0, 20, 20]},
        "right.png": {"atlas": "sheet.png", "rect": [20, 0, 20, 20]}}})");
    scene_->removeAllChildren();
    scene_->addChild(eng::Sprite::create("left.png"))->setPosition(50, 50);
    if (between) scene_->addChild(std::move(between));
    scene_->addChild(eng::Sprite::create("right.png"))->setPosition(50, 60);
  }
  struct Drawn {
    eng::Image shot;
    int drawCalls = 0;
  };
  Drawn draw(std::shared_ptr<eng::Node> between) {
    build(std::move(between));
    Drawn d{frame(), 0};
    d.drawCalls = eng::director().getRenderer().stats().drawCalls;
    return d;
  }
};

struct BlendCase {
  const char* name;
  BlendFunc blend;
  Color4B tint;  // alpha 0
  bool noOp;
};

class TransparentQuads : public EmptyDrawFrames, public ::testing::WithParamInterface<BlendCase> {};

// The quad lies over both sprites: drawn, it would split them into two calls around its own.
TEST_P(TransparentQuads, ANoOpQuadNeitherShowsNorSplitsTheBatchAroundIt) {
  const Drawn without = draw(nullptr);
  const BlendCase& c = GetParam();
  const Drawn with = draw(std::make_shared<FlatQuad>(c.tint, c.blend));
  const bool same = with.shot.pixels == without.shot.pixels;
  EXPECT_EQ(same, c.noOp) << "the quad changed no pixel: " << same;
  if (c.noOp) {
    EXPECT_EQ(with.drawCalls, without.drawCalls);
  }
}

constexpr Color4B kClear{0, 0, 0, 0};
constexpr Color4B kGlow{0, 200, 0, 0};  // colour without alpha: premultiplied, it adds light

INSTANTIATE_TEST_SUITE_P(
    Blends, TransparentQuads,
    ::testing::Values(
        BlendCase{"PremultipliedClear", BlendFunc::kAlphaPremultiplied, kClear, true},
        BlendCase{"PremultipliedGlow", BlendFunc::kAlphaPremultiplied, kGlow, false},
        BlendCase{"AdditiveGlow", BlendFunc::kAdditive, kGlow, true},
        BlendCase{"AddOneOneClear", {BlendFactor::One, BlendFactor::One}, kClear, true},
        BlendCase{"AddOneOneGlow", {BlendFactor::One, BlendFactor::One}, kGlow, false},
        BlendCase{"EraseClear", BlendFunc::kErase, kClear, true},
        BlendCase{"ReplaceClear", {BlendFactor::One, BlendFactor::Zero}, kClear, false},
        BlendCase{
            "KeepWhereOpaqueClear", {BlendFactor::Zero, BlendFactor::SrcAlpha}, kClear, false},
        BlendCase{"MultiplyClear", {BlendFactor::DstColor, BlendFactor::Zero}, kClear, false},
        BlendCase{"ScreenGlow", {BlendFactor::One, BlendFactor::OneMinusSrcColor}, kGlow, false},
        BlendCase{"ScreenClear", {BlendFactor::One, BlendFactor::OneMinusSrcColor}, kClear, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmptyDrawFrames, ASpriteScaledToZeroNeitherShowsNorSplitsTheBatchAroundIt) {
  writePicture("other.png", graphics_test::solid(60, 60, {0, 255, 0, 255}));
  const Drawn without = draw(nullptr);
  auto popping = eng::Sprite::create("other.png");
  popping->setPosition(50, 55);
  popping->setScale(0);
  const Drawn with = draw(popping);
  EXPECT_EQ(with.shot.pixels, without.shot.pixels);
  EXPECT_EQ(with.drawCalls, without.drawCalls);
  // Once it grows it is drawn between the two, as before.
  popping->setScale(1);
  const Drawn grown = draw(popping);
  EXPECT_NE(grown.shot.pixels, without.shot.pixels);
  EXPECT_GT(grown.drawCalls, without.drawCalls);
}

}  // namespace
