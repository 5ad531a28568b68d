// Reads a picture file the way the engine decodes pictures (RGBA, straight alpha, top row first),
// so tests look at screenshots and saved pictures without a decoder of their own.
#pragma once
#include <string>

#include "engine/texture.h"

// An empty image when the file is missing or is not a picture.
eng::Image ReadPictureFile(const std::string& path);
