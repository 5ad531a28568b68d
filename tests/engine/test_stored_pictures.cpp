// The stored picture format of the built content: what goes in comes out, every malformed
// header or block is refused within bounds, and the texture cache reads a picture's stored twin
// when the content index names it, falling back to the PNG with a line when the twin is broken.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "graphics/picture_decoding.h"
#include "graphics/picture_stored.h"
#include "tests/engine/test_graphics_support.h"

namespace {

namespace stored = eng::picture::stored;
using eng::Color4B;
using graphics_test::GraphicsTest;
using graphics_test::near;

// Premultiplied pixels of a picture with every alpha, a run of transparency and some noise.
std::vector<uint8_t> ramp(int width, int height) {
  std::vector<uint8_t> p(static_cast<size_t>(width) * height * 4);
  uint32_t noise = 12345;
  for (size_t i = 0; i < p.size(); i += 4) {
    noise = noise * 1103515245 + 12345;
    const uint8_t a = static_cast<uint8_t>(i / 4 % 7 == 0 ? 0 : i / 4);
    for (int c = 0; c < 3; ++c) p[i + c] = static_cast<uint8_t>((noise >> (8 * c)) % (a + 1u));
    p[i + 3] = a;
  }
  return p;
}

struct Decoded {
  bool ok = false;
  int width = 0, height = 0;
  bool opaque = false;
  std::vector<uint8_t> pixels;
};

Decoded decode(const std::vector<unsigned char>& bytes) {
  Decoded d;
  d.ok = stored::decode(bytes.data(), bytes.size(), d.width, d.height, d.pixels, d.opaque);
  return d;
}

std::vector<unsigned char> readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put32(std::vector<unsigned char>& bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

TEST(StoredPictures, DecodeGivesBackWhatWasStored) {
  struct Case {
    int width, height;
    bool opaque;
  };
  // One strip, and several with a shorter last one (strips are about 256 KiB of rows).
  for (const Case c :
       {Case{1, 1, false}, Case{37, 5, false}, Case{300, 200, true}, Case{4096, 1, false},
        Case{1, 4096, true}, Case{2048, 300, false}, Case{300, 500, true}}) {
    const std::vector<uint8_t> pixels = ramp(c.width, c.height);
    const std::vector<unsigned char> bytes = stored::encode(c.width, c.height, pixels, c.opaque);
    ASSERT_GT(bytes.size(), stored::kHeaderSize) << c.width << "x" << c.height;
    int w = 0, h = 0;
    EXPECT_TRUE(stored::readSize(bytes.data(), bytes.size(), w, h));
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
    const Decoded d = decode(bytes);
    ASSERT_TRUE(d.ok) << c.width << "x" << c.height;
    EXPECT_EQ(d.width, c.width);
    EXPECT_EQ(d.height, c.height);
    EXPECT_EQ(d.opaque, c.opaque);
    EXPECT_TRUE(d.pixels == pixels) << c.width << "x" << c.height;
  }
}

TEST(StoredPictures, EncodeRefusesSizesOutsideTheCapAndTooFewPixels) {
  EXPECT_TRUE(stored::encode(0, 4, ramp(1, 4), false).empty());
  EXPECT_TRUE(stored::encode(4097, 1, ramp(4097, 1), false).empty());
  EXPECT_TRUE(stored::encode(4, 4, ramp(4, 3), false).empty());
}

// Each damage to a good file, and whether its header alone already tells.
struct Damage {
  const char* what;
  void (*apply)(std::vector<unsigned char>&);
  bool headerTells;
};

// The good file is 300x500 pixels in three strips of 218, 218 and 64 rows; its table of strip
// lengths starts at byte 20.
const Damage kDamages[] = {
    {"empty", [](std::vector<unsigned char>& b) { b.clear(); }, true},
    {"header cut short", [](std::vector<unsigned char>& b) { b.resize(19); }, true},
    {"table cut short", [](std::vector<unsigned char>& b) { b.resize(27); }, true},
    {"last strip cut short", [](std::vector<unsigned char>& b) { b.resize(b.size() - 1); }, true},
    {"a byte past the strips", [](std::vector<unsigned char>& b) { b.push_back(0); }, true},
    {"other magic", [](std::vector<unsigned char>& b) { b[1] = 'Q'; }, true},
    {"zero width", [](std::vector<unsigned char>& b) { put32(b, 4, 0); }, true},
    {"zero height", [](std::vector<unsigned char>& b) { put32(b, 8, 0); }, true},
    {"over the cap", [](std::vector<unsigned char>& b) { put32(b, 4, 5000); }, true},
    {"unknown flag", [](std::vector<unsigned char>& b) { put32(b, 12, 2); }, true},
    {"no rows a strip", [](std::vector<unsigned char>& b) { put32(b, 16, 0); }, true},
    {"more rows a strip than the picture", [](std::vector<unsigned char>& b) { put32(b, 16, 501); },
     true},
    {"fewer rows a strip (more strips than the table)",
     [](std::vector<unsigned char>& b) { put32(b, 16, 100); }, true},
    {"a strip length past the end",
     [](std::vector<unsigned char>& b) { put32(b, 20, 0xFFFFFFF0u); }, true},
    {"a zero strip length", [](std::vector<unsigned char>& b) { put32(b, 24, 0); }, true},
    // The header and table are well formed but promise other strips than the file holds.
    {"wider than the strips", [](std::vector<unsigned char>& b) { put32(b, 4, 301); }, false},
    {"narrower than the strips", [](std::vector<unsigned char>& b) { put32(b, 4, 299); }, false},
    {"taller than the last strip", [](std::vector<unsigned char>& b) { put32(b, 8, 501); }, false},
    {"shorter than the last strip", [](std::vector<unsigned char>& b) { put32(b, 8, 499); }, false},
    {"strips of garbage",
     [](std::vector<unsigned char>& b) {
       for (size_t i = stored::kHeaderSize + 12; i < b.size(); ++i)
         b[i] = static_cast<uint8_t>(i * 97);
     },
     false},
};

TEST(StoredPictures, MalformedFilesAreRefusedWithoutPixels) {
  const std::vector<unsigned char> good = stored::encode(300, 500, ramp(300, 500), false);
  stored::Reader reader;
  ASSERT_TRUE(reader.open(good.data(), good.size()));
  ASSERT_EQ(reader.strips(), 3);
  ASSERT_EQ(reader.rowsOf(2), 64);
  for (const Damage& damage : kDamages) {
    std::vector<unsigned char> bad = good;
    damage.apply(bad);
    int w = -1, h = -1;
    EXPECT_EQ(stored::readSize(bad.data(), bad.size(), w, h), !damage.headerTells) << damage.what;
    const Decoded d = decode(bad);
    EXPECT_FALSE(d.ok) << damage.what;
    EXPECT_TRUE(d.pixels.empty()) << damage.what;
    EXPECT_EQ(d.width, 0) << damage.what;
  }
  int w = 0, h = 0;
  EXPECT_FALSE(stored::readSize(nullptr, 0, w, h));
}

// Flipped bytes anywhere in the block decode to the promised size or not at all (the memory
// check is the asan preset's).
TEST(StoredPictures, FlippedBytesStayWithinBounds) {
  const std::vector<unsigned char> good = stored::encode(300, 500, ramp(300, 500), false);
  for (size_t step = 1; step < 40; step += 3) {
    std::vector<unsigned char> bad = good;
    for (size_t i = stored::kHeaderSize + 12 + step; i < bad.size(); i += 101 + step)
      bad[i] = static_cast<unsigned char>(bad[i] ^ (0x35 + step));
    const Decoded d = decode(bad);
    if (d.ok) {
      EXPECT_EQ(d.pixels.size(), 300u * 500 * 4);
    }
  }
}

class StoredTwins : public GraphicsTest {
 protected:
  // "pic.png" is red; its stored twin, named by the content index, is green.
  void SetUp() override {
    GraphicsTest::SetUp();
    writePicture("pic.png", graphics_test::solid(20, 20, {255, 0, 0, 255}));
    writeFile("content.json", R"({"stored": {"pic.png": "pic.png.pix"}})");
    const std::vector<uint8_t> green = graphics_test::solid(20, 20, {0, 255, 0, 255}).pixels;
    twin = stored::encode(20, 20, green, true);
  }
  void writeTwin(const std::vector<unsigned char>& bytes) {
    writeFile("pic.png.pix", std::string(bytes.begin(), bytes.end()));
  }
  Color4B drawn() {
    auto* sprite = scene_->addChild(eng::Sprite::create("pic.png"));
    sprite->setPosition(50, 50);
    return at(frame(), 50, 50);
  }
  std::vector<unsigned char> twin;
};

TEST_F(StoredTwins, TheTwinIsDrawnInsteadOfThePng) {
  writeTwin(twin);
  EXPECT_TRUE(near(drawn(), {0, 255, 0, 255}));
  EXPECT_FALSE(logged("picture"));
}

// A tall twin uploads in strips: each strip's rows land where they belong (a band of colour
// each, drawn shrunk to the window's height).
TEST_F(StoredTwins, AManyStripTwinUploadsEveryStripInItsPlace) {
  constexpr int kWide = 100, kTall = 2600;  // strips of 655 rows: four, the last of 635
  const Color4B bands[] = {
      {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
  eng::Image tall = graphics_test::solid(kWide, kTall, bands[0]);
  for (int b = 1; b < 4; ++b) graphics_test::paint(tall, 0, 655 * b, kWide, kTall, bands[b]);
  const std::vector<unsigned char> bytes = stored::encode(kWide, kTall, tall.pixels, true);
  stored::Reader reader;
  ASSERT_TRUE(reader.open(bytes.data(), bytes.size()));
  ASSERT_EQ(reader.strips(), 4);
  writeTwin(bytes);
  writePicture("pic.png", graphics_test::solid(kWide, kTall, {0, 0, 0, 255}));
  auto* sprite = scene_->addChild(eng::Sprite::create("pic.png"));
  sprite->setScale(1.0f, 100.0f / kTall);
  sprite->setPosition(50, 50);
  const eng::Image shot = frame();
  for (int b = 0; b < 4; ++b) {
    const int yUp = 100 - static_cast<int>((655 * b + 320) * 100.0f / kTall);  // the band's middle
    EXPECT_TRUE(near(at(shot, 50, yUp), bands[b])) << "band " << b;
  }
  EXPECT_FALSE(logged("picture"));
}

TEST_F(StoredTwins, AMissingOrBrokenHeaderFallsBackToThePngWithALine) {
  struct Case {
    std::vector<unsigned char> bytes;
    bool present;
    const char* line;
  };
  std::vector<unsigned char> torn = twin;
  torn.resize(torn.size() / 2);
  for (const Case& c :
       {Case{{}, false, "picture not found: pic.png.pix"},
        Case{torn, true, "picture unreadable: pic.png.pix"},
        Case{std::vector<unsigned char>(64, 0x41), true, "picture unreadable: pic.png.pix"}}) {
    logs_.clear();
    eng::director().getTextureCache().removeAllTextures();
    std::filesystem::remove(root_ + "/pic.png.pix");
    if (c.present) writeTwin(c.bytes);
    EXPECT_TRUE(near(drawn(), {255, 0, 0, 255})) << c.line;
    EXPECT_EQ(countLogged(c.line), 1) << c.line;
    scene_->removeAllChildren();
  }
}

// A twin whose header and table are whole but whose strip is not is found out only when it is
// drawn: transparent pixels of its size, with the same line.
TEST_F(StoredTwins, ABrokenStripDrawsNothingWithALine) {
  std::vector<unsigned char> bad = twin;
  for (size_t i = stored::kHeaderSize + 4; i < bad.size(); ++i) bad[i] = 0xFF;  // one strip
  writeTwin(bad);
  auto sprite = eng::Sprite::create("pic.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), eng::Size(20, 20));
  EXPECT_TRUE(near(drawn(), {0, 0, 0, 255}));  // the window's black clear shows through
  EXPECT_EQ(countLogged("picture unreadable: pic.png.pix"), 1);
}

// The built content: every twin the content index names decodes to its PNG's pixels,
// premultiplied as the game would have premultiplied them.
TEST(BuiltStoredTwins, HoldTheirPngsPixels) {
  namespace fs = std::filesystem;
  std::map<std::string, fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(WEDDING_ASSET_DIR))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = entry.path();
  const nlohmann::json index = nlohmann::json::parse(readAll(files.at("content.json")));
  ASSERT_TRUE(index.contains("stored"));
  int checked = 0;
  for (const auto& [name, twinName] : index["stored"].items()) {
    ASSERT_TRUE(files.count(name) && files.count(twinName)) << name;
    eng::Image png = eng::Image::decode(readAll(files[name]));
    ASSERT_FALSE(png.empty()) << name;
    const bool opaque = eng::decoding::premultiply(png.pixels);
    const Decoded twin = decode(readAll(files[twinName.get<std::string>()]));
    ASSERT_TRUE(twin.ok) << twinName;
    EXPECT_EQ(twin.width, png.width) << name;
    EXPECT_EQ(twin.height, png.height) << name;
    EXPECT_EQ(twin.opaque, opaque) << name;
    EXPECT_TRUE(twin.pixels == png.pixels) << name;
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

}  // namespace
