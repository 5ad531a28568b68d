/*
 * Builds a clock from three sprites and plays its run as action sequences. The face carries the
 * hand and cap, so sliding the face moves all three, while the hand turns by an action of its own.
 * The create call must come before run, which uses both nodes unchecked.
 */
#include "core/tools/drying_clock.h"

#include "core/helpers.h"
#include "engine/action.h"

namespace wedding {

void DryingClock::create(eng::Node* parent, const ClockLook& look) {
  face = createSprite(parent, "CommonClock.png", look.at, look.scale);
  face->setName("clock");
  hand = createSprite(face, "CommonClockKato.png", look.pivot);
  // The anchor at the middle of the bottom edge makes the hand turn about its lower end.
  hand->setAnchorPoint({0.5f, 0});
  createSprite(face, "CommonClockCenter.png", look.pivot);
}

void DryingClock::run(const ClockRun& how, std::function<void()> started,
                      std::function<void()> turned, std::function<void()> leaving) {
  // Starting the hand's turn takes no time in the face's sequence, so the stay counts from the
  // turn's start: with a 3 s turn and a stay of 3.5, the clock leaves 0.5 s after the hand stops.
  auto turn = eng::callFunc([this, how, started = std::move(started), turned = std::move(turned)] {
    if (started) started();
    hand->runAction(eng::seq(eng::rotateBy(how.turnSeconds, 360), eng::callFunc([turned] {
                               if (turned) turned();
                             })));
  });
  const float out = how.outSeconds > 0 ? how.outSeconds : how.slideSeconds;
  auto back = eng::moveBy(out, -how.travel);
  if (leaving)
    face->runAction(eng::seq(eng::moveBy(how.slideSeconds, how.travel), std::move(turn),
                             eng::delayTime(how.stay), eng::callFunc(std::move(leaving)),
                             std::move(back)));
  else
    face->runAction(eng::seq(eng::moveBy(how.slideSeconds, how.travel), std::move(turn),
                             eng::delayTime(how.stay), std::move(back)));
}

}  // namespace wedding
