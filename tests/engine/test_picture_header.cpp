// The header reader the browser build sizes its pictures with (the browser decodes them): it
// agrees with libpng and libjpeg on every picture of the content, reads WebP's three kinds, and
// refuses what is cut short or not a header (the asan preset holds it to the bytes given).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/texture.h"
#include "graphics/picture_header.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Compares the sizes read from picture headers with known ones. Files from the asset directory are
// measured against eng::Image::readSize, while byte arrays built by hand cover WebP, damaged
// headers and JPEG segments. riff() lays down the container, and lossless(), lossy() and
// extended() each write one kind's size fields into it through putLe(). sizeOf() then passes the
// bytes on with their exact length.
Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Lowest byte first: 640 in two bytes is written as 0x80, 0x02. Nothing checks the range, so at +
// count must not exceed the size of b.
void putLe(Bytes& b, size_t at, uint32_t v, int count) {
  for (int i = 0; i < count; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

Bytes riff(const char* chunk) {
  // Thirty bytes reach exactly to the end of the lossy and extended size fields. The RIFF and
  // chunk lengths stay zero, so these headers suit only a reader that doesn't check them.
  Bytes b(30, 0);
  std::copy_n("RIFF", 4, b.begin());
  std::copy_n("WEBP", 4, b.begin() + 8);
  std::copy_n(chunk, 4, b.begin() + 12);
  return b;
}

Bytes lossless(uint32_t w, uint32_t h) {
  Bytes b = riff("VP8L");
  b[20] = 0x2F;
  // Two 14-bit fields, each holding the size minus one, so 16384 is stored as 16383 and fills its
  // field. A size of 0 would wrap round.
  putLe(b, 21, (w - 1) | ((h - 1) << 14), 4);
  return b;
}

Bytes lossy(uint32_t w, uint32_t h) {
  Bytes b = riff("VP8 ");
  b[23] = 0x9D, b[24] = 0x01, b[25] = 0x2A;
  // Stored as it is, not minus one; the format uses the top two bits of each field for scaling, so
  // sizes must stay below 16384.
  putLe(b, 26, w, 2);
  putLe(b, 28, h, 2);
  return b;
}

Bytes extended(uint32_t w, uint32_t h) {
  Bytes b = riff("VP8X");
  putLe(b, 24, w - 1, 3);
  putLe(b, 27, h - 1, 3);
  return b;
}

bool sizeOf(const Bytes& b, uint32_t& w, uint32_t& h) {
  return eng::picture::headerSize(b.data(), b.size(), w, h);
}

TEST(PictureHeader, AgreesWithTheDecodersOnEveryContentPicture) {
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(WEDDING_ASSET_DIR)) {
    const auto ext = entry.path().extension();
    if (ext != ".png" && ext != ".jpg") continue;
    const Bytes bytes = readFile(entry.path());
    int w = 0, h = 0;
    ASSERT_TRUE(eng::Image::readSize(bytes, w, h)) << entry.path();
    uint32_t hw = 0, hh = 0;
    ASSERT_TRUE(sizeOf(bytes, hw, hh)) << entry.path();
    EXPECT_EQ(hw, static_cast<uint32_t>(w)) << entry.path();
    EXPECT_EQ(hh, static_cast<uint32_t>(h)) << entry.path();
    ++checked;
  }
  // Without this, a wrong or empty directory would pass with nothing compared.
  EXPECT_GT(checked, 100);
}

TEST(PictureHeader, ReadsTheThreeKindsOfWebPAndNoneCutShort) {
  struct Case {
    const char* kind;
    Bytes bytes;
    uint32_t width, height;
  };
  const Case cases[] = {{"lossless", lossless(3416, 682), 3416, 682},
                        {"lossless, largest", lossless(16384, 16384), 16384, 16384},
                        {"lossy", lossy(640, 1136), 640, 1136},
                        {"extended", extended(4096, 1), 4096, 1}};
  for (const Case& c : cases) {
    uint32_t w = 0, h = 0;
    ASSERT_TRUE(sizeOf(c.bytes, w, h)) << c.kind;
    EXPECT_EQ(w, c.width) << c.kind;
    EXPECT_EQ(h, c.height) << c.kind;
    for (size_t cut = 0; cut < c.bytes.size(); ++cut) {
      // A separate vector of just the cut length, so that a read past its end can't quietly land
      // in the rest of the full header.
      const Bytes part(c.bytes.begin(), c.bytes.begin() + cut);
      EXPECT_FALSE(eng::picture::headerSize(part.data(), part.size(), w, h)) << c.kind << cut;
    }
  }
}

TEST(PictureHeader, RefusesWhatIsNoHeader) {
  Bytes badLossless = lossless(10, 10), badLossy = lossy(10, 10), otherChunk = riff("ALPH");
  // One byte of a header that is otherwise accepted, so the refusal hangs on that byte alone.
  badLossless[20] = 0x2E;
  badLossy[23] = 0;
  // A scan before any frame, a segment length below its own two bytes, a stray byte.
  const Bytes scanFirst = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x08, 0, 0, 0, 0, 0, 0, 0, 0};
  const Bytes shortLength = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x01, 0, 0, 0, 0, 0, 0, 0, 0};
  // A complete 9x9 frame follows the stray byte; the reader must refuse and not search ahead for
  // it.
  const Bytes stray = {0xFF, 0xD8, 0x00, 0xFF, 0xC0, 0x00, 0x11, 8, 0, 9, 0, 9, 3, 0, 0, 0};
  const Bytes pngWithoutHeader = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0,
                                  13,   'I', 'D', 'A', 'T',  0,    0,    0,    1, 0, 0,
                                  0,    1,   8,   6,   0,    0,    0,    0,    0, 0, 0};
  const std::pair<const char*, const Bytes*> cases[] = {
      {"lossless signature", &badLossless},   {"lossy start code", &badLossy},
      {"other first chunk", &otherChunk},     {"scan first", &scanFirst},
      {"short length", &shortLength},         {"stray byte", &stray},
      {"PNG without IHDR", &pngWithoutHeader}};
  for (const auto& [name, bytes] : cases) {
    uint32_t w = 0, h = 0;
    EXPECT_FALSE(sizeOf(*bytes, w, h)) << name;
  }
}

TEST(PictureHeader, SkipsFillBytesAndSegmentsBeforeTheFrame) {
  // Start of image, an APP0 segment, fill bytes, then a progressive frame of 37x21.
  const Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0xAA, 0xBB, 0xFF, 0xFF, 0xFF,
                      0xC2, 0x00, 0x11, 0x08, 0x00, 21,   0x00, 37,   0x03, 0,    0};
  uint32_t w = 0, h = 0;
  // The segment length 4 counts its own two bytes, so AA BB is skipped and the fill bytes follow.
  // In the frame the height (21) comes before the width (37).
  ASSERT_TRUE(sizeOf(jpeg, w, h));
  EXPECT_EQ(w, 37u);
  EXPECT_EQ(h, 21u);
}

}  // namespace
