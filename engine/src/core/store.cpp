// The key-value store: one JSON object in one file. Writes go to a temporary file that is
// synced and renamed over the old one, so a crash or a full disk never leaves half a file;
// an unreadable file is moved aside (never deleted) and the game starts from defaults.
#include "engine/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/log.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

void storeLog(const std::string& line) {
  logLine(LogLevel::Warn, "engine", "%s", line.c_str());
}

// Moves an unreadable store file aside under the first free "PATH.corrupt[.N]" name.
void keepAside(const std::string& path) {
  std::error_code ec;
  std::string target = path + ".corrupt";
  for (int n = 1; fs::exists(target, ec) && n < 1000; ++n)
    target = path + ".corrupt." + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) {
    storeLog("could not move the unreadable store " + path + " aside: " + ec.message());
  } else {
    storeLog("unreadable store kept as " + target);
  }
}

bool writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

void syncFolderOf(const std::string& path) {
  const std::string dir = fs::path(path).parent_path().string();
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: makes the rename itself durable
  ::close(fd);
}

// Temporary file, sync, rename. On any failure the previous file is left as it was.
bool writeAtomically(const std::string& path, const std::string& text) {
  const std::string tmp = path + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    storeLog("could not write store " + path + ": " + std::strerror(errno));
    return false;
  }
  bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
  int err = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    storeLog("could not write store " + path + ": " + std::strerror(err));
    return false;
  }
  syncFolderOf(path);
  return true;
}

// Integers that fit an int (whole floats such as 3.0 included).
bool asInt(const nlohmann::json& v, int& out) {
  if (v.is_number_integer() || v.is_number_unsigned()) {
    if (v.is_number_unsigned() &&
        v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
      return false;
    const int64_t n =
        v.is_number_unsigned() ? static_cast<int64_t>(v.get<uint64_t>()) : v.get<int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(n);
    return true;
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    if (std::floor(d) != d || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
      return false;
    out = static_cast<int>(d);
    return true;
  }
  return false;
}

}  // namespace

KeyValueStore::KeyValueStore(std::string filePath) : path_(std::move(filePath)) {
  load();
}

void KeyValueStore::load() {
  std::lock_guard<std::mutex> lock(mutex_);
  values_.clear();
  if (path_.empty()) return;
  std::error_code ec;
  if (!fs::exists(path_, ec)) {
    storeLog("store not found, starting from defaults: " + path_);
    return;
  }
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    storeLog("store unreadable, starting from defaults: " + path_);
    return;  // left in place: the file may be fine, only out of reach just now
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    storeLog("store unreadable, starting from defaults: " + path_);
    in.close();
    keepAside(path_);
    return;
  }
  for (const auto& [key, value] : json.items()) {
    int n = 0;
    if (value.is_boolean()) {
      values_[key] = value.get<bool>();
    } else if (asInt(value, n)) {
      values_[key] = n;
    } else if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else {
      storeLog("store value of an unknown kind skipped: " + key);
    }
  }
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto b = std::get_if<bool>(&it->second)) return *b;
  if (auto i = std::get_if<int>(&it->second)) return *i != 0;
  return defaultValue;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto i = std::get_if<int>(&it->second)) return *i;
  if (auto b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
  return defaultValue;
}

std::string KeyValueStore::getStringForKey(const std::string& key,
                                           const std::string& defaultValue) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto s = std::get_if<std::string>(&it->second)) return *s;
  return defaultValue;
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    values_[key] = value;
  }
  notify(key, value ? "true" : "false");
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    values_[key] = value;
  }
  notify(key, std::to_string(value));
}

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    values_[key] = value;
  }
  notify(key, value);
}

bool KeyValueStore::flush() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (path_.empty()) {
    logLine(LogLevel::Warn, "engine", "store has no file; values are kept in memory only");
    return false;
  }
  nlohmann::json json = nlohmann::json::object();
  const std::map<std::string, Value> sorted(values_.begin(), values_.end());  // stable file
  for (const auto& [key, value] : sorted) {
    std::visit([&](const auto& v) { json[key] = v; }, value);
  }
  // Text from outside (host callbacks) may not be valid UTF-8: replace, never throw.
  return writeAtomically(path_,
                         json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

void KeyValueStore::setObserver(std::function<void(const std::string&, const std::string&)> fn) {
  std::lock_guard<std::mutex> lock(mutex_);
  observer_ = std::move(fn);
}

void KeyValueStore::notify(const std::string& key, const std::string& value) {
  std::function<void(const std::string&, const std::string&)> observer;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    observer = observer_;
  }
  if (observer) observer(key, value);
}

}  // namespace eng
