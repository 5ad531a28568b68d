#include "look/face_stack.h"

#include <vector>

#include "core/helpers.h"

namespace wedding {

namespace {

std::string rowPicture(int row, const std::string& basePicture) {
  if (row == kBaseRow) return basePicture;
  if (row == kEyeWhiteRow) return kEyeWhite;
  return CategoryPicture(row, ShownItem(row));
}

bool isCategory(int category) {
  return category >= 1 && category <= kMakeupCategories;
}

// Every picture a row may show: its slot in the page is sized for the largest.
std::vector<std::string> rowPictures(int row, const std::string& basePicture) {
  if (!isCategory(row)) return {rowPicture(row, basePicture)};
  std::vector<std::string> pictures;
  for (int item = 1; item <= kItemsPerCategory; ++item)
    pictures.push_back(CategoryPicture(row, item));
  return pictures;
}

}  // namespace

eng::Vec2 FaceStackPosition(int category) {
  for (const FaceStackRow& row : kFaceStackRows) {
    if (row.category == category) return row.position;
  }
  return {};
}

void FaceStack::show(int categoryNo, int itemNo) {
  if (!isCategory(categoryNo) || !category[categoryNo]) return;
  category[categoryNo]->show(CategoryPicture(categoryNo, itemNo));
  category[categoryNo]->setVisible(true);
  item[categoryNo] = itemNo;
}

std::string FaceStack::picture(int categoryNo) const {
  if (!isCategory(categoryNo) || !category[categoryNo]) return {};
  return CategoryPicture(categoryNo, item[categoryNo]);
}

FaceStack BuildFaceStack(eng::Node* layer, const std::string& basePicture) {
  FaceStack stack;
  stack.layer = layer;
  std::vector<std::vector<std::string>> slots;
  for (const FaceStackRow& row : kFaceStackRows)
    slots.push_back(rowPictures(row.category, basePicture));
  stack.page = eng::PicturePage::create(slots);
  for (size_t i = 0; i < kFaceStackRows.size(); ++i) {
    const FaceStackRow& row = kFaceStackRows[i];
    eng::PageSprite* sprite = layer->addChild(eng::PageSprite::create(stack.page, i), 0);
    sprite->show(rowPicture(row.category, basePicture));
    sprite->setPosition(row.position);
    if (row.category == kBaseRow) {
      stack.base = sprite;
    } else if (row.category == kEyeWhiteRow) {
      stack.eyeWhite = sprite;
    } else {
      stack.category[row.category] = sprite;
      stack.item[row.category] = ShownItem(row.category);
    }
  }
  return stack;
}

}  // namespace wedding
