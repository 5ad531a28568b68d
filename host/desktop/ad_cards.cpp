// The desktop host's stand-ins for the ad network: a rewarded video that counts down and then
// grants its reward, and a full-screen interstitial the player closes.
#include <cmath>
#include <memory>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/log.h"
#include "host/desktop/host_overlay.h"
#include "host/desktop/host_windows.h"

namespace wedding {

namespace desktop_host {

namespace {

constexpr eng::Color4B kScreen{52, 28, 60, 255};

eng::Rect closeButtonRect() {
  return {540, 1010, 76, 76};
}

// The screen area of a card: the "video" itself with a caption.
eng::Label* addScreen(Modal& modal, const std::string& caption, const std::string& note) {
  modal.addBox({40, 330, 560, 480}, kScreen);
  modal.addBox({40, 330, 560, 8}, kRose);
  modal.addText(caption, 40, {320, 730}, {255, 255, 255, 255}, 0, true);
  modal.addText(note, 24, {320, 400}, {230, 210, 230, 255}, 500);
  return modal.addText("", 120, {320, 570}, {255, 220, 120, 255}, 0, true);
}

}  // namespace

void showRewardCard(float seconds, std::function<void()> granted) {
  auto modal = Modal::create({0, 0, 0, 235});
  modal->setName("DesktopRewardVideo");
  eng::Label* counter =
      addScreen(*modal, "Rewarded video", "The reward comes when the video ends.");
  int whole = static_cast<int>(std::ceil(seconds));
  counter->setString(std::to_string(whole));
  std::weak_ptr<Modal> weak = modal;
  std::vector<eng::FiniteActionPtr> steps;
  for (int left = whole - 1; left >= 1; --left) {
    steps.push_back(eng::delayTime(1.0f));
    steps.push_back(eng::callFunc([counter, left] { counter->setString(std::to_string(left)); }));
  }
  steps.push_back(eng::delayTime(seconds - static_cast<float>(whole - 1)));
  steps.push_back(eng::callFunc([weak, granted] {
    if (auto m = weak.lock()) m->close(granted);
  }));
  modal->runAction(eng::sequence(std::move(steps)));

  auto closeEarly = [weak] {
    auto m = weak.lock();
    if (!m) return;
    m->stopAllActions();
    eng::log("rewarded video closed before its end: no reward");
    m->close();
  };
  modal->addButton("X", closeButtonRect(), kGrey, closeEarly);
  modal->onBack = closeEarly;
  modal->open();
}

void showInterstitialCard(std::function<void()> opened, std::function<void()> closed) {
  auto modal = Modal::create({0, 0, 0, 235});
  modal->setName("DesktopInterstitial");
  addScreen(*modal, "Advertisement", "Close the card to go back to the game.")->setString("Ad");
  std::weak_ptr<Modal> weak = modal;
  auto close = [weak, closed] {
    if (auto m = weak.lock()) m->close(closed);
  };
  modal->addButton("X", closeButtonRect(), kGrey, close);
  modal->onBack = close;
  modal->open();
  // The card has been drawn once by the time the host pauses the game behind it.
  if (opened) eng::director().runOnMainThread(opened);
}

}  // namespace desktop_host

}  // namespace wedding
