// The stb headers with their own warnings silenced (they are third-party C code).
#pragma once
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STBI_NO_STDIO
#include "stb_image.h"
#include "stb_image_write.h"
#include "stb_truetype.h"
#pragma GCC diagnostic pop
