// Search folders (first match wins) and the writable folder.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace eng {

class FileSystem {
 public:
  // The asset root comes first; the folders are relative to it (or absolute).
  void setAssetRoot(const std::string& root);
  const std::string& getAssetRoot() const { return root_; }
  void addSearchPath(const std::string& folder);
  const std::vector<std::string>& getSearchPaths() const { return paths_; }
  // Full path of the first match of `name` (a bare file name or a relative path), or "".
  std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
  std::optional<std::string> readText(const std::string& name) const;
  std::optional<std::vector<unsigned char>> readBytes(const std::string& name) const;

  void setWritablePath(const std::string& dir);                     // created when missing
  const std::string& getWritablePath() const { return writable_; }  // ends with '/'

 private:
  std::string root_;
  std::vector<std::string> paths_;
  std::string writable_;
};

}  // namespace eng
