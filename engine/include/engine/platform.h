// What a platform backend provides under the engine (one implementation per folder in
// engine/platform/). Game code never uses this header.
#pragma once
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/math.h"
#include "engine/texture.h"

namespace eng {

class Platform {
 public:
  virtual ~Platform() = default;
  virtual const char* name() const = 0;
  // The GL context is current after this; window pixels.
  virtual Size frameSize() const = 0;
  // Bind the window's framebuffer (the default one, or an offscreen one headless).
  virtual void bindWindowFramebuffer() = 0;
  virtual void presentFrame() = 0;
  virtual Image readWindowPixels() = 0;
  virtual AudioEngine& audio() = 0;
  virtual void openURL(const std::string& url) = 0;
  virtual void log(const std::string& line) = 0;
  // Hands a file to the player to keep (a browser download named `downloadName`). False when
  // the platform has no such thing; the caller then keeps the file its own way.
  virtual bool offerFile(const std::string& /*path*/, const std::string& /*downloadName*/) {
    return false;
  }
};

}  // namespace eng
