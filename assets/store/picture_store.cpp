// Writes the stored form of built PNG pictures (see engine/src/graphics/picture_stored.h): the
// content pipeline's last step. Reads "PNG<TAB>OUT" lines on standard input, decodes each PNG,
// premultiplies it, compresses it, checks that the result decodes to the same pixels, and
// replaces OUT whole. Exits 1 after naming every picture it could not store.
//
//   picture_store [--jobs N] < pairs.tsv
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/texture.h"
#include "graphics/picture_decoding.h"
#include "graphics/picture_stored.h"

namespace {

namespace stored = eng::picture::stored;

// A file that cannot be opened yields an empty vector, the same as an empty file.
std::vector<unsigned char> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool writeWhole(const std::string& path, const std::vector<unsigned char>& bytes) {
  // The bytes go to a neighbour of the target first, so the rename stays within one folder and
  // readers of the target never meet a half-written picture.
  const std::string part = path + ".part";
  {
    // The stream closes at the end of this block, which flushes its buffer before the file is
    // renamed.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(part, path, error);
  return !error;
}

// The reason a picture could not be stored, or empty when it was.
std::string storeOne(const std::string& png, const std::string& out) {
  const std::vector<unsigned char> bytes = readFile(png);
  eng::Image image = eng::Image::decode(bytes);
  if (image.empty()) return "not a readable PNG";
  // Only the pixels are moved out; the width and height of `image` are still read below.
  std::vector<uint8_t> pixels = std::move(image.pixels);
  const bool opaque = eng::decoding::premultiply(pixels);
  const std::vector<unsigned char> packed =
      stored::encode(image.width, image.height, pixels, opaque);
  if (packed.empty()) return "could not be compressed";
  int width = 0, height = 0;
  bool readOpaque = false;
  std::vector<uint8_t> back;
  // The round trip is compared with the premultiplied pixels, not the PNG's own, and runs before
  // the write, so a mismatch in size, pixels or opacity leaves the existing output in place.
  if (!stored::decode(packed.data(), packed.size(), width, height, back, readOpaque) ||
      width != image.width || height != image.height || back != pixels || readOpaque != opaque)
    return "does not decode back to its pixels";
  if (!writeWhole(out, packed)) return "could not write " + out;
  return {};
}

std::vector<std::pair<std::string, std::string>> readPairs() {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::string line;
  while (std::getline(std::cin, line)) {
    const size_t tab = line.find('\t');
    // The split is at the first tab, so a later tab stays part of the output path. A line without
    // a tab is skipped.
    if (tab != std::string::npos) pairs.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return pairs;
}

unsigned jobsFrom(int argc, char** argv) {
  // The loop stops one short of the end so that a value always follows --jobs. A value that is not
  // a number reads as 0 and is raised to one worker.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--jobs") == 0) return unsigned(std::max(1, std::atoi(argv[i + 1])));
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of one.
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

int main(int argc, char** argv) {
  eng::setLogSink([](eng::LogLevel, const std::string&, const std::string& text) {
    std::fprintf(stderr, "picture_store: %s\n", text.c_str());
  });
  const auto pairs = readPairs();
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex printing;
  auto work = [&] {
    // The atomic increment gives each index to exactly one worker, and `pairs` is only read, so
    // the lock is needed just for printing. A failure does not stop the loop; the remaining
    // pictures are still tried.
    for (size_t i = next++; i < pairs.size(); i = next++) {
      const std::string why = storeOne(pairs[i].first, pairs[i].second);
      if (why.empty()) continue;
      failed = true;
      std::lock_guard lock(printing);
      std::fprintf(stderr, "picture_store: %s: %s\n", pairs[i].first.c_str(), why.c_str());
    }
  };
  std::vector<std::thread> threads;
  // No more threads than pairs: three pairs with --jobs 8 start three, and empty input starts none
  // and exits 0.
  for (unsigned t = 0; t < std::min<size_t>(jobsFrom(argc, argv), pairs.size()); ++t)
    threads.emplace_back(work);
  // The workers use main's locals by reference, so all must finish before `failed` is read and
  // main returns.
  for (std::thread& t : threads) t.join();
  return failed ? 1 : 0;
}
