// Encoding a PNG of the window's size takes tens of milliseconds: longer than a frame.
#include <atomic>
#include <cstdio>
#include <filesystem>

#include "engine/log.h"
#include "engine/render_texture.h"

#ifndef __EMSCRIPTEN__
#include <thread>
#endif

namespace eng {

struct PictureSave::Impl {
  std::string fileName;
  std::atomic<bool> finished{false};
  // Not atomic: wait() reads it only once the worker has been joined.
  bool written = false;
  bool reported = false;
#ifndef __EMSCRIPTEN__
  std::thread worker;
#endif
};

namespace {

bool write(const Image& image, const std::string& path, bool withAlpha) {
  // Numbers the part files, so two saves to one path at the same time never write into the same
  // file.
  static std::atomic<unsigned> serial{0};
  const std::string part = path + ".part" + std::to_string(serial++);
  if (!image.savePng(part, withAlpha)) return false;
  std::error_code error;
  // Renamed only once fully written, so a failed encoding never touches what is already at `path`.
  std::filesystem::rename(part, path, error);
  if (!error) return true;
  std::filesystem::remove(part, error);  // a folder in the way: the part file goes
  return false;
}

}  // namespace

PictureSave::PictureSave(Image image, std::string path, std::string fileName, bool withAlpha,
                         Image (*prepare)(const Image&))
    : impl_(std::make_unique<Impl>()) {
  impl_->fileName = std::move(fileName);
  // The job keeps a bare pointer, valid because the destructor joins the worker before impl_ goes;
  // the image and path move into the job itself.
  Impl* state = impl_.get();
  auto job = [state, image = std::move(image), path = std::move(path), withAlpha, prepare] {
    state->written = write(prepare ? prepare(image) : image, path, withAlpha);
    state->finished = true;
  };
#ifdef __EMSCRIPTEN__
  // No thread here: the save is over when the constructor returns.
  job();
#else
  impl_->worker = std::thread(std::move(job));
#endif
}

PictureSave::~PictureSave() {
  wait();
}

bool PictureSave::finished() const {
  return impl_->finished;
}

// Can be called again: a joined worker is no longer joinable, and `reported` keeps a failure to
// one log line.
bool PictureSave::wait() {
#ifndef __EMSCRIPTEN__
  if (impl_->worker.joinable()) impl_->worker.join();
#endif
  if (!impl_->written && !impl_->reported) {
    impl_->reported = true;
    log("could not save %s", impl_->fileName.c_str());
  }
  return impl_->written;
}

}  // namespace eng
