// Desktop backend: a real window (portrait, scaled to fit the screen, resizable), a GLES2
// context, the mouse as a single touch, Escape or Backspace as the back key, minimise and
// restore as background and foreground, and SDL2_mixer audio.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/application.h"
#include "sdl/sdl_session.h"

namespace eng::sdl {

struct Options {
  std::string assetRoot;      // empty: keep the file system's current root
  std::string writablePath;   // empty: the user's data folder for this game
  int width = 0, height = 0;  // window size in screen units; 0: 640x1136 fitted to the screen
  // Set while a session is recorded: the window keeps its size, input is paced (see
  // InputPacer) and F12 asks for a picture.
  SessionObserver session;
  // Called before each frame's events (a tool may push SDL events here); false closes the window.
  std::function<bool(uint64_t frame)> beforeFrame;
};

// Opens the window, launches the application and runs the main loop until the window is
// closed or the director ends. Returns the process exit code.
int run(Application& app, const Options& options);

}  // namespace eng::sdl
