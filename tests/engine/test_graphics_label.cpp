// Labels: natural size, lines, alignment inside fixed dimensions, bold and colour, and a font
// that can't be read.
#include <filesystem>

#include "engine/label.h"
#include "tests/engine/test_graphics_support.h"

namespace {

using graphics_test::GraphicsTest;
using graphics_test::near;

// The font is copied into the content root and an opaque black layer goes in first, so a pixel
// with red in it comes from the text a test adds later.
class LabelTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // The game's font, from the built content.
    std::filesystem::copy_file(std::string(WEDDING_ASSET_DIR) + "/Common/arial.ttf",
                               root_ + "/arial.ttf");
    scene_->addChild(eng::LayerColor::create({0, 0, 0, 255}));
  }
  // Pixels of the frame brighter than `threshold` in the red channel, within x0..x1 (design).
  int ink(const eng::Image& shot, int x0, int x1, int threshold = 128) const {
    // x1 is exclusive and the comparison is strict: a pixel of exactly 128 does not count at the
    // default threshold. Rows run over the whole height, so the count says nothing about vertical
    // position.
    int n = 0;
    for (int y = 0; y < shot.height; ++y)
      for (int x = x0; x < x1; ++x) n += shot.at(x, y).r > threshold;
    return n;
  }
};

TEST_F(LabelTest, NaturalSizeFollowsTheTextAndItsLines) {
  // The labels stay out of the scene here: their size has to be right straight after creation or
  // setString, with no frame drawn between.
  auto one = eng::Label::createWithTTF("Loading", "arial.ttf", 20);
  auto longer = eng::Label::createWithTTF("Loading ads...", "arial.ttf", 20);
  auto two = eng::Label::createWithTTF("Loading\nads", "arial.ttf", 20);
  EXPECT_GT(one->getContentSize().width, 40);
  EXPECT_GT(longer->getContentSize().width, one->getContentSize().width * 1.5f);
  EXPECT_NEAR(one->getContentSize().height, 20 * 1.15f, 3);  // one line of a 20 unit font
  EXPECT_NEAR(two->getContentSize().height, 2 * one->getContentSize().height, 1);
  // A shorter text must shrink the box again, to exactly the size of a label created with that
  // text.
  longer->setString("Loading");
  EXPECT_EQ(longer->getContentSize(), one->getContentSize());
}

TEST_F(LabelTest, DrawsWhiteTextInItsBoxAndTakesItsColour) {
  auto* label = scene_->addChild(eng::Label::createWithTTF("HHHH", "arial.ttf", 20));
  label->setAnchorPoint({0, 0});
  label->setPosition(10, 40);
  eng::Image shot = frame();
  const int inside = ink(shot, 10, 10 + int(label->getContentSize().width));
  EXPECT_GT(inside, 100);
  // The width is cut to an int, so the column holding its fraction belongs to neither count. At a
  // width of 57.6 the inside is columns 10 to 66, the outside starts at 68, and column 67 may hold
  // the edge.
  EXPECT_EQ(ink(shot, 0, 10) + ink(shot, 11 + int(label->getContentSize().width), 100), 0);
  label->setTextColor({0, 255, 0, 255});
  EXPECT_EQ(ink(frame(), 0, 100), 0);  // no red left: the text is green now
}

TEST_F(LabelTest, BoldDrawsThickerStrokes) {
  auto* plain = scene_->addChild(eng::Label::createWithTTF("Il", "arial.ttf", 25));
  plain->setPosition(25, 50);
  auto* bold = scene_->addChild(eng::Label::createWithTTF("Il", "arial.ttf", 25));
  bold->setPosition(75, 50);
  bold->setBold(true);
  EXPECT_TRUE(bold->isBold());
  eng::Image shot = frame();
  // Text and size are the same in both halves of the window, so the extra 30% of ink has to come
  // from the strokes.
  EXPECT_GT(ink(shot, 50, 100), ink(shot, 0, 50) * 1.3);
}

struct AlignCase {
  const char* name;
  eng::TextHAlign h;
  int inkFrom, inkTo;  // where the text's ink lies inside the 80-unit box from x = 10
};

class LabelAlignment : public LabelTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(LabelAlignment, PlacesTheTextInsideTheDimensions) {
  auto* label = scene_->addChild(eng::Label::createWithTTF("ab", "arial.ttf", 16, {80, 30},
                                                           GetParam().h, eng::TextVAlign::Center));
  // With fixed dimensions the content size is the box asked for, not the extent of the text in it.
  EXPECT_EQ(label->getContentSize(), eng::Size(80, 30));
  label->setAnchorPoint({0, 0});
  label->setPosition(10, 35);
  eng::Image shot = frame();
  const int total = ink(shot, 0, 100);
  // Without this floor a frame with no text would pass the next check as 0 == 0. That check
  // compares with the whole window's ink, so one bright pixel outside the range fails it.
  EXPECT_GT(total, 20);
  EXPECT_EQ(ink(shot, GetParam().inkFrom, GetParam().inkTo), total);
}

// The box spans 10 to 90 with its middle at 50, hence 38 to 62 for centred text. The ranges are
// narrow enough that no two of them overlap.
INSTANTIATE_TEST_SUITE_P(Cases, LabelAlignment,
                         ::testing::Values(AlignCase{"Left", eng::TextHAlign::Left, 10, 35},
                                           AlignCase{"Center", eng::TextHAlign::Center, 38, 62},
                                           AlignCase{"Right", eng::TextHAlign::Right, 65, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelTest, LongTextWrapsToTheWidth) {
  auto wrapped = eng::Label::createWithTTF("one two three four", "arial.ttf", 16, {60, 0});
  EXPECT_EQ(wrapped->getContentSize().width, 60);
  auto line = eng::Label::createWithTTF("one", "arial.ttf", 16);
  // A height of 0 leaves the box free to grow with its lines. At least 2.5 single heights means
  // the text broke into three lines or more.
  EXPECT_GE(wrapped->getContentSize().height, 2.5f * line->getContentSize().height);
}

struct BadFont {
  const char* name;
  const char* bytes;  // nullptr: no file
};

class BadFonts : public LabelTest, public ::testing::WithParamInterface<BadFont> {};

TEST_P(BadFonts, LogAndDrawNothing) {
  if (GetParam().bytes) writeFile(GetParam().name, GetParam().bytes);
  auto* label = scene_->addChild(eng::Label::createWithTTF("Hello", GetParam().name, 20));
  label->setPosition(50, 50);
  // A second text must not report the font again: the count of 1 below covers both the creation
  // and this call.
  label->setString("Hello again");
  EXPECT_EQ(label->getContentSize(), eng::Size(0, 0));
  EXPECT_EQ(countLogged(std::string("font unreadable: ") + GetParam().name), 1);
  // The low threshold of 10 lets even faint marks count as drawing.
  EXPECT_EQ(ink(frame(), 0, 100, 10), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadFonts,
                         ::testing::Values(BadFont{"missing.ttf", nullptr},
                                           BadFont{"garbage.ttf", "not a font at all, only text"},
                                           BadFont{"cut.ttf", "\0\1\0\0\0\x20\0\0"}),
                         [](const auto& info) {
                           // Test names may not contain a dot, so the file name is cut to its
                           // first three letters. These must differ between cases: mis, gar, cut.
                           return std::string(info.param.name).substr(0, 3);
                         });

}  // namespace
