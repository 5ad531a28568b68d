// libFuzzer target: the font loader on any bytes, then laying out and rasterising a line of
// text with it, as a label does.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/log.h"
#include "graphics/font.h"
#include "graphics/text_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
    return true;
  }();
  (void)quiet;
  eng::text::FontPtr font =
      eng::text::fontFromBytes(std::vector<unsigned char>(data, data + size), "fuzz");
  if (!font) return 0;
  eng::text::Style style;
  style.pixelSize = 24;
  style.wrapWidth = 200;
  style.bold = size % 2 == 0;
  const eng::text::Layout layout = eng::text::layOut(*font, "AVTo Wy.\nb\xc3\xa9", style);
  // Rasterising is linear in the label's area, so a mutated font with a towering line would
  // spend the run filling one huge bitmap; glyph placement is checked as well on a small one.
  const long area = static_cast<long>(layout.width) * layout.height;
  if (layout.width > 0 && layout.height > 0 && area <= (1L << 18))
    eng::text::rasterise(*font, layout, eng::TextHAlign::Center, eng::TextVAlign::Center);
  return 0;
}
