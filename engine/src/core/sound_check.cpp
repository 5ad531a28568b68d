/*
 * Tells why a sound file cannot be played, or returns an empty string. problemWith() loads the
 * file whole through readWhole(); for a name ending in .mp3, mp3Problem() then hops from header to
 * header, with frameLength() giving the distance to the next. Files with other endings are only
 * checked for being readable and not empty. No audio is decoded.
 */
#include "core/sound_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <vector>

namespace eng::sound {
namespace {

// 64 MiB; a larger file is reported as "not a readable file".
constexpr size_t kMaxSoundBytes = 64u << 20;

bool readWhole(const std::string& path, std::vector<unsigned char>& bytes) {
  // Non-blocking, so opening a FIFO does not wait for a writer; the S_ISREG test then refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            static_cast<size_t>(st.st_size) <= kMaxSoundBytes;
  if (ok) {
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (ok && got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      // 0 means the file ended before the size fstat() gave, which also fails the read.
      ok = n > 0;
      if (ok) got += static_cast<size_t>(n);
    }
  }
  ::close(fd);
  return ok;
}

// Length of the MPEG audio frame whose header is at `p`, or 0 when it is not one.
size_t frameLength(const unsigned char* p) {
  if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return 0;
  const int version = (p[1] >> 3) & 3;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
  const int layer = (p[1] >> 1) & 3;    // 1 layer III, 2 layer II, 3 layer I
  const int bitrateIndex = p[2] >> 4, rateIndex = (p[2] >> 2) & 3, padding = (p[2] >> 1) & 1;
  // Besides reserved values this drops bitrate index 0, which states no rate, and keeps the table
  // lookups in range: layer 0 would give row -1, and the rows end at index 14.
  if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
    return 0;
  static const int kRates[3] = {44100, 48000, 32000};
  // 44100 becomes 22050 for MPEG-2 and 11025 for MPEG-2.5.
  const int rate = kRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
  static const int kV1[3][15] = {
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
      {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}};
  static const int kV2[3][15] = {
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256}};
  const int row = layer - 1;  // 0 layer III, 1 layer II, 2 layer I
  const int kbps = (version == 3 ? kV1 : kV2)[row][bitrateIndex];
  if (layer == 3) return static_cast<size_t>((12 * kbps * 1000 / rate + padding) * 4);
  const int perFrame = (layer == 1 && version != 3) ? 72 : 144;
  // MPEG-1 layer III at 128 kbit/s and 44100 Hz gives 417 bytes after integer division, 418 with
  // padding.
  return static_cast<size_t>(perFrame * kbps * 1000 / rate + padding);
}

std::string mp3Problem(const std::vector<unsigned char>& b) {
  size_t at = 0;
  // The ID3v2 size holds 7 bits per byte and leaves out the 10-byte header: size bytes 0, 0, 2, 1
  // mean 257, so frames start at 267.
  if (b.size() >= 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3')
    at = 10 + ((size_t{b[6]} & 0x7F) << 21 | (size_t{b[7]} & 0x7F) << 14 |
               (size_t{b[8]} & 0x7F) << 7 | (b[9] & 0x7F));
  size_t end = b.size();
  // An ID3v1 tag fills the last 128 bytes and is not audio, so the frames must end before it.
  if (end >= 128 && b[end - 128] == 'T' && b[end - 127] == 'A' && b[end - 126] == 'G') end -= 128;
  int frames = 0;
  while (at + 4 <= end) {
    const size_t length = frameLength(&b[at]);
    if (length < 4)
      return frames ? "damaged MP3 (no frame at byte " + std::to_string(at) + ")" : "not an MP3";
    if (at + length > end) return "truncated MP3";
    at += length;
    ++frames;
  }
  if (frames == 0) return "not an MP3";
  // One to three bytes left over are too short for a header and count as a cut frame.
  return at == end ? "" : "truncated MP3";
}

bool endsWith(const std::string& s, const char* tail) {
  const std::string t(tail);
  if (s.size() < t.size()) return false;
  for (size_t i = 0; i < t.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - t.size() + i])) != t[i]) return false;
  return true;
}

}  // namespace

std::string problemWith(const std::string& resolvedPath) {
  if (resolvedPath.empty()) return "not found";
  std::vector<unsigned char> bytes;
  if (!readWhole(resolvedPath, bytes)) return "not a readable file";
  if (bytes.empty()) return "empty";
  return endsWith(resolvedPath, ".mp3") ? mp3Problem(bytes) : "";
}

}  // namespace eng::sound
