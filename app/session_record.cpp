#include "app/session_record.h"

#include <charconv>
#include <cstdio>

#include "engine/director.h"

namespace wedding {

namespace {

// The shortest text that reads back as the same float.
std::string number(float value) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : "0";
}

const char* touchCommand(eng::TouchPhase phase) {
  switch (phase) {
    case eng::TouchPhase::Began:
      return "down";
    case eng::TouchPhase::Moved:
      return "move";
    case eng::TouchPhase::Ended:
      return "up";
    case eng::TouchPhase::Cancelled:
      break;
  }
  return "cancel";
}

}  // namespace

bool SessionRecord::open(const std::string& path, const std::string& seed, std::string& error) {
  out_.open(path, std::ios::trunc);
  if (!out_) {
    error = "cannot write the session to " + path;
    return false;
  }
  path_ = path;
  seed_ = seed;
  return true;
}

eng::sdl::SessionObserver SessionRecord::observer() {
  eng::sdl::SessionObserver o;
  o.started = [this](eng::Size size) { started(size); };
  o.fed = [this](const eng::sdl::FedInput& input) { fed(input); };
  o.ended = [this](uint64_t frames) { ended(frames); };
  return o;
}

// Written line by line, so a session that ends in a crash still replays up to it.
void SessionRecord::line(const std::string& text) {
  out_ << text << '\n';
  out_.flush();
}

void SessionRecord::started(eng::Size size) {
  line("# A desktop session recorded with --record; replay: wedding --headless --script FILE");
  line("seed " + seed_);
  line("size " + std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)));
  line("host desktop");
}

// A wait of whole frames: the runner rounds seconds * 60, and six decimals keep that exact.
void SessionRecord::waitUntil(uint64_t frame) {
  if (frame <= scripted_) return;
  char text[48];
  std::snprintf(text, sizeof text, "wait %.6f", double(frame - scripted_) / 60.0);
  line(text);
  scripted_ = frame;
}

void SessionRecord::fed(const eng::sdl::FedInput& input) {
  using eng::sdl::FedInput;
  waitUntil(input.frame);
  switch (input.kind) {
    case FedInput::Touch:
      line(std::string(touchCommand(input.phase)) + " " + number(input.pixels.x) + " " +
           number(input.pixels.y));
      ++scripted_;
      break;
    case FedInput::Back:
      line("back");
      ++scripted_;
      break;
    case FedInput::Background:
      line("pause");
      break;
    case FedInput::Foreground:
      line("resume");
      break;
    case FedInput::Picture:
      if (const std::string file = picture(); !file.empty()) line("shot " + file);
      break;
  }
}

// F12: the frame as the window shows it goes beside the script as NAME-N.window.png; the
// script's `shot` line has the replay write NAME-N.png, to be laid beside it.
std::string SessionRecord::picture() {
  const std::string base =
      path_.size() > 7 && path_.ends_with(".script") ? path_.substr(0, path_.size() - 7) : path_;
  const std::string name = base + "-" + std::to_string(++pictures_);
  if (!eng::director().screenshot().savePng(name + ".window.png")) {
    std::fprintf(stderr, "wedding: could not save the picture %s.window.png\n", name.c_str());
    return "";
  }
  return name + ".png";
}

void SessionRecord::ended(uint64_t frames) {
  waitUntil(frames);
  line("# ended after " + std::to_string(frames) + " frames");
}

}  // namespace wedding
