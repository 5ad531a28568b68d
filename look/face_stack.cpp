#include "look/face_stack.h"

#include <algorithm>
#include <vector>

#include "core/bride_look.h"
#include "core/helpers.h"

namespace wedding {

namespace {

std::string rowPicture(int row, const std::string& basePicture) {
  if (row == kBaseRow) return basePicture;
  if (row == kEyeWhiteRow) return kEyeWhite;
  return categoryPicture(row, brideLook().shown(row));
}

bool isCategory(int category) {
  return category >= 1 && category <= kMakeupCategories;
}

// Every picture a row may show: its slot in the page is sized for the largest.
std::vector<std::string> rowPictures(int row, const std::string& basePicture,
                                     std::span<const int> changing) {
  if (!isCategory(row) || std::find(changing.begin(), changing.end(), row) == changing.end())
    return {rowPicture(row, basePicture)};
  std::vector<std::string> pictures;
  for (int item = 1; item <= kItemsPerCategory; ++item)
    pictures.push_back(categoryPicture(row, item));
  return pictures;
}

// The makeup scene's body is on the atlas page its tools come from, which is loaded anyway;
// the dressed face's picture has a page of its own (with the eye whites), so it moves onto
// the face's page.
bool baseOnPage(const std::string& basePicture) {
  return basePicture != kMakeupBase;
}

// So a look at the screen can find each row: "faceBase", "eyeWhite", "makeup<category>".
std::string rowName(int row) {
  if (row == kBaseRow) return "faceBase";
  if (row == kEyeWhiteRow) return "eyeWhite";
  return "makeup" + std::to_string(row);
}

}  // namespace

eng::Vec2 faceStackPosition(int category) {
  for (const FaceStackRow& row : kFaceStackRows) {
    if (row.category == category) return row.position;
  }
  return {};
}

void FaceStack::show(int categoryNo, int itemNo) {
  if (!isCategory(categoryNo) || !category[categoryNo]) return;
  category[categoryNo]->show(categoryPicture(categoryNo, itemNo));
  category[categoryNo]->setVisible(true);
  item[categoryNo] = itemNo;
}

std::string FaceStack::picture(int categoryNo) const {
  if (!isCategory(categoryNo) || !category[categoryNo]) return {};
  return categoryPicture(categoryNo, item[categoryNo]);
}

FaceStack buildFaceStack(eng::Node* layer, const std::string& basePicture,
                         std::span<const int> changing) {
  FaceStack stack;
  stack.layer = layer;
  std::vector<std::vector<std::string>> slots;
  std::vector<std::string> shown;
  for (const FaceStackRow& row : kFaceStackRows) {
    if (row.category == kBaseRow && !baseOnPage(basePicture)) continue;
    slots.push_back(rowPictures(row.category, basePicture, changing));
    shown.push_back(rowPicture(row.category, basePicture));
  }
  stack.page = eng::PicturePage::showing(slots, shown);
  size_t slot = 0;
  for (const FaceStackRow& row : kFaceStackRows) {
    eng::Sprite* sprite = nullptr;
    if (row.category == kBaseRow && !baseOnPage(basePicture)) {
      sprite = createSprite(layer, basePicture, row.position, 0);
    } else {
      eng::PageSprite* onPage = layer->addChild(eng::PageSprite::create(stack.page, slot++), 0);
      if (row.category == kEyeWhiteRow) stack.eyeWhite = onPage;
      if (isCategory(row.category)) {
        stack.category[row.category] = onPage;
        stack.item[row.category] = brideLook().shown(row.category);
      }
      sprite = onPage;
    }
    if (row.category == kBaseRow) stack.base = sprite;
    sprite->setName(rowName(row.category));
    sprite->setPosition(row.position);
  }
  return stack;
}

}  // namespace wedding
