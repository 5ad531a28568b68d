/*
 * Finds a picture's pixel size by trying each format's reader in turn on its leading bytes. A
 * reader checks the length and its format's magic bytes before it writes a size, so at most one
 * accepts. Numbers are put together byte by byte, so neither the machine's byte order nor the
 * data's alignment matters.
 */
#include "graphics/picture_header.h"

#include <cstring>

namespace eng::picture {
namespace {

uint32_t be16(const unsigned char* p) {
  return (uint32_t{p[0]} << 8) | p[1];
}

uint32_t be32(const unsigned char* p) {
  return (be16(p) << 16) | be16(p + 2);
}

uint32_t le16(const unsigned char* p) {
  return p[0] | (uint32_t{p[1]} << 8);
}

uint32_t le24(const unsigned char* p) {
  return le16(p) | (uint32_t{p[2]} << 16);
}

bool pngSize(const unsigned char* d, size_t size, uint32_t& w, uint32_t& h) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 33 bytes are the signature and a whole IHDR chunk; the length is tested first, so neither
  // comparison reads past the end.
  if (size < 33 || std::memcmp(d, kSignature, 8) != 0 || std::memcmp(d + 12, "IHDR", 4) != 0)
    return false;
  w = be32(d + 16);
  h = be32(d + 20);
  return true;
}

// The first start-of-frame segment's size (any of SOF0..SOF15 but the DHT, JPG and DAC markers).
bool jpegSize(const unsigned char* d, size_t size, uint32_t& w, uint32_t& h) {
  if (size < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
  for (size_t at = 2; at + 9 <= size;) {
    if (d[at] != 0xFF) return false;
    const unsigned marker = d[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // no frame before the scan
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      h = be16(d + at + 5);
      w = be16(d + at + 7);
      return true;
    }
    const size_t length = be16(d + at + 2);
    if (length < 2) return false;
    // The length counts its own two bytes but not the marker's: a segment at 2 of length 16 puts
    // the next marker at 20.
    at += 2 + length;
  }
  return false;
}

// Lossy (VP8), lossless (VP8L) or extended (VP8X) WebP.
bool webpSize(const unsigned char* d, size_t size, uint32_t& w, uint32_t& h) {
  if (size < 30 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WEBP", 4) != 0)
    return false;
  const unsigned char* chunk = d + 12;
  if (std::memcmp(chunk, "VP8 ", 4) == 0) {
    if (d[23] != 0x9D || d[24] != 0x01 || d[25] != 0x2A) return false;
    w = le16(d + 26) & 0x3FFF;
    h = le16(d + 28) & 0x3FFF;
    return true;
  }
  if (std::memcmp(chunk, "VP8L", 4) == 0) {
    if (d[20] != 0x2F) return false;
    // Two 14-bit fields, each one less than the size: 802915 gives 99 and 49, so 100 by 50.
    const uint32_t bits = le24(d + 21) | (uint32_t{d[24]} << 24);
    w = (bits & 0x3FFF) + 1;
    h = ((bits >> 14) & 0x3FFF) + 1;
    return true;
  }
  if (std::memcmp(chunk, "VP8X", 4) == 0) {
    w = le24(d + 24) + 1;
    h = le24(d + 27) + 1;
    return true;
  }
  return false;
}

}  // namespace

bool headerSize(const unsigned char* data, size_t size, uint32_t& width, uint32_t& height) {
  // The readers write only on success, so a refused picture leaves both at zero.
  width = height = 0;
  if (!data) return false;
  return pngSize(data, size, width, height) || jpegSize(data, size, width, height) ||
         webpSize(data, size, width, height);
}

}  // namespace eng::picture
