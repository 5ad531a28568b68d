/*
 * Exports one picture by copying it from the writable folder into a pictures folder, with the
 * outcome handed back in an ExportResult. The file name, then the source's type and size are
 * checked before the target side is touched. Only after that is the folder created, an unused
 * time-stamped name chosen and the copy made. The first failing step fills in the error text and
 * leaves `ok` false.
 */
#include "host/desktop/picture_export.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace wedding {

namespace fs = std::filesystem;

namespace desktop_host {

bool isBareFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The length 3 is spelled out because the set ends in a NUL: built from the literal alone, the
  // string would stop after the backslash, and a name with an embedded NUL would pass.
  return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string picturesFolder(const std::string& configured) {
  if (!configured.empty()) return configured;
  // A variable that is set but empty counts as unset, here and for HOME.
  if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / "Pictures").string();
  return "Pictures";
}

std::string timeStampedName(const std::string& fileName, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  fs::path name(fileName);
  // Only the last extension goes behind the stamp: "a.b.png" becomes "a.b-20240501-134509.png".
  return name.stem().string() + "-" + stamp + name.extension().string();
}

namespace {

// A second share within the same second gets "-2", "-3"... instead of replacing the first.
fs::path freeTarget(const fs::path& folder, const std::string& stamped) {
  fs::path target = folder / stamped;
  // Taken once, before the loop changes `target`, so that the third copy ends in "-3" and not in
  // "-2-3".
  fs::path stem = target.stem(), ext = target.extension();
  for (int n = 2; fs::exists(target); ++n)
    target = folder / (stem.string() + "-" + std::to_string(n) + ext.string());
  return target;
}

}  // namespace

ExportResult exportPicture(const std::string& writableDir, const std::string& fileName,
                           const std::string& picturesDir, std::time_t when) {
  ExportResult result;
  if (!isBareFileName(fileName)) {
    result.error = "not a bare file name: \"" + fileName + "\"";
    return result;
  }
  fs::path source = fs::path(writableDir) / fileName;
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) {
    result.error = "there is no picture " + source.string();
    return result;
  }
  // A capture is a few megabytes; anything far larger is not one (a sparse file, say).
  constexpr uintmax_t kMaxPictureBytes = uintmax_t{64} << 20;
  // On failure file_size gives the largest uintmax_t and sets `ec`, so an unreadable size is
  // refused as well. Exactly 64 MiB still passes.
  if (fs::file_size(source, ec) > kMaxPictureBytes || ec) {
    result.error = "the picture " + source.string() + " is not a capture (too large)";
    return result;
  }
  fs::create_directories(picturesDir, ec);
  fs::path target = freeTarget(picturesDir, timeStampedName(fileName, when));
  // With copy_options::none an existing target is an error, so a file that appears after the
  // search for a free name is kept.
  if (!fs::copy_file(source, target, fs::copy_options::none, ec)) {
    result.error = "could not copy to " + target.string() + ": " + ec.message();
    return result;
  }
  result.ok = true;
  result.path = target.string();
  return result;
}

}  // namespace desktop_host

}  // namespace wedding
