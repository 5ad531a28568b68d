// The choice activity: the base of the scenes where the player picks items from a strip (makeup,
// jewellery, dress-up) or steps through backdrops (the photo shoot). It owns what they share: the
// activity overlay, the item strip with its lock table and the reward that unlocks the open
// category, the category icons, the close button, which categories have been used and the
// celebration once all of them are, the share button with its capture, and the end. A scene
// builds its nodes from its own rows and keeps its own rules.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "activity/item_choice.h"
#include "core/game_layer.h"
#include "core/item_strip.h"
#include "core/lock_table.h"
#include "core/reward_unlock.h"
#include "engine/sprite.h"
#include "engine/ui.h"

namespace wedding {

class ActivityOverlay;

// The share button: its picture, node name and press sound.
struct ShareStyle {
  std::string picture = "Btn_Share.png";
  std::string name = "share";
  std::string sound = "Other button.mp3";
};

class ChoiceActivity : public GameLayer {
 public:
  ActivityOverlay* hints() const { return overlay; }
  ItemStrip* itemStrip() const { return strip; }
  const LockTable& lockTable() const { return locks; }
  int openCategory() const { return category; }
  // Categories 1..n an item has been chosen in during this scene.
  bool isUsed(int category) const;
  int usedCount() const;
  bool allUsed() const { return usedCount() == locks.categories(); }
  bool isCelebrated() const { return celebrated; }

 protected:
  ChoiceActivity(int categories, int itemsPerCategory,
                 LockTable::Free freeItems = LockTable::Free::OddItems,
                 RewardUnlock::AfterGrant afterGrant = RewardUnlock::AfterGrant::StopWatching,
                 ItemPress press = ItemPress::PulseWhenFree);

  // Makes the overlay, then the scene's own nodes.
  void setup() final;
  virtual void build() = 0;
  void update(float) override { reward.poll(); }

  // The item strip on `parent`: its taps pass the shared guard before chooseItem.
  ItemStrip* addItemStrip(eng::Node* parent, const ItemStripLayout& layout,
                          const std::string& pattern, int pictureCategory,
                          const LockBadgeStyle& badges = {}, int z = 0);
  // A free item `item` of the open category was tapped (and given its press feedback).
  virtual void chooseItem(eng::ui::Button* button, int item) = 0;
  // The strip shows `pattern` for `pictureCategory` with the open category's badges.
  void showItems(const std::string& pattern, int pictureCategory);
  // What the video opens: by default the open category, its badges hidden.
  virtual void grantReward();

  // Category icon `category` (1 first) on `parent`, named "icon<category>".
  eng::Sprite* addCategoryIcon(eng::Node* parent, const std::string& picture, eng::Vec2 at,
                               float scale, int z);
  eng::Sprite* icon(int category) const;  // nullptr outside 1..icons
  // The first category other than `skip` whose icon holds `point` (in this layer), or 0.
  int iconAt(eng::Vec2 point, int skip = 0) const;
  const std::vector<eng::Sprite*>& categoryIcons() const { return icons; }

  // The close button ("close"), out of sight right of the window with its middle at height y.
  void addCloseButton(float y);
  virtual void closeTapped() {}
  // A close acts only while neither the button nor the strip moves: a second close meanwhile
  // would carry the panels a second slide away, out of reach.
  bool closeIsIdle() const;
  void slideClose(bool intoView);  // by one window width over 0.5 s
  eng::ui::Button* closeButton() const { return close; }

  // Marks `category` used; true the first time.
  bool markUsed(int category);
  // The completion check `delay` seconds from now: once every category is used, celebrate()
  // runs, once per scene. With `restart` a pending check is put off instead of adding one.
  void checkCompletionIn(float delay, bool restart);
  virtual void celebrate() {}
  // "Particle2.mp3" and the full burst over the middle of the window.
  void playFullBurst();

  // The share button at `place`, hidden until showShare() unless `shown`.
  eng::Sprite* addShareButton(eng::Vec2 place, bool shown, const ShareStyle& style = {});
  void showShare();
  eng::Sprite* shareButton() const { return share; }
  // From touchBegan: a tap on the idle share button gives its feedback, runs beforeShare and
  // captures; true when it did. The button then ignores taps while the capture is made.
  bool tapShare(eng::Vec2 point);
  virtual std::vector<eng::Node*> sharedNodes() { return {this}; }
  virtual std::vector<eng::Node*> hiddenWhenShared() { return {}; }
  virtual void beforeShare() {}

  // The next button from the start: the activity can be left at any time.
  void showNextFromStart();
  // The end: the full burst over the middle of the window and the next button.
  void finish();

  ActivityOverlay* overlay = nullptr;
  ItemStrip* strip = nullptr;
  LockTable locks;
  RewardUnlock reward;
  int category = 0;  // the open category; 0 for none

 private:
  void itemTapped(eng::ui::Button* button, int item);
  void runCompletionCheck();

  ItemPress press;
  std::vector<bool> used;  // by category, 0 unused
  bool celebrated = false;
  std::vector<eng::Sprite*> icons;  // category 1 first
  eng::ui::Button* close = nullptr;
  eng::Sprite* share = nullptr;
  std::string shareSound;
};

}  // namespace wedding
