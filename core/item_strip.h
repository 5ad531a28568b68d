// A scrolling strip of numbered item buttons (thumbnails, category buttons), each with an
// optional lock badge. Pictures come from a printf-style pattern: "GD_Thumb%d.png" is formed
// with the item number, "MV_Thumb%d%d.png" with (category, item). The strip is the engine's
// scroll view, so a scene moves, hides and tests it like any other node.
#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/lock_table.h"
#include "engine/sprite.h"
#include "engine/ui.h"

namespace wedding {

// `pattern` with each "%d" replaced by the next number ("%%" is a percent sign). Only "%d" is
// understood, so a pattern can never read arguments it was not given.
std::string formatNumbered(const std::string& pattern, std::initializer_list<int> numbers);
// The picture of item `item`: (category, item) for a two-number pattern, else the item alone.
std::string itemPicture(const std::string& pattern, int category, int item);

// A picture button that reports only completed taps (the finger lifted on it), with its tag set
// to `number`, touch on and no zoom while pressed.
using ItemTap = std::function<void(eng::ui::Button* button, int number)>;
std::shared_ptr<eng::ui::Button> createNumberedButton(const std::string& picture, int number,
                                                      ItemTap onTap);

struct ItemStripLayout {
  eng::ui::ScrollDirection direction = eng::ui::ScrollDirection::Horizontal;
  eng::Vec2 position;  // lower-left corner in the parent
  eng::Size viewSize;
  eng::Size innerSize;
  bool bounce = true;
  bool scrollByTouch = true;
  int itemCount = 10;
  eng::Vec2 firstItem;  // centre of item 1 in the inner container
  eng::Vec2 itemStep;   // from one item's centre to the next
  // The least hit area of every item, grown to its picture where that is drawn larger (a tap on
  // any part of a thumbnail chooses it); zero keeps the picture's size.
  eng::Size itemSize{100, 100};
};

struct LockBadgeStyle {
  std::string picture = "Videos_getFree.png";  // empty: the items carry no badge
  eng::Vec2 place{0.5f, 0.5f};                 // in fractions of the item's size (itemSize)
  float lockedScale = 1.0f;                    // a free item's badge has scale 0
};

enum class StripEnd { Left, Right, Top, Bottom };

class ItemStrip : public eng::ui::ScrollView {
 public:
  // The items show `pattern` formed for `category`; the badges start hidden.
  static std::shared_ptr<ItemStrip> create(const ItemStripLayout& layout,
                                           const std::string& pattern, int category = 0,
                                           const LockBadgeStyle& badges = {});

  // Completed taps on an item: the button and its number.
  ItemTap onItemTapped;

  // New pictures for every item (normal picture; pressed and disabled follow it).
  void setPictures(const std::string& pattern, int category);
  // Badges at the locked scale on the items locked in `category`, hidden on the free ones.
  void showLocks(const LockTable& locks, int category);
  void hideLocks();  // a granted reward
  void setItemScale(float scale);

  // Scrolls to an end over `seconds` without easing; 0 jumps there at once.
  void scrollToEnd(StripEnd end, float seconds);
  // Shows the whole row once: at `from` now, then after `wait` seconds scrolls to `to`.
  void sweep(StripEnd from, StripEnd to, float wait, float seconds);

  int itemCount() const { return static_cast<int>(items.size()); }
  eng::ui::Button* item(int number) const;  // 1..itemCount, else nullptr
  eng::Sprite* badge(int number) const;     // nullptr without badges
  bool isBadgeShown(int number) const;

 private:
  std::vector<eng::ui::Button*> items;
  std::vector<eng::Sprite*> badges;
  LockBadgeStyle badgeStyle;
  eng::Size itemBox;  // the layout's item size; zero: each item is its picture's size
  void build(const ItemStripLayout& layout, const std::string& pattern, int category);
  void fitToPicture(eng::ui::Button* button) const;
  void placeBadge(int number, float scale);
  void positionBadge(int number);
};

}  // namespace wedding
