/*
 * Builds a scrolling strip of numbered buttons, each with an optional lock badge, and later
 * changes their pictures, badges, scale and scroll position. An item's number starts at 1 and
 * serves as its button's tag and, less one, as its index in the button and badge lists, so both
 * lists must stay in build order. create() stores the badge style before build(), which reads it
 * while adding the items.
 */
#include "core/item_strip.h"

#include <algorithm>

#include "core/helpers.h"

namespace wedding {

namespace {

// Counts the places formatNumbered can fill: "a%d_%d" gives 2, while "%%d" gives 0 because its
// first two characters are an escaped percent sign.
int countNumbers(const std::string& pattern) {
  int count = 0;
  for (size_t i = 0; i + 1 < pattern.size(); ++i) {
    if (pattern[i] != '%') continue;
    count += pattern[i + 1] == 'd';
    ++i;  // "%%" and "%d" are two characters
  }
  return count;
}

}  // namespace

// Fills each %d with the next number. Once the numbers run out, a further %d is copied as it
// stands, so "a%d_%d" with only 3 gives "a3_%d"; surplus numbers are ignored.
std::string formatNumbered(const std::string& pattern, std::initializer_list<int> numbers) {
  std::string out;
  auto next = numbers.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    const bool conversion = pattern[i] == '%' && i + 1 < pattern.size();
    if (conversion && pattern[i + 1] == '%') {
      out += '%';
      ++i;
    } else if (conversion && pattern[i + 1] == 'd' && next != numbers.end()) {
      out += std::to_string(*next++);
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

// A pattern with one %d takes the item number alone. For category 2 and item 5, "c%d_i%d" gives
// "c2_i5" and "i%d" gives "i5".
std::string itemPicture(const std::string& pattern, int category, int item) {
  return countNumbers(pattern) >= 2 ? formatNumbered(pattern, {category, item})
                                    : formatNumbered(pattern, {item});
}

std::shared_ptr<eng::ui::Button> createNumberedButton(const std::string& picture, int number,
                                                      ItemTap onTap) {
  auto button = eng::ui::Button::create(picture);
  button->setTouchEnabled(true);
  button->setZoomScale(0);  // the picture does not zoom while pressed
  button->setTag(number);
  button->addTouchEventListener(
      [onTap = std::move(onTap)](eng::ui::Widget* sender, eng::ui::TouchEventType type) {
        // A press, a drag that the scroll view takes over, or a cancelled touch chooses nothing.
        if (type != eng::ui::TouchEventType::Ended || !onTap) return;
        if (auto* tapped = dynamic_cast<eng::ui::Button*>(sender)) onTap(tapped, tapped->getTag());
      });
  return button;
}

std::shared_ptr<ItemStrip> ItemStrip::create(const ItemStripLayout& layout,
                                             const std::string& pattern, int category,
                                             const LockBadgeStyle& badges) {
  auto strip = std::make_shared<ItemStrip>();
  strip->badgeStyle = badges;
  strip->build(layout, pattern, category);
  return strip;
}

void ItemStrip::build(const ItemStripLayout& layout, const std::string& pattern, int category) {
  setDirection(layout.direction);
  setAnchorPoint(eng::Vec2{0, 0});
  setContentSize(layout.viewSize);
  setPosition(layout.position);
  setInnerContainerSize(layout.innerSize);
  setBounceEnabled(layout.bounce);
  setTouchEnabled(true);
  setScrollingEnabled(layout.scrollByTouch);
  setScrollBarEnabled(false);
  // A size with a zero or negative side is not taken over. Without a usable itemBox, fitToPicture
  // leaves the button's size alone.
  if (layout.itemSize.width > 0 && layout.itemSize.height > 0) itemBox = layout.itemSize;
  for (int number = 1; number <= layout.itemCount; ++number) {
    // The handler reads onItemTapped at the moment of the tap, so it may be set or replaced after
    // the strip is built.
    auto button = createNumberedButton(itemPicture(pattern, category, number), number,
                                       [this](eng::ui::Button* b, int n) {
                                         if (onItemTapped) onItemTapped(b, n);
                                       });
    fitToPicture(button.get());
    button->setAnchorPoint({0.5f, 0.5f});  // positions name the items' centres
    // With a first item at (60, 50) and a step of (110, 0), item 3 is centred at (280, 50).
    button->setPosition(layout.firstItem + layout.itemStep * static_cast<float>(number - 1));
    eng::ui::Button* raw = addItem(std::move(button));
    items.push_back(raw);
    // The badge is a child of its button and so moves with it. With no badge picture the list
    // stays empty, badge() returns null and the badge methods do nothing.
    if (!badgeStyle.picture.empty()) badges.push_back(createSprite(raw, badgeStyle.picture, {}));
    // Scale 0 is how a badge is hidden, and isBadgeShown tests for it.
    placeBadge(number, 0);
  }
}

eng::ui::Button* ItemStrip::item(int number) const {
  return number >= 1 && number <= itemCount() ? items[static_cast<size_t>(number - 1)] : nullptr;
}

eng::Sprite* ItemStrip::badge(int number) const {
  const bool inRange = number >= 1 && number <= static_cast<int>(badges.size());
  return inRange ? badges[static_cast<size_t>(number - 1)] : nullptr;
}

bool ItemStrip::isBadgeShown(int number) const {
  const eng::Sprite* b = badge(number);
  return b && b->getScaleX() != 0;
}

// The button answers on its item box and on the whole picture it draws, centred in it.
void ItemStrip::fitToPicture(eng::ui::Button* button) const {
  if (itemBox.width <= 0 || itemBox.height <= 0) return;  // already its picture's size
  const eng::Size picture = button->getRendererNormal()->getContentSize();
  // Each axis takes the larger value: a 100 x 120 box with a 130 x 90 picture gives a 130 x 120
  // button.
  button->setContentSize(
      {std::max(itemBox.width, picture.width), std::max(itemBox.height, picture.height)});
}

void ItemStrip::placeBadge(int number, float scale) {
  eng::Sprite* b = badge(number);
  if (!b) return;
  positionBadge(number);
  b->setScale(scale);
}

// The badge keeps its place on the item box, wherever a larger picture puts the button's edges.
void ItemStrip::positionBadge(int number) {
  eng::Sprite* b = badge(number);
  if (!b) return;
  const eng::Size size = item(number)->getContentSize();
  const eng::Size box = itemBox.width > 0 ? itemBox : size;
  // Measures from the button's centre, which is also the box's centre. For a box 100 wide in a
  // button 140 wide, a place.x of 0.9 gives 70 + 40 = 110, still 10 short of the box's right edge
  // at 120.
  b->setPosition(size.width / 2 + box.width * (badgeStyle.place.x - 0.5f),
                 size.height / 2 + box.height * (badgeStyle.place.y - 0.5f));
}

void ItemStrip::setPictures(const std::string& pattern, int category) {
  for (int number = 1; number <= itemCount(); ++number) {
    eng::ui::Button* button = item(number);
    // The picture must be loaded first, because the button's size follows from it and the badge's
    // position from that size. The badge's scale is untouched, so shown locks stay shown.
    button->loadTextureNormal(itemPicture(pattern, category, number));
    fitToPicture(button);
    positionBadge(number);
  }
}

// Sets the badge of unlocked items too, so an item unlocked since the last call loses its badge.
void ItemStrip::showLocks(const LockTable& locks, int category) {
  for (int number = 1; number <= itemCount(); ++number)
    placeBadge(number, locks.isLocked(category, number) ? badgeStyle.lockedScale : 0);
}

void ItemStrip::hideLocks() {
  for (int number = 1; number <= itemCount(); ++number) placeBadge(number, 0);
}

// Only the buttons' scale changes; their positions stay, so the gaps between items grow or shrink.
void ItemStrip::setItemScale(float scale) {
  for (eng::ui::Button* button : items) button->setScale(scale);
}

void ItemStrip::scrollToEnd(StripEnd end, float seconds) {
  using View = eng::ui::ScrollView;
  struct Moves {
    void (View::*jump)();
    void (View::*glide)(float seconds, bool attenuated);
  };
  // In the order of StripEnd.
  static constexpr Moves kMoves[] = {{&View::jumpToLeft, &View::scrollToLeft},
                                     {&View::jumpToRight, &View::scrollToRight},
                                     {&View::jumpToTop, &View::scrollToTop},
                                     {&View::jumpToBottom, &View::scrollToBottom}};
  // The enum's value is the index, so a new StripEnd value needs its own row in kMoves.
  const Moves& moves = kMoves[static_cast<size_t>(end)];
  if (seconds <= 0) {
    (this->*moves.jump)();
  } else {
    (this->*moves.glide)(seconds, false);  // no easing: the row passes at an even speed
  }
}

void ItemStrip::sweep(StripEnd from, StripEnd to, float wait, float seconds) {
  // The jump makes the glide start from a known end. With a wait of 1 and 3 seconds of gliding,
  // the sweep ends about 4 seconds after the call.
  scrollToEnd(from, 0);
  // A timer, not an action: scenes read "the strip runs an action" as "the strip is moving".
  scheduleOnce([this, to, seconds](float) { scrollToEnd(to, seconds); }, wait, "Sweep");
}

}  // namespace wedding
