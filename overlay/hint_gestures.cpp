// The pointing hands of the overlay: a hand that shows a drag (one way or there and back), a
// blinking hand that shows a tap, and an arrow hand that nudges towards a spot. Every hint call
// first stops the hint it replaces.
#include "core/helpers.h"
#include "engine/action.h"
#include "overlay/activity_overlay.h"

namespace wedding {

namespace {
constexpr float kArrowNudgeSeconds = 0.3f;
}  // namespace

eng::Vec2 ActivityOverlay::arrowOffset(int type) {
  switch (type) {
    case OffsetUp:
      return {0, 10};
    case OffsetDown:
      return {0, -10};
    case OffsetRight:
      return {10, 0};
    case OffsetLeft:
      return {-10, 0};
    case OffsetUpRight:
      return {10, 10};
    case OffsetDownRight:
      return {10, -10};
    case OffsetUpLeft:
      return {-10, 10};
    case OffsetDownLeft:
      return {-10, -10};
    default:
      return {0, 0};
  }
}

void ActivityOverlay::startHandLoop(eng::Vec2 from, eng::Vec2 to, float moveSeconds,
                                    float startDelay, bool twoWay) {
  // The hand stays where it is until the start delay has passed.
  hintTimer->runAction(
      eng::seq(eng::delayTime(startDelay), eng::callFunc([this, from, to, moveSeconds, twoWay] {
                 auto cycle = twoWay ? eng::seq(eng::place(from), eng::moveTo(moveSeconds, to),
                                                eng::moveTo(moveSeconds, from))
                                     : eng::seq(eng::place(from), eng::moveTo(moveSeconds, to));
                 hintHandNode->runAction(eng::repeatForever(cycle));
               })));
}

void ActivityOverlay::twoWayHint(eng::Vec2 from, eng::Vec2 to, float rotation, float moveSeconds,
                                 float startDelay) {
  hintHandNode->stopAllActions();
  hintTimer->stopAllActions();
  hintHandNode->setRotation(rotation);
  hintHandNode->setOpacity(255);
  startHandLoop(from, to, moveSeconds, startDelay, true);
}

void ActivityOverlay::oneWayHint(eng::Vec2 from, eng::Vec2 to, float rotation, float moveSeconds,
                                 float startDelay) {
  hintHandNode->stopAllActions();
  hintTimer->stopAllActions();
  hintHandNode->setRotation(rotation);
  hintHandNode->setOpacity(255);
  startHandLoop(from, to, moveSeconds, startDelay, false);
}

void ActivityOverlay::hideHint() {
  hintHandNode->stopAllActions();
  hintTimer->stopAllActions();
  hintHandNode->setPosition(kParked);
}

void ActivityOverlay::blinkHint(eng::Vec2 position, float /*unused*/) {
  hintHandNode->stopAllActions();
  // A drag hint still waiting for its start would take the hand back; it is replaced too.
  hintTimer->stopAllActions();
  hintHandNode->setPosition(position);
  hintHandNode->runAction(eng::repeatForever(eng::seq(eng::fadeIn(0.15f), eng::delayTime(0.7f),
                                                      eng::fadeOut(0.0f), eng::delayTime(0.2f))));
}

void ActivityOverlay::arrowHint(eng::Vec2 position, int rotation, OffsetType type, float delay) {
  hintTimer->stopAllActions();
  arrowHandNode->stopAllActions();
  arrowHandNode->setRotation(static_cast<float>(rotation));
  const eng::Vec2 offset = arrowOffset(type);
  hintTimer->runAction(eng::seq(
      eng::delayTime(delay), eng::callFunc([this, position, offset] {
        arrowHandNode->runAction(eng::repeatForever(eng::seq(
            eng::place(position), eng::moveBy(kArrowNudgeSeconds, offset), eng::delayTime(0.0f))));
      })));
}

void ActivityOverlay::hideArrowHint() {
  arrowHandNode->stopAllActions();
  hintTimer->stopAllActions();
  arrowHandNode->setPosition(kParked);
}

}  // namespace wedding
