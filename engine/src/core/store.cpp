// The key-value store: one JSON object in one file. Writes go to a temporary file of their own
// that is synced and renamed over the old one, so a crash, a full disk or a second game on the
// same folder never leaves half a file; an unreadable file is moved aside (never deleted) and
// the game starts from defaults; a file that cannot be read at all (a folder, a FIFO, a device)
// is left alone and also reads as defaults.
#include "engine/store.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/store_file.h"
#include "engine/data_folder.h"
#include "engine/log.h"

namespace eng {
namespace {

void storeLog(const std::string& line) {
  logLine(LogLevel::Warn, "engine", "%s", line.c_str());
}

// Whole numbers that fit an int as they are; any other number becomes the nearest int, with
// a line, so that a hand-edited or foreign file keeps the closest value it meant.
bool asInt(const std::string& key, const nlohmann::json& v, int& out) {
  if (!v.is_number()) return false;
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  double d = 0;
  if (v.is_number_unsigned()) {
    d = static_cast<double>(v.get<uint64_t>());
  } else if (v.is_number_integer()) {
    d = static_cast<double>(v.get<int64_t>());
  } else {
    d = v.get<double>();
  }
  const double nearest = std::clamp(std::round(d), lo, hi);
  out = static_cast<int>(nearest);
  if (v.is_number_float() ? nearest != d : (d < lo || d > hi))
    storeLog("store value of " + key + " is not a 32-bit integer; read as " + std::to_string(out));
  return true;
}

using StoredValue = std::variant<bool, int, std::string>;

nlohmann::json jsonOf(const StoredValue& value) {
  nlohmann::json j;
  std::visit([&j](const auto& v) { j = v; }, value);
  return j;
}

// What one entry adds to the written file: `  "key": value,` and its line break.
size_t entryBytes(const std::string& key, const StoredValue& value) {
  constexpr auto replace = nlohmann::json::error_handler_t::replace;
  return nlohmann::json(key).dump(-1, ' ', false, replace).size() +
         jsonOf(value).dump(-1, ' ', false, replace).size() + 6;
}

// The braces and line breaks around the entries.
constexpr size_t kFrameBytes = 4;

std::optional<StoredValue> valueOf(const std::string& key, const nlohmann::json& value) {
  int n = 0;
  if (value.is_boolean()) return value.get<bool>();
  if (asInt(key, value, n)) return n;
  if (value.is_string()) return value.get<std::string>();
  storeLog("store value of an unknown kind skipped: " + key);
  return std::nullopt;
}

}  // namespace

KeyValueStore::KeyValueStore(std::string filePath) : path_(std::move(filePath)) {
  if (!path_.empty()) {
    lock_ = std::make_unique<DataFolderLock>(storefile::folderOf(path_));
    // Only the one game that holds the folder clears what killed writes left behind.
    if (lock_->held()) storefile::removeStaleTemporaries(path_);
    if (lock_->takenElsewhere())
      storeLog("another game is using the data folder " + lock_->folder() +
               "; progress saved here may be overwritten by it");
  }
  load();
}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::load() {
  std::lock_guard<std::mutex> lock(mutex_);
  values_.clear();
  bytes_ = kFrameBytes;
  if (path_.empty()) return;
  std::string text, why;
  switch (storefile::readCapped(path_, text, why)) {
    case storefile::ReadResult::Missing:
      storeLog("store not found, starting from defaults: " + path_);
      return;
    case storefile::ReadResult::Unreadable:
      // Left in place: it is not ours to move (a folder, a device) or only out of reach now.
      storeLog("store unreadable (" + why + "), starting from defaults: " + path_);
      return;
    case storefile::ReadResult::TooLarge:
      storeLog("store larger than " + std::to_string(storefile::kMaxBytes) +
               " bytes, starting from defaults: " + path_);
      storefile::keepAside(path_);
      return;
    case storefile::ReadResult::Read:
      break;
  }
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    storeLog("store unreadable, starting from defaults: " + path_);
    storefile::keepAside(path_);
    return;
  }
  for (const auto& item : json.items()) {
    if (auto value = valueOf(item.key(), item.value())) {
      bytes_ += entryBytes(item.key(), *value);
      values_[item.key()] = std::move(*value);
    }
  }
}

// A value that would make the file larger than the reader takes is refused here, so the store
// never writes a file that the next launch would have to set aside (and start from defaults).
void KeyValueStore::put(const std::string& key, Value value) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = values_.find(key);
  const size_t old = it == values_.end() ? 0 : entryBytes(key, it->second);
  const size_t added = entryBytes(key, value);
  if (bytes_ - old + added > storefile::kMaxBytes) {
    storeLog("store value of " + key.substr(0, 64) + (key.size() > 64 ? "..." : "") + " (" +
             std::to_string(added) + " bytes) not kept: the store would pass its " +
             std::to_string(storefile::kMaxBytes) + "-byte cap");
    return;
  }
  bytes_ = bytes_ - old + added;
  values_[key] = std::move(value);
}

KeyValueStore::Kind KeyValueStore::kindOfKey(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return Kind::Missing;
  if (std::holds_alternative<bool>(it->second)) return Kind::Bool;
  if (std::holds_alternative<int>(it->second)) return Kind::Integer;
  return Kind::String;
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
  put(key, value);
  notify(key, value ? "true" : "false");
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
  put(key, value);
  notify(key, std::to_string(value));
}

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
  put(key, value);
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
  for (const auto& entry : sorted) {
    nlohmann::json& slot = json[entry.first];
    std::visit([&slot](const auto& v) { slot = v; }, entry.second);
  }
  // Text from outside (host callbacks) may not be valid UTF-8: replace, never throw.
  const std::string text =
      json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (text.size() > storefile::kMaxBytes) {  // put() keeps this from happening; never write it
    storeLog("store of " + std::to_string(text.size()) + " bytes not written: over its cap");
    return false;
  }
  return storefile::writeAtomically(path_, text);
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
