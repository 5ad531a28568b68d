// The store's file on disk: a capped read that refuses anything but a regular file, the
// atomic write (a temporary file of its own per write, sync, rename) and the clearing of what
// killed writes left behind.
#pragma once
#include <optional>
#include <string>

namespace eng::storefile {

// More than this is not a store the game wrote: a few keys take a few hundred bytes.
constexpr size_t kMaxBytes = 1 << 20;

enum class ReadResult { Read, Missing, Unreadable, TooLarge };

// Reads at most kMaxBytes from a regular file. A folder, a FIFO, a device or a link to one
// is Unreadable at once: nothing blocks and nothing grows without bound.
ReadResult readCapped(const std::string& path, std::string& text, std::string& why);

// Temporary file (unique to this process and write), sync, rename; on failure the previous
// file is left as it was and a log line says why.
bool writeAtomically(const std::string& path, const std::string& text);

// Moves an unreadable store file aside under the first free "PATH.corrupt[.N]" name.
void keepAside(const std::string& path);

// Removes the temporary files that writes killed half-way left behind.
void removeStaleTemporaries(const std::string& path);

// The folder that holds `path` ("." for a bare name).
std::string folderOf(const std::string& path);

}  // namespace eng::storefile
