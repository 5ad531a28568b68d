// Readable names for parameterised cases: CTest and GoogleTest show them in place of the
// parameter's bytes.
#pragma once
#include <cctype>
#include <string>

namespace wedding {

// Letters and digits kept, every other run of characters one underscore ("elastic out, long"
// -> "elastic_out_long"); a name is never empty.
inline std::string CaseName(const std::string& text) {
  std::string name;
  for (unsigned char c : text) {
    if (std::isalnum(c))
      name += static_cast<char>(c);
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "empty" : name;
}

inline std::string LimbName(bool hand) {
  return hand ? "Hand" : "Leg";
}

}  // namespace wedding
