// Search folders (first match wins) and the writable folder.
#include "engine/files.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/log.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

void FileSystem::setAssetRoot(const std::string& root) {
  root_ = withSlash(root);
}

void FileSystem::addSearchPath(const std::string& folder) {
  if (folder.empty()) return;
  for (const auto& p : paths_) {
    if (p == folder) return;  // registering a folder twice changes nothing
  }
  paths_.push_back(folder);
}

std::string FileSystem::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return "";
  if (name.front() == '/') return isRegularFile(name) ? name : "";
  // The asset root itself comes first, then each folder in the order it was added.
  std::string candidate = root_ + name;
  if (isRegularFile(candidate)) return candidate;
  for (const auto& folder : paths_) {
    const std::string dir = folder.front() == '/' ? withSlash(folder) : root_ + withSlash(folder);
    candidate = dir + name;
    if (isRegularFile(candidate)) return candidate;
  }
  return "";
}

std::optional<std::vector<unsigned char>> FileSystem::readBytes(const std::string& name) const {
  const std::string path = fullPathForFilename(name);
  if (path.empty()) return std::nullopt;
  // One read of the size the file has (pictures are megabytes; a byte at a time cost more
  // than decoding them); a file that shrank meanwhile gives what it still holds.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  in.seekg(0);
  std::vector<unsigned char> bytes(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  if (in.bad()) return std::nullopt;
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

std::optional<std::string> FileSystem::readText(const std::string& name) const {
  auto bytes = readBytes(name);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

void FileSystem::setWritablePath(const std::string& dir) {
  writable_ = withSlash(dir);
  if (writable_.empty()) return;
  std::error_code ec;
  fs::create_directories(writable_, ec);
  if (ec)
    logLine(LogLevel::Error, "engine", "could not create the writable folder %s: %s",
            writable_.c_str(), ec.message().c_str());
}

}  // namespace eng
