// Capped reads that never block on what is not a regular file, and atomic writes.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/files.h"

namespace eng {
namespace {

// Reads a whole file into memory under a size cap, and replaces a file so that its path holds
// either the old content or the new. Both public readers share one template, which opens, checks
// the type and size, then reads until end of file; on failure the buffer is left empty and the
// reason goes into `why`. The writer fills a temporary file beside the target, syncs it, and only
// then renames it over the target.
template <class Bytes>
FileRead readInto(const std::string& path, size_t maxBytes, Bytes& bytes, std::string& why) {
  bytes.clear();
  // Non-blocking, so that opening a FIFO returns at once; the type check comes next.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return errno == ENOENT ? FileRead::Missing : FileRead::Failed;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    ::close(fd);
    return FileRead::NotRegular;
  }
  auto tooLarge = [&] {
    why = "larger than " + std::to_string(maxBytes) + " bytes";
    ::close(fd);
    bytes.clear();
    return FileRead::TooLarge;
  };
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLarge();
  // One read of the size the file has, then more if it grew meanwhile (up to the cap).
  bytes.resize(static_cast<size_t>(st.st_size) + 1);
  // The spare byte lets end of file show without growing: a 10-byte file gets an 11-byte buffer,
  // the first read fills 10 and the next returns 0.
  size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      // A full buffer longer than the cap proves the file holds at least one byte too many.
      if (bytes.size() > maxBytes) return tooLarge();
      bytes.resize(std::min(maxBytes + 1, bytes.size() * 2 + 4096));
    }
    const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      ::close(fd);
      bytes.clear();
      return FileRead::Failed;
    }
    if (n == 0) break;
    filled += static_cast<size_t>(n);
  }
  ::close(fd);
  if (filled > maxBytes) {
    bytes.clear();
    why = "larger than " + std::to_string(maxBytes) + " bytes";
    return FileRead::TooLarge;
  }
  bytes.resize(filled);
  return FileRead::Read;
}

bool writeAll(int fd, const char* p, size_t left) {
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, so one is supplied for the caller's message.
      if (n == 0) errno = ENOSPC;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // "a/b.txt" gives "a", and "/b.txt" gives "/" rather than an empty name.
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Unique per process and per write, so two writers never share one.
std::string temporaryName(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  return path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
}

}  // namespace

FileRead readFileCapped(const std::string& path, size_t maxBytes, std::string& bytes,
                        std::string& why) {
  return readInto(path, maxBytes, bytes, why);
}

FileRead readFileCapped(const std::string& path, size_t maxBytes, std::vector<unsigned char>& bytes,
                        std::string& why) {
  return readInto(path, maxBytes, bytes, why);
}

bool writeFileAtomically(const std::string& path, const void* data, size_t size, std::string& why) {
  const std::string tmp = temporaryName(path);
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  // Synced before the rename, so a crash cannot leave the final name on unwritten data.
  bool ok = writeAll(fd, static_cast<const char*>(data), size) && ::fsync(fd) == 0;
  // Saved now because close and unlink may overwrite errno.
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
    why = std::strerror(err);
    return false;
  }
  // The new file is already in place, so failing to open the folder does not change the result.
  const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);  // best effort: makes the rename itself durable
    ::close(dir);
  }
  return true;
}

}  // namespace eng
