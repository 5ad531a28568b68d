// Whether a sound file is one a device could play to its end: resolved, not empty and, for an
// MP3, a run of whole MPEG audio frames (a file cut short in a frame is refused). Both audio
// backends ask this before they play, so a broken sound says so on every platform.
#pragma once
#include <string>

namespace eng::sound {

// Empty when the file is fine; otherwise why it is not ("truncated MP3", "not found", ...).
std::string problemWith(const std::string& resolvedPath);

}  // namespace eng::sound
