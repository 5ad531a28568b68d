// Pictures and fonts from hostile bytes: truncated, flipped and crafted files decode or are
// refused with a line, and never read or write out of bounds (run under the asan preset for the
// memory check); a picture over the size cap is refused before its pixels are allocated.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/label.h"
#include "engine/texture.h"
#include "tests/engine/test_graphics_support.h"

namespace {

using graphics_test::GraphicsTest;

std::string seed(const std::string& kind, const std::string& name) {
  std::ifstream in(std::string(WEDDING_SOURCE_DIR) + "/tests/fuzz/corpus/" + kind + "/" + name,
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<unsigned char> bytesOf(const std::string& s) {
  return {s.begin(), s.end()};
}

// Cut short at a few lengths, and with bytes flipped at a spread of places.
std::vector<std::string> damagedCopies(const std::string& good) {
  std::vector<std::string> out;
  for (size_t cut : {size_t{9}, good.size() / 3, good.size() / 2, good.size() - 1})
    out.push_back(good.substr(0, cut));
  for (size_t step = 1; step < 24; step += 3) {
    std::string flipped = good;
    for (size_t i = 8 + step; i < flipped.size(); i += 17 + step)
      flipped[i] = static_cast<char>(flipped[i] ^ (0x5A + step));
    out.push_back(flipped);
  }
  return out;
}

using HostilePictures = GraphicsTest;

TEST_F(HostilePictures, EveryKindOfSeedDecodesToItsSize) {
  for (const char* name : {"rgba.png", "rgb.png", "grey.png", "rgba16.png", "grey-alpha.png",
                           "palette.png", "baseline.jpg", "progressive.jpg", "grey.jpg"}) {
    const eng::Image image = eng::Image::decode(bytesOf(seed("picture", name)));
    EXPECT_EQ(image.width, 12) << name;
    EXPECT_EQ(image.height, 12) << name;
    EXPECT_EQ(image.pixels.size(), 12u * 12 * 4) << name;
  }
  // Straight alpha, top row first: the seed's pixel (3, 2) is (60, 40, 128, 225).
  const eng::Image rgba = eng::Image::decode(bytesOf(seed("picture", "rgba.png")));
  EXPECT_EQ(rgba.at(3, 2), (eng::Color4B{60, 40, 128, 225}));
}

TEST_F(HostilePictures, OverTheSizeCapIsRefusedWithALine) {
  // 32 KB on disk, 16384x16384 pixels: a gigabyte once decoded.
  const eng::Image image = eng::Image::decode(bytesOf(seed("picture", "huge-16384.png")));
  EXPECT_TRUE(image.empty());
  EXPECT_TRUE(logged("picture of 16384x16384 pixels refused: over the 4096x4096 cap"));
}

TEST_F(HostilePictures, DamagedFilesDecodeWithinBoundsOrNotAtAll) {
  for (const char* name :
       {"rgba.png", "palette.png", "grey-alpha.png", "baseline.jpg", "progressive.jpg"}) {
    for (const std::string& bad : damagedCopies(seed("picture", name))) {
      const eng::Image image = eng::Image::decode(bytesOf(bad));
      if (image.empty()) continue;
      EXPECT_EQ(image.pixels.size(), static_cast<size_t>(image.width) * image.height * 4) << name;
      EXPECT_LE(image.width, 4096) << name;
    }
  }
}

// libjpeg fills a cut-short picture with grey and only warns; a damaged picture is refused.
TEST_F(HostilePictures, ACutShortPictureIsRefusedNotShownHalfGrey) {
  for (const char* name : {"baseline.jpg", "progressive.jpg", "rgba.png"}) {
    const std::string good = seed("picture", name);
    EXPECT_TRUE(eng::Image::decode(bytesOf(good.substr(0, good.size() * 3 / 5))).empty()) << name;
  }
}

TEST_F(HostilePictures, ASpriteOfAnUnreadablePictureLogsItsName) {
  writeFile("torn.png", seed("picture", "rgba.png").substr(0, 60));
  auto sprite = eng::Sprite::create("torn.png");
  ASSERT_NE(sprite, nullptr);
  scene_->addChild(sprite);
  frame();
  EXPECT_TRUE(logged("picture unreadable: torn.png"));
}

class HostileFonts : public GraphicsTest {
 protected:
  // A label of the font drawn in a frame: true when it drew any pixel. Fonts that load stay
  // cached by file, so each good font needs a file name of its own.
  bool drawsSomething(const std::string& fontBytes, const std::string& file = "font.ttf",
                      const std::string& text = "AVTo Wy.", float size = 40, bool bold = false) {
    writeFile(file, fontBytes);
    auto label = eng::Label::createWithTTF(text, file, size);
    label->setBold(bold);
    label->setPosition(40, 100);
    label->setTextColor({255, 0, 0, 255});
    scene_->addChild(label);
    const eng::Image image = frame();
    label->removeFromParent();
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (image.at(x, y).r > 128 && image.at(x, y).g < 64) return true;
    return false;
  }
};

// Offsets of one table in a TrueType file, from its table directory.
size_t tableOffset(const std::string& font, const char* tag) {
  const auto be16 = [&](size_t at) {
    return (size_t{static_cast<unsigned char>(font[at])} << 8) |
           static_cast<unsigned char>(font[at + 1]);
  };
  const size_t tables = be16(4);
  for (size_t i = 0; i < tables; ++i) {
    const size_t entry = 12 + 16 * i;
    if (font.compare(entry, 4, tag) == 0) return (be16(entry + 8) << 16) | be16(entry + 10);
  }
  return 0;
}

void putBe32(std::string& s, size_t at, uint32_t v) {
  for (int k = 0; k < 4; ++k) s[at + k] = static_cast<char>(v >> (24 - 8 * k));
}

TEST_F(HostileFonts, TheSeedFontsDraw) {
  EXPECT_TRUE(drawsSomething(seed("font", "arial-subset.ttf")));
  EXPECT_TRUE(drawsSomething(seed("font", "arial-tiny.ttf")));
  EXPECT_FALSE(logged("font unreadable"));
}

TEST_F(HostileFonts, EncodingRecordsAndGlyphOffsetsPastTheFileAreSafe) {
  const std::string good = seed("font", "arial-subset.ttf");
  std::string cmap = good;
  const size_t at = tableOffset(cmap, "cmap");
  ASSERT_GT(at, 0u);
  for (size_t r = 0; r < 4; ++r) putBe32(cmap, at + 4 + 8 * r + 4, 0x7FFFFF00u);
  drawsSomething(cmap);
  std::string loca = good;
  const size_t l = tableOffset(loca, "loca");
  ASSERT_GT(l, 0u);
  for (size_t i = l; i + 4 <= l + 40 && i + 4 <= loca.size(); i += 4) putBe32(loca, i, 0xFFFFFFF0u);
  drawsSomething(loca);
  std::string glyf = good;
  putBe32(glyf, 12 + 8, 0xFFFFFF00u);  // the first table's offset, far past the end
  drawsSomething(glyf);
  SUCCEED();  // the check is that nothing above crashed or read out of bounds
}

TEST_F(HostileFonts, GarbageAndTruncatedFontsDrawNothingWithALine) {
  const std::string good = seed("font", "arial-tiny.ttf");
  for (const std::string& bad : {std::string(), std::string("OTTO garbage"), good.substr(0, 40),
                                 std::string(4096, '\xff')}) {
    logs_.clear();
    EXPECT_FALSE(drawsSomething(bad));
    EXPECT_TRUE(logged("font unreadable: font.ttf"));
  }
  for (const std::string& bad : damagedCopies(good)) drawsSomething(bad);
}

// Fonts the fuzzer made whose glyphs reach thousands of ems off their pen: rendering one took
// FreeType minutes and gigabytes. The label is drawn at once, those glyphs as nothing.
TEST_F(HostileFonts, AGlyphFarBeyondItsEmDrawsNothingWithALine) {
  for (const std::string name : {"towering-glyph.ttf", "towering-glyph-2.ttf"}) {
    logs_.clear();
    drawsSomething(seed("font", name), name, "AVTo Wy.\nb\xc3\xa9", 12, true);
    EXPECT_TRUE(logged(name + " has a glyph")) << name;
  }
  logs_.clear();
  EXPECT_TRUE(drawsSomething(seed("font", "arial-subset.ttf"), "subset.ttf"));
  EXPECT_FALSE(logged("has a glyph"));
}

}  // namespace
