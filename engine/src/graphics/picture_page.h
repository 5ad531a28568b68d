// Pictures in the browser build are decoded by the browser (createImageBitmap, off the main
// thread where the browser can): a picture the texture cache reads is handed to the page at
// once, and its pixels are taken when it is first drawn. The page knows a picture by a key of
// its bytes.
#pragma once
#include <cstddef>
#include <cstdint>

namespace eng::picture::page {

uint32_t keyOf(const unsigned char* data, size_t size);

// Starts the page decoding the bytes (a copy), `pixelBytes` being what the result will hold.
void start(const unsigned char* data, size_t size, size_t pixelBytes);
// True once the page has the pixels or has found the bytes are not a picture it can show.
bool finished(const unsigned char* data, size_t size);
// The picture is no longer wanted (its texture went before it was drawn).
void release(const unsigned char* data, size_t size);
// Uploads the page's bitmap into the GL texture (made at the picture's size) and lets the bitmap
// go; false when the page has none of that size (the bytes were not a picture it could show).
bool upload(const unsigned char* data, size_t size, unsigned texture, int width, int height);
// True while the page is decoding pictures the game asked for: the game waits for them.
bool busy();

}  // namespace eng::picture::page
