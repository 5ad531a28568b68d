#include "graphics/picture_decoding.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <system_error>
#include <thread>

#include "engine/texture.h"
#include "graphics/picture_decode.h"
#include "graphics/picture_stored.h"

namespace eng::decoding {
namespace {

// A stored picture decompresses straight into the upload's buffer, premultiplied at build
// time; a PNG or JPEG is decoded and premultiplied in place.
void decodeInto(const std::vector<unsigned char>& bytes, Decoded& d) {
#ifndef __EMSCRIPTEN__
  if (picture::stored::isStored(bytes.data(), bytes.size())) {
    if (!picture::stored::decode(bytes.data(), bytes.size(), d.width, d.height, d.pixels, d.opaque))
      d.width = d.height = 0;
    return;
  }
#endif
  Image image = Image::decode(bytes);
  if (image.empty()) return;
  d.width = image.width;
  d.height = image.height;
  d.pixels = std::move(image.pixels);
  d.opaque = premultiply(d.pixels);
}

Decoded decode(const std::vector<unsigned char>& bytes) {
  const auto start = std::chrono::steady_clock::now();
  Decoded d;
  decodeInto(bytes, d);
  d.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return d;
}

// A job whose texture is gone before a worker reaches it is skipped.
class Workers {
 public:
  ~Workers() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    for (std::thread& t : threads) t.join();
  }

  // Runs the next queued job on the calling thread; false when the queue is empty.
  bool runOne() {
    std::shared_ptr<Job> job;
    {
      std::lock_guard lock(mutex);
      while (!job && !queue.empty()) {
        job = queue.front().lock();
        queue.pop_front();
      }
    }
    if (job) job->run();
    return job != nullptr;
  }

  void add(const std::shared_ptr<Job>& job) {
    {
      std::lock_guard lock(mutex);
      if (threads.empty() && !unavailable) start();
      if (threads.empty()) return;  // no threads here: the picture decodes when first drawn
      queue.push_back(job);
    }
    wake.notify_one();
  }

 private:
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::weak_ptr<Job>> queue;
  std::vector<std::thread> threads;
  bool stopping = false;
  bool unavailable = false;

  // A browser build without threads, or a system refusing more, decodes on the main thread.
  void start() {
#ifdef __EMSCRIPTEN__
    unavailable = true;
#else
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    try {
      for (unsigned i = 0; i < std::min(cores - 1, 8u); ++i)
        threads.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
      unavailable = threads.empty();
    }
#endif
  }

  void work() {
    for (;;) {
      std::weak_ptr<Job> next;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        if (stopping) return;
        next = queue.front();
        queue.pop_front();
      }
      if (std::shared_ptr<Job> job = next.lock()) job->run();
    }
  }
};

Workers& workers() {
  static Workers pool;
  return pool;
}

}  // namespace

bool Job::run() {
  std::vector<unsigned char> input;
  {
    std::lock_guard lock(mutex);
    if (state != State::Queued) return false;
    state = State::Running;
    input = std::move(bytes);
  }
  Decoded result = decode(input);
  {
    std::lock_guard lock(mutex);
    decoded = std::move(result);
    state = State::Done;
  }
  done.notify_all();
  return true;
}

// While a worker finishes this picture, the calling thread decodes queued ones instead of
// idling; only with the queue empty does it wait.
Decoded Job::take(double& waited) {
  waited = 0;
  if (run()) {  // nobody had started: decoded on this thread
    decoded.here = true;
    return std::move(decoded);
  }
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    {
      std::unique_lock lock(mutex);
      if (state == State::Done) break;
    }
    if (workers().runOne()) continue;
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return state == State::Done; });
    break;
  }
  waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return std::move(decoded);
}

bool readSize(const std::vector<unsigned char>& bytes, int& width, int& height) {
#ifndef __EMSCRIPTEN__
  if (picture::stored::isStored(bytes.data(), bytes.size()))
    return picture::stored::readSize(bytes.data(), bytes.size(), width, height);
#endif
  return picture::readSize(bytes.data(), bytes.size(), width, height);
}

std::shared_ptr<Job> submit(std::vector<unsigned char> bytes) {
  auto job = std::make_shared<Job>(std::move(bytes));
  workers().add(job);
  return job;
}

bool premultiply(std::vector<uint8_t>& rgba) {
  bool opaque = true;
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    if (a == 255) continue;
    opaque = false;
    for (int c = 0; c < 3; ++c) rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
  }
  return opaque;
}

}  // namespace eng::decoding
