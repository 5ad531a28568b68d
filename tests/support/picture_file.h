// Reads a picture file the way the engine decodes pictures (RGBA, straight alpha, top row first),
// so tests look at screenshots and saved pictures without a decoder of their own.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/texture.h"

// An empty image when the file is missing or is not a picture.
eng::Image ReadPictureFile(const std::string& path);

// A built picture as it was drawn, whole: from its atlas page (the content index says where, and
// its trimmed margins come back transparent) or from its own file in `folder`. Empty when missing.
// The index and the pages read are kept for the process.
eng::Image ReadBuiltPicture(const std::string& folder, const std::string& name);

// ReadBuiltPicture for many pictures: the content index and each atlas page are read once.
class BuiltPictureReader {
 public:
  eng::Image read(const std::string& folder, const std::string& name);

 private:
  struct Index;                  // the parsed content index
  std::shared_ptr<Index> index;  // read at the first picture
  std::map<std::string, eng::Image> pages;
};
