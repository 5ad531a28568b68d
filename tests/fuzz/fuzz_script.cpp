// libFuzzer target: the headless script reader on any text, line by line, as the runner reads
// it (the commands themselves are not run: a valid wait may hold a day of frames).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "headless/script_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  eng::headless::ScriptLine parsed;
  for (std::string line; std::getline(script, line);) {
    if (!eng::headless::readScriptLine(line, parsed)) {
      if (parsed.words.empty()) __builtin_trap();  // a bad line always has a command word
      eng::headless::usageOf(parsed.words[0]);
      continue;
    }
    for (double v : parsed.numbers)
      if (!std::isfinite(v) || std::fabs(v) > 1e6) __builtin_trap();
    (void)static_cast<float>(parsed.numbers[0]);  // the runner's cast, checked by UBSan
  }
  return 0;
}
