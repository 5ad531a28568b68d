// Search folders (first match wins) and the writable folder.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// More than this is not a content file the pipeline made (its largest are a few megabytes; a
// picture page at the 4096x4096 cap is at most 64 MiB).
inline constexpr size_t kMaxContentBytes = size_t{80} << 20;

enum class FileRead { Read, Missing, NotRegular, TooLarge, Failed };

// Reads a regular file of at most `maxBytes`. Anything else (a folder, a FIFO, a device or a
// link to one) is NotRegular at once: nothing blocks and nothing grows without bound. `why`
// says what went wrong in words.
FileRead readFileCapped(const std::string& path, size_t maxBytes, std::string& bytes,
                        std::string& why);
FileRead readFileCapped(const std::string& path, size_t maxBytes, std::vector<unsigned char>& bytes,
                        std::string& why);

// Writes a temporary file of its own beside `path`, syncs it and renames it over `path`, so a
// crash, a full disk or a FIFO in its place never leaves half a file or blocks; on failure the
// previous file is left as it was and `why` says why.
bool writeFileAtomically(const std::string& path, const void* data, size_t size, std::string& why);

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
  // Content files by name (or resolved path), at most kMaxContentBytes; a larger one or one that
  // is not a regular file is refused with a line.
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
