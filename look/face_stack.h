// The bride's face as a stack of sprites: a base picture with one sprite per makeup category
// on top, in one fixed order and at fixed positions, each showing the look record's item
// (item 1 while nothing is chosen). Built by the makeup scene on "MV_Body.png" and, inside the
// dressed figure, by dress-up and the photo shoot on "MV_Face.png".
// The rows draw from one picture page with a slot per row: the whole face is one batch, and only
// the items shown take texture memory. The slots start sized for the items shown; the first
// larger item of a category the scene lets the player change makes the page grow, each such
// row to its category's largest item. "MV_Body.png" is drawn from
// the makeup scene's own atlas page (which its tools load anyway) beside the page; "MV_Face.png"
// is on the page. Faces showing the same items share one page.
//
// Use:
//   auto* layer = parent->addChild(eng::Layer::create());   // a full-window layer
//   FaceStack face = buildFaceStack(layer, kMakeupBase);
//   face.show(6, 3);                                        // lips, item 3: MV_Use63.png
// The stack's handles are non-owning; the sprites belong to `layer`. The rows are named
// "faceBase", "eyeWhite" and "makeup<category>", so a look at the screen finds them.
#pragma once
#include <array>
#include <memory>
#include <span>
#include <string>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/picture_page.h"
#include "engine/sprite.h"
#include "look/look_record.h"

namespace wedding {

inline constexpr const char* kMakeupBase = "MV_Body.png";  // the makeup scene's base
inline constexpr const char* kFaceBase = "MV_Face.png";    // dress-up and photo shoot
inline constexpr const char* kEyeWhite = "MV_EyeWhite.png";

// One row of the stack: what is drawn (0 = the base picture, -1 = the eye whites, else a
// makeup category) and where its centre sits in the stack's full-window layer.
struct FaceStackRow {
  int category;
  eng::Vec2 position;
};

// The rows in drawing order: later rows draw over earlier ones.
inline constexpr int kBaseRow = 0;
inline constexpr int kEyeWhiteRow = -1;
inline constexpr std::array<FaceStackRow, 13> kFaceStackRows{{
    {kBaseRow, {322.56f, 498.83f}},
    {kEyeWhiteRow, {320.86f, 741.70f}},
    {2, {321.48f, 743.24f}},
    {4, {319.45f, 751.97f}},
    {3, {320.86f, 751.13f}},
    {6, {322.57f, 592.45f}},
    {5, {323.43f, 673.08f}},
    {10, {322.57f, 355.71f}},
    {1, {306.31f, 573.99f}},
    {7, {321.25f, 612.24f}},
    {8, {323.43f, 778.58f}},
    {9, {318.75f, 905.08f}},
    {11, {409.82f, 656.75f}},
}};

// Where category `category`'s sprite is centred in the stack's layer.
eng::Vec2 faceStackPosition(int category);

struct FaceStack {
  eng::Node* layer = nullptr;
  std::shared_ptr<eng::PicturePage> page;  // the rows' pictures, a slot per row
  eng::Sprite* base = nullptr;             // a page sprite but for "MV_Body.png"
  eng::PageSprite* eyeWhite = nullptr;
  std::array<eng::PageSprite*, kMakeupCategories + 1> category{};  // index 1..11; 0 unused
  std::array<int, kMakeupCategories + 1> item{};                   // the item each one shows

  // Shows item `item` of `category` (its picture "MV_Use%d%d.png"), keeping its place; a
  // missing picture leaves that row empty.
  void show(int categoryNo, int itemNo);
  // The picture category `category` shows now ("" for no such category).
  std::string picture(int categoryNo) const;
};

// Every makeup category, for a stack whose items may all change.
inline constexpr std::array<int, kMakeupCategories> kEveryCategory{1, 2, 3, 4,  5, 6,
                                                                   7, 8, 9, 10, 11};

// Adds the stack's thirteen sprites to `layer` (z-order 0, scale 1, in table order), every
// category showing the record's item. Only the categories in `changing` can show another item
// afterwards (a larger one would leave its row empty).
FaceStack buildFaceStack(eng::Node* layer, const std::string& basePicture,
                         std::span<const int> changing = kEveryCategory);

}  // namespace wedding
