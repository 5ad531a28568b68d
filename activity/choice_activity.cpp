#include "activity/choice_activity.h"

#include "core/helpers.h"
#include "host/capture.h"
#include "overlay/activity_overlay.h"

namespace wedding {

ChoiceActivity::ChoiceActivity(int categories, int itemsPerCategory, LockTable::Free freeItems,
                               RewardUnlock::AfterGrant afterGrant)
    : locks(categories, itemsPerCategory, freeItems),
      reward(
          this, [this] { grantReward(); }, afterGrant) {}

void ChoiceActivity::setup() {
  if (auto hints = ActivityOverlay::create()) overlay = addChild(std::move(hints), 1100);
  build();
}

bool ChoiceActivity::isFree(int item) {
  if (!locks.isLocked(category, item)) return true;
  if (overlay) overlay->ShowRewardAd(reward);
  return false;
}

void ChoiceActivity::grantReward() {
  strip->hideLocks();
  locks.freeCategory(category);
}

void ChoiceActivity::sharePicture(eng::Sprite* button, std::vector<eng::Node*> drawList,
                                  float busySeconds, std::vector<eng::Node*> hidden) {
  CaptureRequest request;
  request.busyButton = button;
  request.busySeconds = busySeconds;
  request.sceneLayer = this;
  request.drawList = std::move(drawList);
  request.hidden = std::move(hidden);
  capturePicture(request);
}

void ChoiceActivity::finish() {
  if (!overlay) return;
  const eng::Size win = winSize();
  overlay->ShowNextButton(0);
  overlay->ResetParticle(true, {win.width / 2, win.height / 2}, 0);
}

}  // namespace wedding
