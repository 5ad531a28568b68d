// Pictures decoded on worker threads while the main thread goes on building a scene. Only the
// main thread holds the GL context, so it uploads a picture when the picture is first drawn;
// a picture no worker has started yet is decoded right there instead of waiting in the queue.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace eng::decoding {

// Premultiplied RGBA8, rows top to bottom; empty when the bytes were not a picture.
struct Decoded {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  double seconds = 0;   // decoding and premultiplying
  bool here = false;    // decoded by the thread that took it
  bool opaque = false;  // every alpha 255
};

class Job {
 public:
  Job(std::vector<unsigned char> bytes, size_t pixelBytes, int eighths = 8)
      : bytes(std::move(bytes)), eighths(eighths), pixelBytes(pixelBytes) {}
  ~Job();  // a result nobody took gives its room back to the workers
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;
  // Decodes unless a thread already has; returns false when it had. A worker passes the room
  // it reserved for the result, given back when the result is taken.
  bool run(size_t reservedBytes = 0);
  // False while the browser still decodes the bytes (always true natively): the picture is
  // drawn when it is.
  bool ready();
  // The browser build: the page's bitmap of the bytes straight into the GL texture `texture`
  // (premultiplied by WebGL as it uploads), in place of take(); false when the page has none.
  // `opaque` is true for a JPEG. Natively always false.
  bool intoTexture(unsigned texture, int width, int height, bool& opaque);
  // The finished result: decodes on the calling thread when nobody has started, else waits.
  // `waited` gets the seconds spent waiting for a worker.
  Decoded take(double& waited);

 private:
  enum class State { Queued, Running, Done };
  std::mutex mutex;
  std::condition_variable done;
  State state = State::Queued;
  std::vector<unsigned char> bytes;
  const int eighths;  // a JPEG's size to decode at, in eighths (see picture::decode)
  Decoded decoded;
  size_t reserved = 0;  // the workers' room this result holds

 public:
  const size_t pixelBytes;  // the decoded size the header promised
};

// The pixel size from the header of a stored picture, a PNG or a JPEG; false when there is none.
bool readSize(const std::vector<unsigned char>& bytes, int& width, int& height);

// Queues the bytes for the workers (started on first use, one fewer than the cores, at least
// one; in the browser build the page decodes them instead); the job holds the result until it is
// taken. Workers decode ahead only while the results waiting to be taken stay within kAheadBytes
// (one at a time past that), so a scene's pictures never all sit decoded at once beside the
// previous scene's textures; the rest decode when first drawn, or when a taken result makes room.
constexpr size_t kAheadBytes = size_t{16} << 20;
// `eighths`: a JPEG decoded at that many eighths of its size.
std::shared_ptr<Job> submit(std::vector<unsigned char> bytes, size_t pixelBytes, int eighths = 8);

// Straight alpha to premultiplied in place, rounded to nearest; true when every alpha is 255.
bool premultiply(std::vector<uint8_t>& rgba);

}  // namespace eng::decoding
