// A copy of the built content, made of links, that lacks the files named (a picture's stored
// twin with it; a packed picture loses its entry in the content index): for tests of how a scene
// copes with missing pictures, effects and sounds.
#pragma once
#include <set>
#include <string>

namespace wedding {

// Builds the copy under `where`/content and returns its root.
std::string ContentWithout(const std::set<std::string>& missing, const std::string& where);

}  // namespace wedding
