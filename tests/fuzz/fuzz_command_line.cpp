// libFuzzer target: the game binary's command line on any words (the bytes split at NUL);
// whatever is given, the parser accepts only what it documents or says what is wrong.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words{"wedding"};
  std::string word;
  for (size_t i = 0; i < size && words.size() < 64; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word.push_back(static_cast<char>(data[i]));
    }
  }
  if (!word.empty()) words.push_back(word);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::string error;
  const auto options = wedding::parseOptions(static_cast<int>(words.size()), argv.data(), error);
  if (!options) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  if (options->width < 16 || options->height < 16 || options->width > 8192 ||
      options->height > 8192 || (options->headless && options->script.empty() && !options->help))
    __builtin_trap();
  return 0;
}
