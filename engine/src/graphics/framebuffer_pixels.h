// Reading a framebuffer back as a picture, for the backends' screenshots.
#pragma once
#include "engine/texture.h"

namespace eng {

enum class WindowAlpha {
  Premultiplied,  // an offscreen window holds premultiplied colour: undone for the picture
  Opaque,         // an on-screen surface shows no alpha: the picture is opaque
};

// The framebuffer's pixels, top row first, in straight alpha. The binding is restored.
Image readFramebufferPixels(unsigned framebuffer, int width, int height, WindowAlpha alpha);

}  // namespace eng
