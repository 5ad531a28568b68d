// `--record FILE`: the desktop session written as a headless script. The seed, the window's
// pixel size and the desktop host come first, then every touch, key, pause and picture at its
// frame, so that `wedding --headless --script FILE` plays the same frames again.
#pragma once
#include <cstdint>
#include <fstream>
#include <string>

#include "sdl/sdl_session.h"

namespace wedding {

class SessionRecord {
 public:
  // False (with `error`) when FILE cannot be written.
  bool open(const std::string& path, const std::string& seed, std::string& error);
  // What the window reports to; valid while this record lives.
  eng::sdl::SessionObserver observer();

 private:
  void started(eng::Size framePixels);
  void fed(const eng::sdl::FedInput& input);
  void ended(uint64_t frames);
  void waitUntil(uint64_t frame);
  void line(const std::string& text);
  std::string picture();

  std::ofstream out_;
  std::string path_, seed_;
  uint64_t scripted_ = 0;  // frames the script has stepped so far
  int pictures_ = 0;
};

}  // namespace wedding
