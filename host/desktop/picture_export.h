// Sharing on the desktop: the saved picture is copied from the writable folder into the
// user's pictures folder under a time-stamped name.
#pragma once
#include <ctime>
#include <optional>
#include <string>

namespace wedding {

namespace desktop_host {

// Only a bare file name is accepted: no path separators, no "." or "..", nothing empty.
bool isBareFileName(const std::string& name);

// `configured` (from the settings) when set, else $XDG_PICTURES_DIR, else ~/Pictures.
std::string picturesFolder(const std::string& configured);

// "Wedding.png" at 2024-05-01 13:45:09 -> "Wedding-20240501-134509.png".
std::string timeStampedName(const std::string& fileName, std::time_t when);

struct ExportResult {
  bool ok = false;
  std::string path;   // where the copy went
  std::string error;  // why not
};

// Copies `fileName` from `writableDir` into `picturesDir` (created when missing), never
// overwriting an earlier copy.
ExportResult exportPicture(const std::string& writableDir, const std::string& fileName,
                           const std::string& picturesDir, std::time_t when);

}  // namespace desktop_host

}  // namespace wedding
