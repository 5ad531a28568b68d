/*
 * Wraps the engine's file helpers for one store path and keeps no state between calls. Reading
 * hands the reason for a failure back to the caller, while writing and setting aside log it as a
 * warning. Clearing temporaries goes by name prefix alone and passes over failures silently.
 */
#include "core/store_file.h"

#include <filesystem>
#include <system_error>

#include "engine/files.h"
#include "engine/log.h"

namespace eng::storefile {
namespace fs = std::filesystem;
namespace {

void storeLog(const std::string& line) {
  logLine(LogLevel::Warn, "engine", "%s", line.c_str());
}

std::string temporaryPrefix(const std::string& path) {
  return fs::path(path).filename().string() + ".tmp.";
}

}  // namespace

std::string folderOf(const std::string& path) {
  const std::string dir = fs::path(path).parent_path().string();
  // An empty string would not open as a directory in removeStaleTemporaries.
  return dir.empty() ? "." : dir;
}

ReadResult readCapped(const std::string& path, std::string& text, std::string& why) {
  switch (readFileCapped(path, kMaxBytes, text, why)) {
    case FileRead::Read:
      return ReadResult::Read;
    case FileRead::Missing:
      return ReadResult::Missing;
    case FileRead::TooLarge:
      return ReadResult::TooLarge;
    case FileRead::NotRegular:
    case FileRead::Failed:
      break;
  }
  return ReadResult::Unreadable;
}

bool writeAtomically(const std::string& path, const std::string& text) {
  std::string why;
  if (writeFileAtomically(path, text.data(), text.size(), why)) return true;
  storeLog("could not write store " + path + ": " + why);
  return false;
}

void keepAside(const std::string& path) {
  std::error_code ec;
  std::string target = path + ".corrupt";
  // With ".corrupt" and ".corrupt.1" taken, this settles on ".corrupt.2"; it stops at
  // ".corrupt.999" without testing that name. An error from exists ends the search too, and rename
  // then overwrites ec.
  for (int n = 1; fs::exists(target, ec) && n < 1000; ++n)
    target = path + ".corrupt." + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) {
    storeLog("could not move the unreadable store " + path + " aside: " + ec.message());
  } else {
    storeLog("unreadable store kept as " + target);
  }
}

void removeStaleTemporaries(const std::string& path) {
  const std::string prefix = temporaryPrefix(path);
  std::error_code ec;
  for (fs::directory_iterator it(folderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    // Kept apart from ec, which the loop condition tests, so one file that cannot be removed does
    // not end the sweep.
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
}

}  // namespace eng::storefile
