/*
 * Reads, replaces and sets aside the file behind the key-value store. writeAtomically() fills a
 * temporary file beside the target and renames it into place, so a reader finds either the old
 * text or the new. Temporaries share a name prefix by which removeStaleTemporaries() finds them;
 * call that only while holding the FolderLock, since it would also delete a file another process
 * is still writing.
 */
#include "core/store_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/log.h"

namespace eng::storefile {
namespace fs = std::filesystem;
namespace {

void storeLog(const std::string& line) {
  logLine(LogLevel::Warn, "engine", "%s", line.c_str());
}

std::string folderOf(const std::string& path) {
  const std::string dir = fs::path(path).parent_path().string();
  // A bare file name has an empty parent, which open() would reject; "." is the folder meant.
  return dir.empty() ? "." : dir;
}

bool writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    // Interrupted before any byte was written, so the same range is tried again; a short write
    // instead moves p forward below.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

void syncFolderOf(const std::string& path) {
  const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: makes the rename itself durable
  ::close(fd);
}

std::string temporaryPrefix(const std::string& path) {
  // Must stay in step with temporaryName(), or leftovers are no longer found.
  return fs::path(path).filename().string() + ".tmp.";
}

// Unique per process and per write, so two games on one folder never share one.
std::string temporaryName(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  // The third write of process 812 to "save.json" uses "save.json.tmp.812.2".
  return path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
}

}  // namespace

// `text` is meant for use only with Read: an error half-way leaves the part already read in it.
// `why` is set only for Unreadable.
ReadResult readCapped(const std::string& path, std::string& text, std::string& why) {
  text.clear();
  // Non-blocking, so that opening a FIFO returns at once; the type check comes next.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // Other errors, such as a denied permission, must not pass for a missing file: something may
    // well be there.
    if (errno == ENOENT) return ReadResult::Missing;
    why = std::strerror(errno);
    return ReadResult::Unreadable;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    ::close(fd);
    return ReadResult::Unreadable;
  }
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      ::close(fd);
      return ReadResult::Unreadable;
    }
    if (n == 0) break;
    // Counts bytes really read, not st_size, so a file that grows meanwhile is capped too. Exactly
    // 1048576 bytes still pass.
    if (text.size() + static_cast<size_t>(n) > kMaxBytes) {
      ::close(fd);
      text.clear();
      return ReadResult::TooLarge;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return ReadResult::Read;
}

bool writeAtomically(const std::string& path, const std::string& text) {
  const std::string tmp = temporaryName(path);
  // O_EXCL makes the open fail if the name exists, instead of writing into a file left there.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    storeLog("could not write store " + path + ": " + std::strerror(errno));
    return false;
  }
  // The sync has to precede the rename; otherwise a crash could leave the final name on data that
  // never reached the disk.
  bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
  // Saved now because close() and unlink() may overwrite errno before it is logged.
  int err = ok ? 0 : errno;
  // close() can be the first to report a failed write, and then the rename must not happen.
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

void keepAside(const std::string& path) {
  std::error_code ec;
  std::string target = path + ".corrupt";
  // With ".corrupt" and ".corrupt.1" taken, the target becomes ".corrupt.2"; the search ends at
  // ".corrupt.999".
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
  // The error_code forms make an unreadable folder end the loop instead of throwing.
  for (fs::directory_iterator it(folderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
}

FolderLock::FolderLock(const std::string& path) {
  const std::string dir = folderOf(path);
  fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  // LOCK_NB returns at once when another holder exists; held_ then stays false and the object is
  // still usable.
  held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
  if (!held_ && errno == EWOULDBLOCK)
    storeLog("another game is using the data folder " + dir +
             "; progress saved here may be overwritten by it");
}

FolderLock::~FolderLock() {
  // The descriptor stays open for the object's whole life because the lock belongs to it.
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace eng::storefile
