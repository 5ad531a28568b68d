/*
 * Shrinks a frame to about 108 pixels across and either stores it as the named reference or
 * compares it with the stored one. Both pictures are made opaque first, so alpha plays no part in
 * the result. A comparison stops early on an empty frame, a missing reference or a different size;
 * only then are pixels counted and the share that is off held against the tolerance. Failures
 * after the shrinking leave pictures in the build folder for inspection.
 */
#include "support/frame_reference.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/director.h"
#include "support/picture_file.h"

namespace wedding {

namespace {

namespace fs = std::filesystem;

constexpr int kReferenceWidth = 108;

fs::path referencePath(const std::string& name) {
  return fs::path(WEDDING_SOURCE_DIR) / "tests" / "references" / (name + ".png");
}

// A name may hold folders: "spa/a" with kind "diff" gives reference-failures/spa/a.diff.png, and
// save makes the folders in between.
fs::path failurePath(const std::string& name, const char* kind) {
  return fs::path(WEDDING_BINARY_DIR) / "reference-failures" / (name + "." + kind + ".png");
}

// The three colour channels, alpha dropped: the window is opaque and references are RGB.
eng::Image opaque(const eng::Image& image) {
  eng::Image out = image;
  for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
  return out;
}

// The error code keeps a folder that cannot be made from throwing; the result of savePng is what
// the caller sees.
bool save(const eng::Image& image, const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  return image.savePng(path.string(), false);
}

// Grey where the pictures agree, the frame's own colour pushed to magenta where they differ.
eng::Image differencePicture(const eng::Image& a, const eng::Image& b, int channel, int& off) {
  // Both pictures must have the same size, as `b` is read at the offsets of `a`; MatchesReference
  // checks this before the call.
  eng::Image diff = a;
  off = 0;
  for (size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
    int worst = 0;
    for (int c = 0; c < 3; ++c)
      worst = std::max(worst, std::abs(a.pixels[i + c] - b.pixels[i + c]));
    const bool isOff = worst > channel;
    off += isOff;
    // Dividing the sum of three channels by 6 gives half their mean, at most 765 / 6 = 127, so
    // matching areas stay dim beside the bright marks.
    const uint8_t grey =
        static_cast<uint8_t>((a.pixels[i] + a.pixels[i + 1] + a.pixels[i + 2]) / 6);
    diff.pixels[i] = isOff ? 255 : grey;
    diff.pixels[i + 1] = isOff ? 0 : grey;
    diff.pixels[i + 2] = isOff ? 200 : grey;
    diff.pixels[i + 3] = 255;
  }
  return diff;
}

}  // namespace

bool UpdatingReferences() {
  // Only the exact value "1" turns updating on; unset or "true" still compares.
  const char* flag = std::getenv("WEDDING_UPDATE_REFERENCES");
  return flag && std::string_view(flag) == "1";
}

eng::Image CurrentFrame() {
  return eng::director().screenshot();
}

int ReferenceBlock(int width) {
  // Adding half of 108 rounds to the nearest block: 640 gives 694 / 108 = 6, and 1080 gives 1134 /
  // 108 = 10. Widths under 54 would give 0, which Shrink would divide by, hence the minimum of 1.
  return std::max(1, (width + kReferenceWidth / 2) / kReferenceWidth);
}

eng::Image Shrink(const eng::Image& frame, int block) {
  eng::Image out;
  // Whole division drops the remainder: 640 pixels in blocks of 6 give 106 columns and leave 4
  // pixels out.
  out.width = frame.width / block;
  out.height = frame.height / block;
  out.pixels.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
  const int area = block * block;
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < block; ++dy) {
        const uint8_t* row =
            &frame.pixels[(static_cast<size_t>(y * block + dy) * frame.width + x * block) * 4];
        // Walks the bytes of one block row; the remainder by 4 picks the channel.
        for (int dx = 0; dx < block * 4; ++dx) sum[dx % 4] += row[dx];
      }
      uint8_t* px = &out.pixels[(static_cast<size_t>(y) * out.width + x) * 4];
      // Half the area is added so that the average rounds to nearest: with a block of 2, a sum of
      // 6 gives (6 + 2) / 4 = 2, not 1.
      for (int c = 0; c < 4; ++c) px[c] = static_cast<uint8_t>((sum[c] + area / 2) / area);
    }
  }
  return out;
}

::testing::AssertionResult MatchesReference(const eng::Image& frame, const std::string& name,
                                            FrameTolerance tolerance) {
  if (frame.empty()) return ::testing::AssertionFailure() << name << ": no frame to compare";
  const eng::Image shrunk = opaque(Shrink(frame, ReferenceBlock(frame.width)));
  const fs::path path = referencePath(name);
  // Comes before the reference is read, so a picture that does not exist yet can be made. Nothing
  // is compared in this mode.
  if (UpdatingReferences()) {
    if (!save(shrunk, path)) return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess();
  }
  const eng::Image reference = opaque(ReadPictureFile(path.string()));
  if (reference.empty()) {
    save(shrunk, failurePath(name, "frame"));
    return ::testing::AssertionFailure()
           << name << ": no reference at " << path << " (tools/update-references.sh makes it)";
  }
  if (reference.width != shrunk.width || reference.height != shrunk.height) {
    save(shrunk, failurePath(name, "frame"));
    return ::testing::AssertionFailure()
           << name << ": frame shrinks to " << shrunk.width << "x" << shrunk.height
           << ", reference is " << reference.width << "x" << reference.height;
  }
  int off = 0;
  const eng::Image diff = differencePicture(shrunk, reference, tolerance.channel, off);
  // At 1080x2340 the shrunk frame has 108 x 234 = 25272 pixels, so the default 0.004 lets 101 be
  // off and fails at 102.
  const double fraction = static_cast<double>(off) / (shrunk.width * shrunk.height);
  if (fraction <= tolerance.offFraction) return ::testing::AssertionSuccess();
  save(shrunk, failurePath(name, "frame"));
  save(reference, failurePath(name, "reference"));
  save(diff, failurePath(name, "diff"));
  return ::testing::AssertionFailure()
         << name << ": " << off << " of " << shrunk.width * shrunk.height
         << " pixels differ by more than " << tolerance.channel << " (" << fraction * 100
         << " %, allowed " << tolerance.offFraction * 100 << " %); frame, reference and diff in "
         << failurePath(name, "diff").parent_path();
}

std::string ShapeName(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace wedding
