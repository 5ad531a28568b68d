// Packed pictures: a picture trimmed of its transparent margins and drawn from an atlas page
// looks and sits exactly as the whole picture does (scaled, turned, mirrored, as a progress bar),
// keeps its size, and a broken index entry or page costs only what it names.
#include <memory>
#include <string>

#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "tests/engine/test_graphics_support.h"

namespace {

using eng::Color4B;
using graphics_test::GraphicsTest;

// A 40 x 30 picture whose visible part (x 9..28, y 5..22) has soft, many-coloured edges.
eng::Image wholePicture() {
  eng::Image image = graphics_test::solid(40, 30, {0, 0, 0, 0});
  for (int y = 5; y <= 22; ++y)
    for (int x = 9; x <= 28; ++x) {
      const bool edge = x == 9 || x == 28 || y == 5 || y == 22;
      const auto a = static_cast<uint8_t>(edge ? 90 : 255);
      graphics_test::paint(image, x, y, x + 1, y + 1,
                           {static_cast<uint8_t>(x * 9), static_cast<uint8_t>(y * 11), 140, a});
    }
  return image;
}

// The page the pipeline would make: the box (the visible part and one clear texel round it) at
// (10, 8) with its edges repeated one texel outwards, in a page otherwise full of opaque red that
// would show if anything read past the repeated edge.
eng::Image pageOf(const eng::Image& whole) {
  eng::Image page = graphics_test::solid(64, 40, {255, 0, 0, 255});
  const int bx = 8, by = 4, bw = 22, bh = 20, px = 10, py = 8;
  for (int y = -1; y <= bh; ++y)
    for (int x = -1; x <= bw; ++x) {
      const Color4B c = whole.at(bx + std::clamp(x, 0, bw - 1), by + std::clamp(y, 0, bh - 1));
      graphics_test::paint(page, px + x, py + y, px + x + 1, py + y + 1, c);
    }
  return page;
}

constexpr const char* kIndex = R"({"contentScale": 2.0, "frames": {
    "trimmed.png": {"atlas": "page.png", "rect": [10, 8, 22, 20], "offset": [-1, 1],
                    "original": [40, 30]}}})";

struct Placement {
  const char* name;
  float scale, rotation;
  bool flipX, flipY, bar;
};

class TrimmedPictures : public GraphicsTest, public ::testing::WithParamInterface<Placement> {
 protected:
  // The scene's frame with `file` placed as the case says.
  eng::Image drawn(const std::string& file) {
    const Placement& p = GetParam();
    scene_->removeAllChildren();
    auto sprite = eng::Sprite::create(file);
    sprite->setFlippedX(p.flipX);
    sprite->setFlippedY(p.flipY);
    std::shared_ptr<eng::Node> node = sprite;
    if (p.bar) {
      auto bar = eng::ProgressTimer::create(sprite);
      bar->setMidpoint({0, 0.5f});
      bar->setBarChangeRate({1, 0});
      bar->setPercentage(40);
      node = bar;
    }
    node->setPosition(47.3f, 51.6f);
    node->setScale(p.scale);
    node->setRotation(p.rotation);
    size = node->getContentSize();
    scene_->addChild(node);
    return frame();
  }
  eng::Size size;
};

TEST_P(TrimmedPictures, LookAndSitExactlyAsTheWholePicture) {
  const eng::Image whole = wholePicture();
  writePicture("whole.png", whole);
  writePicture("page.png", pageOf(whole));
  writeFile("content.json", kIndex);
  const eng::Image expected = drawn("whole.png");
  const eng::Size wholeSize = size;
  const eng::Image got = drawn("trimmed.png");
  EXPECT_EQ(size, wholeSize);
  EXPECT_EQ(size, eng::Size(20, 15));
  int differ = 0, shown = 0;
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x) {
      shown += expected.at(x, y).b > 0;
      differ += !graphics_test::near(got.at(x, y), expected.at(x, y), 1);
    }
  EXPECT_GT(shown, 25);
  EXPECT_EQ(differ, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrimmedPictures,
                         ::testing::Values(Placement{"plain", 1, 0, false, false, false},
                                           Placement{"enlarged", 2.3f, 0, false, false, false},
                                           Placement{"shrunk", 0.55f, 0, false, false, false},
                                           Placement{"turned", 1.4f, 33, false, false, false},
                                           Placement{"mirrored", 1.2f, 0, true, false, false},
                                           Placement{"upsideDown", 1.2f, 0, false, true, false},
                                           Placement{"bothFlipped", 1.1f, 17, true, true, false},
                                           Placement{"bar", 1.5f, 0, false, false, true},
                                           Placement{"mirroredBar", 1.5f, 0, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using AtlasIndex = GraphicsTest;

// A texture rect is in the picture's own units, packed or not.
TEST_F(AtlasIndex, ATextureRectShowsThePartOfThePictureItNames) {
  const eng::Image whole = wholePicture();
  writePicture("whole.png", whole);
  writePicture("page.png", pageOf(whole));
  writeFile("content.json", kIndex);
  auto a = scene_->addChild(eng::Sprite::create("whole.png"));
  auto b = scene_->addChild(eng::Sprite::create("trimmed.png"));
  for (eng::Sprite* s : {a, b}) s->setTextureRect({6, 4, 6, 5});
  EXPECT_EQ(b->getTextureRect(), a->getTextureRect());
  EXPECT_EQ(b->getContentSize(), eng::Size(6, 5));
  a->setPosition(30, 50);
  b->setPosition(70, 50);
  const eng::Image shot = frame();
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -3; dx <= 3; ++dx)
      EXPECT_TRUE(graphics_test::near(at(shot, 70 + dx, 50 + dy), at(shot, 30 + dx, 50 + dy), 1))
          << dx << "," << dy;
}

struct OddEntry {
  const char* name;
  const char* entry;
  const char* line;
};

class OddIndexEntries : public GraphicsTest, public ::testing::WithParamInterface<OddEntry> {};

// One odd entry loses its own picture, named in one line; the pictures beside it still draw.
TEST_P(OddIndexEntries, LoseOnlyTheirOwnPicture) {
  writePicture("page.png", graphics_test::solid(20, 20, {0, 0, 255, 255}));
  writeFile("content.json", std::string(R"({"contentScale": 1.0, "frames": {"odd.png": )") +
                                GetParam().entry +
                                R"(, "good.png": {"atlas": "page.png", "rect": [0, 0, 20, 20]}}})");
  auto* odd = scene_->addChild(eng::Sprite::create("odd.png"));
  auto* good = scene_->addChild(eng::Sprite::create("good.png"));
  eng::Sprite::create("odd.png");
  good->setPosition(50, 50);
  EXPECT_FALSE(odd->getSpriteFrame().valid());
  EXPECT_EQ(odd->getContentSize(), eng::Size(0, 0));
  EXPECT_EQ(countLogged(GetParam().line), 1);
  EXPECT_TRUE(graphics_test::near(at(frame(), 50, 50), {0, 0, 255, 255}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OddIndexEntries,
    ::testing::Values(
        OddEntry{"noPage", R"({"rect": [0, 0, 4, 4]})", "content index entry unreadable: odd.png"},
        OddEntry{"shortRect", R"({"atlas": "page.png", "rect": [0, 0, 4]})",
                 "content index entry unreadable: odd.png"},
        OddEntry{"wordsInRect", R"({"atlas": "page.png", "rect": [0, "a", 4, 4]})",
                 "content index entry unreadable: odd.png"},
        OddEntry{"emptyRect", R"({"atlas": "page.png", "rect": [0, 0, 0, 4]})",
                 "content index entry unreadable: odd.png"},
        OddEntry{"noOriginal", R"({"atlas": "page.png", "rect": [0, 0, 4, 4], "original": [0, 4]})",
                 "content index entry unreadable: odd.png"},
        OddEntry{"notAnObject", "7", "content index entry unreadable: odd.png"},
        OddEntry{"pastThePage", R"({"atlas": "page.png", "rect": [10, 10, 20, 4]})",
                 "content index entry outside its page: odd.png"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing or broken page is named once, whatever number of its pictures are asked for.
TEST_F(AtlasIndex, AMissingOrBrokenPageIsNamedOnceAndItsPicturesAreEmpty) {
  writeFile("broken.png", "not a picture at all");
  writeFile("content.json", R"({"frames": {
      "a.png": {"atlas": "gone.png", "rect": [0, 0, 4, 4]},
      "b.png": {"atlas": "gone.png", "rect": [4, 0, 4, 4]},
      "c.png": {"atlas": "broken.png", "rect": [0, 0, 4, 4]},
      "d.png": {"atlas": "broken.png", "rect": [4, 0, 4, 4]}}})");
  for (const char* name : {"a.png", "b.png", "c.png", "d.png", "a.png"})
    EXPECT_FALSE(scene_->addChild(eng::Sprite::create(name))->getSpriteFrame().valid()) << name;
  frame();
  EXPECT_EQ(countLogged("picture not found: gone.png"), 1);
  EXPECT_EQ(countLogged("picture unreadable: broken.png"), 1);
  for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) EXPECT_FALSE(logged(name)) << name;
}

}  // namespace

namespace {

using Batching = GraphicsTest;

// Two pictures drawn in turn: where they overlap the later one is on top, as drawn one by one,
// and where they share no pixel they join one draw call a picture.
TEST_F(Batching, QuadsKeepTheirOrderWhereTheyOverlapAndShareCallsWhereTheyDoNot) {
  writePicture("thumb.png", graphics_test::solid(8, 8, {200, 0, 0, 255}));
  writePicture("badge.png", graphics_test::solid(4, 4, {0, 0, 200, 255}));
  for (int i = 0; i < 8; ++i) {  // a strip: each badge on its own thumbnail's corner
    scene_->addChild(eng::Sprite::create("thumb.png"))->setPosition(6.0f + 11 * i, 20);
    scene_->addChild(eng::Sprite::create("badge.png"))->setPosition(9.0f + 11 * i, 23);
  }
  for (int i = 0; i < 4; ++i) {  // a stack: each picture over the one before
    const char* name = i % 2 ? "badge.png" : "thumb.png";
    scene_->addChild(eng::Sprite::create(name))->setPosition(50.0f + 3 * i, 70.0f + 3 * i);
  }
  const eng::Image shot = frame();
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(graphics_test::near(at(shot, 4 + 11 * i, 18), {200, 0, 0, 255})) << i;
    EXPECT_TRUE(graphics_test::near(at(shot, 10 + 11 * i, 23), {0, 0, 200, 255})) << i;
  }
  EXPECT_TRUE(graphics_test::near(at(shot, 47, 67), {200, 0, 0, 255}));  // the first thumb
  EXPECT_TRUE(graphics_test::near(at(shot, 51, 71), {0, 0, 200, 255}));  // the badge over it
  EXPECT_TRUE(graphics_test::near(at(shot, 53, 73), {200, 0, 0, 255}));  // the thumb over that
  EXPECT_TRUE(graphics_test::near(at(shot, 58, 78), {0, 0, 200, 255}));  // the last badge
  // The strip's thumbs and the first of the stack in one call, their badges and the stack's
  // first badge in another, then one each for the two the stack puts over those.
  EXPECT_EQ(eng::director().getRenderer().stats().drawCalls, 4);
}

}  // namespace
