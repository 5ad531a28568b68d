#include "graphics/picture_decoding.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <system_error>
#include <thread>

#include "engine/texture.h"
#include "graphics/picture_decode.h"
#include "graphics/picture_page.h"
#include "graphics/picture_stored.h"

namespace eng::decoding {
namespace {

// A PNG or JPEG decoded and premultiplied in place (stored pictures upload strip by strip on
// the main thread instead, see Texture::upload).
void decodeInto(const std::vector<unsigned char>& bytes, int eighths, Decoded& d) {
  Image image;
  if (bytes.empty() || !picture::decode(bytes.data(), bytes.size(), image.width, image.height,
                                        image.pixels, eighths))
    return;
  d.width = image.width;
  d.height = image.height;
  d.pixels = std::move(image.pixels);
  d.opaque = premultiply(d.pixels);
}

Decoded decode(const std::vector<unsigned char>& bytes, int eighths) {
  const auto start = std::chrono::steady_clock::now();
  Decoded d;
  decodeInto(bytes, eighths, d);
  d.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return d;
}

// A job whose texture is gone before a worker reaches it is skipped. Results decoded ahead
// and not yet taken hold room of kAheadBytes; a worker waits while the next job does not fit.
std::atomic<bool> workersGone{false};  // set at exit: jobs released later have nobody to tell

class Workers {
 public:
  ~Workers() {
    workersGone = true;
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    for (std::thread& t : threads) t.join();
  }

  // Runs the next queued job on the calling thread if it fits the room; false when none does.
  bool runOne() {
    std::shared_ptr<Job> job;
    {
      std::lock_guard lock(mutex);
      job = nextFitting();
    }
    if (job) runReserved(*job);
    return job != nullptr;
  }

  void add(const std::shared_ptr<Job>& job) {
    {
      std::lock_guard lock(mutex);
      if (threads.empty() && !unavailable) start();
      if (threads.empty()) return;  // no threads here: the picture decodes when first drawn
      queue.push_back({job, job->pixelBytes});
    }
    wake.notify_one();
  }

  void giveBack(size_t bytes) {
    if (bytes == 0) return;
    {
      std::lock_guard lock(mutex);
      held -= std::min(held, bytes);
    }
    wake.notify_all();
  }

 private:
  struct Queued {
    std::weak_ptr<Job> job;
    size_t bytes;
  };
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Queued> queue;
  std::vector<std::thread> threads;
  size_t held = 0;  // room reserved by results decoded ahead (under the mutex)
  bool stopping = false;
  bool unavailable = false;

  // The front job with its room reserved, skipping jobs whose texture is gone; nullptr when the
  // queue is empty or the front does not fit. Called with the mutex held.
  std::shared_ptr<Job> nextFitting() {
    while (!queue.empty()) {
      const Queued& front = queue.front();
      std::shared_ptr<Job> job = front.job.lock();
      if (job && held > 0 && held + front.bytes > kAheadBytes) return nullptr;
      const size_t bytes = front.bytes;
      queue.pop_front();
      if (!job) continue;
      held += bytes;
      return job;
    }
    return nullptr;
  }

  // The job keeps the room until its result is taken; a job some other thread ran gives it
  // back at once.
  void runReserved(Job& job) {
    if (!job.run(job.pixelBytes)) giveBack(job.pixelBytes);
  }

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
      std::shared_ptr<Job> job;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stopping || (job = nextFitting()) != nullptr; });
        if (stopping) return;
      }
      runReserved(*job);
    }
  }
};

Workers& workers() {
  static Workers pool;
  return pool;
}

}  // namespace

Job::~Job() {
#ifdef __EMSCRIPTEN__
  if (state == State::Queued) picture::page::release(bytes.data(), bytes.size());
#endif
  if (reserved > 0 && !workersGone) workers().giveBack(reserved);
}

bool Job::intoTexture(unsigned texture, int width, int height, bool& opaque) {
#ifdef __EMSCRIPTEN__
  std::vector<unsigned char> input;
  {
    std::lock_guard lock(mutex);
    if (state != State::Queued) return false;
    state = State::Done;
    input = std::move(bytes);
  }
  opaque = input.size() > 2 && input[0] == 0xFF && input[1] == 0xD8;
  return picture::page::upload(input.data(), input.size(), texture, width, height);
#else
  (void)texture, (void)width, (void)height, (void)opaque;
  return false;
#endif
}

bool Job::ready() {
#ifdef __EMSCRIPTEN__
  std::lock_guard lock(mutex);
  return state != State::Queued || picture::page::finished(bytes.data(), bytes.size());
#else
  return true;
#endif
}

bool Job::run(size_t reservedBytes) {
  std::vector<unsigned char> input;
  {
    std::lock_guard lock(mutex);
    if (state != State::Queued) return false;
    state = State::Running;
    reserved = reservedBytes;
    input = std::move(bytes);
  }
  Decoded result = decode(input, eighths);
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
  size_t room = 0;
  {
    std::lock_guard lock(mutex);
    std::swap(room, reserved);
  }
  workers().giveBack(room);  // the result leaves the job: workers may decode further ahead
  return std::move(decoded);
}

bool readSize(const std::vector<unsigned char>& bytes, int& width, int& height) {
#ifndef __EMSCRIPTEN__
  if (picture::stored::isStored(bytes.data(), bytes.size()))
    return picture::stored::readSize(bytes.data(), bytes.size(), width, height);
#endif
  return picture::readSize(bytes.data(), bytes.size(), width, height);
}

std::shared_ptr<Job> submit(std::vector<unsigned char> bytes, size_t pixelBytes, int eighths) {
#ifdef __EMSCRIPTEN__
  picture::page::start(bytes.data(), bytes.size(), pixelBytes);
#endif
  auto job = std::make_shared<Job>(std::move(bytes), pixelBytes, eighths);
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
