// Persistent key-value store: bool, int and string values under string keys, flushed to one
// JSON file in the writable folder. Writes are atomic (temporary file, sync, rename); a
// missing or corrupt file reads as defaults with a log line; a failed write loses nothing
// already saved. All members are safe to call from any thread.
#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <variant>

namespace eng {

class KeyValueStore {
 public:
  // Hears each value set, as text ("true", "12", "Wedding.png").
  using Observer = std::function<void(const std::string& key, const std::string& value)>;

  explicit KeyValueStore(std::string filePath);
  bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
  int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
  std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
  void setBoolForKey(const std::string& key, bool value);
  void setIntegerForKey(const std::string& key, int value);
  void setStringForKey(const std::string& key, const std::string& value);
  bool flush();  // false (and a log line) when the file could not be written
  const std::string& filePath() const { return path_; }
  // Observer for the trace output ("store KEY=VALUE"); called after each set.
  void setObserver(Observer fn);

 private:
  using Value = std::variant<bool, int, std::string>;
  std::string path_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Value> values_;
  Observer observer_;
  void load();
  void notify(const std::string& key, const std::string& value);
};

}  // namespace eng
