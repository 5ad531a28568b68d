/*
 * Decides what a tap on a strip item leads to, and builds the choice of a single design on top of
 * that. answerItemTap() lets only a free item on an idle button through; tapped() then stores the
 * design and shows the next button, and tapNext() hands over through onNext. addStrip() and
 * addNextButton() both have to run before the first touch, because the handlers use the nodes they
 * make.
 */
#include "activity/item_choice.h"

#include "core/helpers.h"
#include "overlay/activity_overlay.h"

namespace wedding {

bool answerItemTap(GameLayer& layer, eng::ui::Button* button, bool locked, ItemPress press,
                   ActivityOverlay* overlay, RewardUnlock& reward) {
  // A button still moving from its last press is ignored, so a second quick tap on a free item
  // does not choose it twice.
  if (!button || button->getNumberOfRunningActions() > 0) return false;
  if (press == ItemPress::AlwaysFeedback) {
    layer.pressFeedback(button, "Tap Button New.mp3");
  } else if (locked) {
    playEffect("Other button.mp3");
  }
  if (locked) {
    if (overlay) overlay->showRewardAd(reward);
    return false;
  }
  if (press == ItemPress::PulseWhenFree) runPressPulse(button);
  return true;
}

DesignChoice::DesignChoice(GameLayer* owner, int designs)
    : owner(owner), locks(1, designs, LockTable::Free::OddItems), reward(owner, [this] {
        locks.freeAll();
        items->hideLocks();
      }) {}

ItemStrip* DesignChoice::addStrip(const ItemStripLayout& layout, const std::string& pattern,
                                  int pictureCategory, const LockBadgeStyle& badges, int z,
                                  ActivityOverlay* hints) {
  overlay = hints;
  auto strip = ItemStrip::create(layout, pattern, pictureCategory, badges);
  strip->onItemTapped = [this](eng::ui::Button* button, int d) { tapped(button, d); };
  strip->setName("designs");
  items = owner->addChild(std::move(strip), z);
  items->showLocks(locks, 1);
  return items;
}

void DesignChoice::addNextButton(float lift, int z) {
  const eng::Size win = winSize();
  next = createSprite(owner, "Btn_Next.png", {0, 0}, z);
  next->setName("next");
  const eng::Size size = next->getContentSize();
  // For a picture 100 wide in a window 1000 wide x is 940; placed by its middle, it keeps a tenth
  // of its width clear of the edge.
  next->setPosition(win.width - 0.6f * size.width, win.height - 0.6f * size.height + lift);
  next->setScale(0);
}

void DesignChoice::tapped(eng::ui::Button* button, int d) {
  if (!answerItemTap(*owner, button, locks.isLocked(1, d), ItemPress::AlwaysFeedback, overlay,
                     reward))
    return;
  chosen = d;
  if (onChosen) onChosen(d);
  // Every choice starts a further pulse beside the one already running.
  next->setScale(1);
  startPulse(next, 0.2f, 0.3f);
}

bool DesignChoice::tapNext(eng::Vec2 point) {
  if (next->getScale() <= 0 || chosen == 0 || !next->getBoundingBox().containsPoint(point))
    return false;
  // The pulses stop before the scale is set to 0, since one still running would scale the button
  // up again.
  next->stopAllActions();
  stopAllEffects();
  playEffect("Other button.mp3");
  next->setScale(0);
  if (onNext) onNext();
  return true;
}

}  // namespace wedding
