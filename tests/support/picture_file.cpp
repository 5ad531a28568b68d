#include "support/picture_file.h"

#include <fstream>
#include <iterator>
#include <vector>

eng::Image ReadPictureFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  return eng::Image::decode(bytes);
}
