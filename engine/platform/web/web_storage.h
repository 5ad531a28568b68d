// The writable folder in the browser's storage: an IndexedDB-backed folder that is read back
// before the game starts and written out shortly after anything in it changes.
#pragma once
#include <functional>
#include <string>

namespace eng::web {

// Mounts `folder` and calls `ready` once what was stored there earlier is back (or at once,
// with a log line, when the browser keeps no storage).
void mountStoredFolder(const std::string& folder, std::function<void()> ready);
// Writes the folder out when a file in it changed since the last call; cheap to call often.
void syncStoredFolder(const std::string& folder);

}  // namespace eng::web
