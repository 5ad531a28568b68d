/*
 * Acts out a gesture by running endless action sequences on one sprite. Until create() has run,
 * the show calls and hide() do nothing. Each show call replaces the loop before it, while hide()
 * only makes the sprite invisible and leaves its loop running.
 */
#include "core/tools/hint_hand.h"

#include "core/helpers.h"
#include "engine/action.h"

namespace wedding {

namespace {
constexpr float kJumpSeconds = 0.8f;
constexpr float kJumpHeight = 100.0f;
constexpr float kJumpTurn = 30.0f;
constexpr float kStrokeSeconds = 0.4f;
}  // namespace

void HintHand::create(eng::Node* parent, const std::string& picture, int zOrder) {
  hand = createSprite(parent, picture, kParked, zOrder);
}

void HintHand::restart() {
  // The loops never end by themselves, so without this an earlier one would go on moving the hand
  // against the new one.
  hand->stopAllActions();
  hand->setVisible(true);
}

void HintHand::showRub(eng::Vec2 start, const std::vector<eng::Vec2>& stops) {
  if (!hand || stops.empty()) return;
  restart();
  std::vector<eng::FiniteActionPtr> steps{eng::rotateTo(0.0f, 0.0f), eng::place(start),
                                          eng::delayTime(0.5f)};
  steps.push_back(eng::spawn({eng::jumpTo(kJumpSeconds, stops.front(), kJumpHeight, 1),
                              eng::rotateTo(kJumpSeconds, kJumpTurn)}));
  // The jump has already reached stops[0], so strokes begin at index 1; with one stop there are
  // none.
  for (size_t i = 1; i < stops.size(); ++i) steps.push_back(eng::moveTo(kStrokeSeconds, stops[i]));
  steps.push_back(eng::place(start));
  hand->runAction(eng::repeatForever(eng::sequence(std::move(steps))));
}

void HintHand::showSweep(eng::Vec2 p, eng::Vec2 q) {
  if (!hand) return;
  restart();
  hand->runAction(
      eng::repeatForever(eng::seq(eng::rotateTo(0.0f, 0.0f), eng::place(p),
                                  eng::moveTo(kStrokeSeconds, q), eng::moveTo(kStrokeSeconds, p))));
}

void HintHand::hide() {
  if (hand) hand->setVisible(false);
}

}  // namespace wedding
