// Search folders (first match wins) and the writable folder.
#include "engine/files.h"

#include <filesystem>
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

// Made absolute once, so that a path resolved against it (which the texture cache hands back
// as a name) is never taken for a name under the root and prefixed a second time.
void FileSystem::setAssetRoot(const std::string& root) {
  std::error_code ec;
  const fs::path absolute = root.empty() ? fs::path() : fs::absolute(root, ec);
  root_ = withSlash(ec ? root : absolute.lexically_normal().string());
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
  std::vector<unsigned char> bytes;
  std::string why;
  const FileRead read = readFileCapped(path, kMaxContentBytes, bytes, why);
  if (read == FileRead::Read) return bytes;
  // The caller names the file it could not use; this says why.
  logLine(LogLevel::Warn, "engine", "content file %s refused: %s", path.c_str(), why.c_str());
  return std::nullopt;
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
