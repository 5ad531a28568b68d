/*
 * Supplies the host settings by laying command-line overrides over a JSON file in the writable
 * folder, and opens the web pages they name. The parsed file is cached with its path and
 * modification time, and is read again when either changes. Overrides and cache share one mutex,
 * and callers get their own copy of the merged result.
 */
#include "host/host_settings.h"

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"

namespace wedding {

namespace {

// Four addresses and a flag: a file far larger than that is not a settings file.
constexpr size_t kMaxHostSettingsBytes = 64 << 10;

struct SettingsCache {
  std::mutex mutex;
  HostSettingsOverrides overrides;
  std::string path;
  std::filesystem::file_time_type stamp{};
  // Tells "not read yet" from "file missing": in both cases the stamp is the default value.
  bool loaded = false;
  HostSettings fromFile;
};

SettingsCache& cache() {
  static SettingsCache c;
  return c;
}

template <class T>
void readField(const nlohmann::json& doc, const char* key, T& out, const std::string& path) {
  if (!doc.contains(key)) return;
  try {
    // The assignment happens only after the conversion has succeeded, so a field of the wrong
    // type, such as "ads": 1, keeps its default and the other fields are still read.
    out = doc.at(key).get<T>();
  } catch (const nlohmann::json::exception&) {
    eng::log("host settings %s: \"%s\" has the wrong type, ignored", path.c_str(), key);
  }
}

std::filesystem::file_time_type stampOf(const std::string& path) {
  std::error_code ec;
  auto t = std::filesystem::last_write_time(path, ec);
  // A missing file has the fixed default stamp: its absence is cached too, and the stamp changes
  // as soon as the file appears.
  return ec ? std::filesystem::file_time_type{} : t;
}

bool isWebAddress(const std::string& url) {
  return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

}  // namespace

HostSettings readHostSettingsFile(const std::string& writableDir) {
  HostSettings settings;
  std::string path = writableDir + kHostSettingsFile;
  std::string text, why;
  switch (eng::readFileCapped(path, kMaxHostSettingsBytes, text, why)) {
    case eng::FileRead::Read:
      break;
    case eng::FileRead::Missing:
      return settings;
    default:
      eng::log("host settings %s are unreadable (%s); using the defaults", path.c_str(),
               why.c_str());
      return settings;
  }
  // The `false` turns parse exceptions off; malformed text gives a discarded value instead. Valid
  // JSON that is not an object, such as [], is turned down by the same check.
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    eng::log("host settings %s are unreadable; using the defaults", path.c_str());
    return settings;
  }
  readField(doc, "ads", settings.ads, path);
  readField(doc, "rateUrl", settings.rateUrl, path);
  readField(doc, "privacyUrl", settings.privacyUrl, path);
  readField(doc, "picturesDir", settings.picturesDir, path);
  return settings;
}

void setHostSettingsOverrides(HostSettingsOverrides overrides) {
  std::lock_guard lock(cache().mutex);
  cache().overrides = std::move(overrides);
}

HostSettings currentHostSettings() {
  std::string dir = eng::director().getFileSystem().getWritablePath();
  std::lock_guard lock(cache().mutex);
  auto& c = cache();
  std::string path = dir + kHostSettingsFile;
  // Taken before the file is read: if it is saved in between, the next call sees a newer stamp and
  // reads it again.
  auto stamp = stampOf(path);
  if (!c.loaded || c.path != path || c.stamp != stamp) {
    // Without a writable folder the path would be relative to the current directory, so no file is
    // read.
    c.fromFile = dir.empty() ? HostSettings{} : readHostSettingsFile(dir);
    c.path = path;
    c.stamp = stamp;
    c.loaded = true;
  }
  // Overrides go onto a copy, which keeps `fromFile` as read and lets new overrides take effect
  // without reading again. An override that holds false or an empty string still wins.
  HostSettings s = c.fromFile;
  if (c.overrides.ads) s.ads = *c.overrides.ads;
  if (c.overrides.rateUrl) s.rateUrl = *c.overrides.rateUrl;
  if (c.overrides.privacyUrl) s.privacyUrl = *c.overrides.privacyUrl;
  if (c.overrides.picturesDir) s.picturesDir = *c.overrides.picturesDir;
  return s;
}

void openConfiguredPage(const std::string& what, const std::string& url) {
  if (url.empty()) {
    eng::log("no %s address is configured (set it in %s or on the command line)", what.c_str(),
             kHostSettingsFile);
    return;
  }
  if (!isWebAddress(url)) {
    eng::log("the %s address is not an http or https address; not opened", what.c_str());
    return;
  }
  eng::director().openURL(url);
}

void openPrivacyPage() {
  openConfiguredPage("privacy-policy page", currentHostSettings().privacyUrl);
}

}  // namespace wedding
