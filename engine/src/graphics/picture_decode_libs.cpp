/*
 * Turns PNG and JPEG bytes into RGBA pixels, or reads only their size, with libpng's simplified
 * API and libjpeg. Both public functions reset their outputs, pick a library by the leading bytes
 * and clear the outputs again on failure, so the helpers may leave partial values behind. The size
 * cap is checked between reading the header and sizing the pixel buffer. Each call keeps its
 * decoder state on its own stack.
 */
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "graphics/picture_decode.h"

// jpeglib.h needs size_t and FILE declared before it.
// clang-format off
#include <jpeglib.h>
#include <png.h>
// clang-format on

namespace eng::picture {
namespace {

bool decodePng(const unsigned char* data, size_t size, int& width, int& height,
               std::vector<uint8_t>& pixels) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  // libpng refuses the struct unless the version is set and the rest is zero.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return false;
  if (!withinCap(image.width, image.height)) {
    png_image_free(&image);
    return false;
  }
  // Set after the header read, which fills in the file's own format, and before PNG_IMAGE_SIZE,
  // which depends on it: 100x50 gives 100 * 4 * 50 = 20000 bytes.
  image.format = PNG_FORMAT_RGBA;
  pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    pixels.clear();
    return false;
  }
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

// libjpeg reports errors through a call that must not return: jump back out of the decoder.
struct JpegError {
  // Must stay the first member: jpegFail casts libjpeg's pointer to it back to the whole
  // JpegError.
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

[[noreturn]] void jpegFail(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->back, 1);
}
// A warning is a damaged file (cut short, bad data): counted, and the picture refused.
void jpegQuiet(j_common_ptr info, int level) {
  // Warnings arrive as level -1; trace messages, 0 and up, are dropped.
  if (level < 0) ++info->err->num_warnings;
}

// Errors jump back out of the decoder; warnings are counted.
void useErrors(jpeg_decompress_struct& info, JpegError& error) {
  // Fills in every default handler, so the two overrides have to follow it.
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegFail;
  error.manager.emit_message = jpegQuiet;
}

bool readJpegRows(jpeg_decompress_struct& info, std::vector<uint8_t>& pixels) {
  const size_t stride = static_cast<size_t>(info.output_width) * 4;
  pixels.resize(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    // jpeg_read_scanlines advances output_scanline, which moves both the row pointer and the loop.
    JSAMPROW row = pixels.data() + stride * info.output_scanline;
    if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
  }
  return true;
}

bool decodeJpeg(const unsigned char* data, size_t size, int& width, int& height,
                std::vector<uint8_t>& pixels, int eighths) {
  jpeg_decompress_struct info;
  JpegError error;
  useErrors(info, error);
  if (setjmp(error.back)) {  // nothing with a destructor lives between here and the jump
    jpeg_destroy_decompress(&info);
    pixels.clear();
    return false;
  }
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = 256L << 20;
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  // The cap applies to the unscaled size: a JPEG 8000 wide is refused even at 4 eighths, which
  // would give 4000.
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
      !withinCap(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Output settings belong between jpeg_read_header, which sets defaults, and
  // jpeg_start_decompress, which fixes the output size.
  info.out_color_space = JCS_EXT_RGBA;
  if (eighths >= 1 && eighths < 8) {
    // At 4 eighths a width of 1000 comes out as 500, and 1001 rounds up to 501.
    info.scale_num = static_cast<unsigned>(eighths);
    info.scale_denom = 8;
  }
  jpeg_start_decompress(&info);
  // The rows are read first, so the count includes warnings raised while decoding them.
  const bool whole = readJpegRows(info, pixels) && error.manager.num_warnings == 0;
  // Finishing with rows still unread is itself a libjpeg error.
  if (whole) jpeg_finish_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  jpeg_destroy_decompress(&info);
  if (!whole) pixels.clear();
  return whole;
}

bool pngSize(const unsigned char* data, size_t size, int& width, int& height) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return false;
  // Frees only libpng's internal state; width and height stay readable in the struct.
  png_image_free(&image);
  if (!withinCap(image.width, image.height)) return false;
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

bool jpegSize(const unsigned char* data, size_t size, int& width, int& height) {
  jpeg_decompress_struct info;
  JpegError error;
  useErrors(info, error);
  if (setjmp(error.back)) {  // nothing with a destructor lives between here and the jump
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  const bool ok = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK &&
                  withinCap(info.image_width, info.image_height);
  // Written even when the cap refused the picture; readSize zeroes them then.
  width = static_cast<int>(info.image_width);
  height = static_cast<int>(info.image_height);
  jpeg_destroy_decompress(&info);
  return ok;
}

}  // namespace

// Reports the full size, so a JPEG decoded at fewer than 8 eighths comes out smaller than this.
bool readSize(const unsigned char* data, size_t size, int& width, int& height) {
  width = height = 0;
  // The PNG signature check reads 8 bytes.
  if (!data || size < 8) return false;
  bool ok = false;
  if (png_sig_cmp(data, 0, 8) == 0) {
    ok = pngSize(data, size, width, height);
  } else if (data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
    ok = jpegSize(data, size, width, height);
  }
  if (!ok) width = height = 0;
  return ok;
}

bool decode(const unsigned char* data, size_t size, int& width, int& height,
            std::vector<uint8_t>& pixels, int eighths) {
  pixels.clear();
  width = height = 0;
  if (!data || size < 8) return false;
  bool ok = false;
  if (png_sig_cmp(data, 0, 8) == 0) {
    ok = decodePng(data, size, width, height, pixels);
  } else if (data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
    ok = decodeJpeg(data, size, width, height, pixels, eighths);
  }
  if (!ok) {
    pixels.clear();
    width = height = 0;
  }
  return ok;
}

}  // namespace eng::picture
