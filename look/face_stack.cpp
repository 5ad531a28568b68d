#include "look/face_stack.h"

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

}  // namespace

eng::Vec2 FaceStackPosition(int category) {
  for (const FaceStackRow& row : kFaceStackRows) {
    if (row.category == category) return row.position;
  }
  return {};
}

void FaceStack::show(int categoryNo, int itemNo) {
  if (!isCategory(categoryNo) || !category[categoryNo]) return;
  category[categoryNo]->setTexture(CategoryPicture(categoryNo, itemNo));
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
  for (const FaceStackRow& row : kFaceStackRows) {
    eng::Sprite* sprite =
        createSprite(layer, rowPicture(row.category, basePicture), row.position, 0);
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
