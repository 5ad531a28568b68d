// The game in a browser page: a WebGL canvas, touch and mouse as one finger, Escape, Backspace
// and the browser's back action as the back key, the page hidden and shown again as background
// and foreground, content preloaded under /assets and the writable folder kept in the
// browser's storage (IndexedDB), so progress survives a reload.
#pragma once
#include <string>

#include "engine/application.h"

namespace eng::web {

struct Options {
  std::string canvas = "#canvas";
  std::string assetRoot = "/assets";
  std::string writablePath = "/data";
};

// Starts the page's main loop once the stored files are back; returns at once (the browser
// owns the loop from then on).
int run(Application& app, const Options& options = {});

}  // namespace eng::web
