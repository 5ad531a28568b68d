// The data folder (the writable folder that holds the progress) belongs to one game at a time.
// A game holds it with an advisory lock for as long as it runs; a second game asking for the
// same folder is told it is taken, so the two never overwrite each other's progress. Within one
// process every holder of a folder shares the one lock.
#pragma once
#include <string>

namespace eng {

class DataFolderLock {
 public:
  // Takes the lock on `folder` (which must exist); never waits for it.
  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  bool held() const { return held_; }
  // Another process holds the folder (rather than the folder being out of reach).
  bool takenElsewhere() const { return taken_; }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  bool held_ = false, taken_ = false;
  unsigned long long device_ = 0, inode_ = 0;
};

}  // namespace eng
