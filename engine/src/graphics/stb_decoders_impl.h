// The stb decoders the browser build compiles, in the one configuration it uses: PNG and JPEG
// from memory, and TrueType. Included by exactly one translation unit of a build (the browser
// build's stb_impl.cpp, and the native fuzz harness that runs the same code under ASan).
#pragma once
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include "stb_image.h"
#define STB_TRUETYPE_IMPLEMENTATION
#include "stb_truetype.h"
