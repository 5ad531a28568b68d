#include "engine/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

namespace eng {
namespace {

// flock belongs to an open file: a second open of the folder in this process would be refused
// like another game's. So the process keeps one open folder per folder, counted.
struct Held {
  int fd = -1;
  int holders = 0;
};

std::mutex& heldMutex() {
  static std::mutex m;
  return m;
}

std::map<std::pair<unsigned long long, unsigned long long>, Held>& heldFolders() {
  static std::map<std::pair<unsigned long long, unsigned long long>, Held> folders;
  return folders;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) : folder_(folder.empty() ? "." : folder) {
  const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return;
  }
  device_ = st.st_dev;
  inode_ = st.st_ino;
  std::lock_guard lock(heldMutex());
  Held& held = heldFolders()[{device_, inode_}];
  if (held.holders > 0) {
    ::close(fd);
    ++held.holders;
    held_ = true;
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    taken_ = errno == EWOULDBLOCK;
    ::close(fd);
    heldFolders().erase({device_, inode_});
    return;
  }
  held.fd = fd;
  held.holders = 1;
  held_ = true;
}

DataFolderLock::~DataFolderLock() {
  if (!held_) return;
  std::lock_guard lock(heldMutex());
  auto it = heldFolders().find({device_, inode_});
  if (it == heldFolders().end() || --it->second.holders > 0) return;
  ::close(it->second.fd);  // closing releases the lock
  heldFolders().erase(it);
}

}  // namespace eng
