/*
 * Builds picture file names from a prefix and one or two numbers. The numbers are joined without
 * padding or separator, so category 1 with item 11 would give the same name as category 11 with
 * item 1; items 1 to 10 stay distinct.
 */
#include "look/look_record.h"

namespace wedding {

namespace {

std::string numbered(const char* prefix, int a, int b) {
  return prefix + std::to_string(a) + std::to_string(b) + ".png";
}

std::string numbered(const char* prefix, int a) {
  return prefix + std::to_string(a) + ".png";
}

}  // namespace

std::string categoryPicture(int category, int item) {
  return numbered("MV_Use", category, item);
}

std::string categoryThumbnail(int category, int item) {
  return numbered("MV_Thumb", category, item);
}

std::string categoryButtonPicture(int category) {
  return numbered("MV_MainTool", category);
}

std::string dressPicture(int dress) {
  return numbered("GD_Use", dress);
}

std::string dressThumbnail(int dress) {
  return numbered("GD_Thumb", dress);
}

}  // namespace wedding
