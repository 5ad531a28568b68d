// Persistent key-value store: bool, int and string values under string keys, flushed to one
// JSON file in the writable folder. Writes are atomic (a temporary file of their own, sync,
// rename); a missing, corrupt, oversized or unreadable file reads as defaults with a log line;
// a failed write loses nothing already saved; a value that would make the file larger than the
// reader takes is refused with a line, so the store never writes what it would not read back. The
// store holds an advisory lock on its folder and says so in the log when another game holds it. All
// members are safe to call from any thread.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <variant>

namespace eng {
class DataFolderLock;

class KeyValueStore {
 public:
  // Hears each value set, as text ("true", "12", "Wedding.png").
  using Observer = std::function<void(const std::string& key, const std::string& value)>;

  enum class Kind { Missing, Bool, Integer, String };

  explicit KeyValueStore(std::string filePath);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  // What the value under `key` is, so that a reader can tell a missing key from an odd one.
  Kind kindOfKey(const std::string& key) const;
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
  size_t bytes_ = 0;  // what the values take in the written file
  Observer observer_;
  std::unique_ptr<DataFolderLock> lock_;
  void load();
  void put(const std::string& key, Value value);
  void notify(const std::string& key, const std::string& value);
};

}  // namespace eng
