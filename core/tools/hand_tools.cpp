/*
 * Runs the cycle of picking up, carrying and putting down a tool for a scene that describes its
 * tools as rows. A touch that begins on a pickable tray puts that row's index in the hand; moves
 * then carry the sprite, erase the snapshot and strike coverage points, and lifting the finger
 * glides the tool home. Scene callbacks run in between and may end the hold themselves. The create
 * call comes first, since the node makers and touch phases read the rows and the layer it stores.
 */
#include "core/tools/hand_tools.h"

#include "core/helpers.h"
#include "engine/action.h"

namespace wedding {

void HandTools::create(GameLayer* owner, std::vector<ToolRow> toolRows, HandToolsSetup options) {
  layer = owner;
  rows = std::move(toolRows);
  setup = std::move(options);
  // Trays, tools, states and rest positions share the row index. A row without a picture keeps a
  // null slot, so later rows do not shift.
  kit.trays.assign(rows.size(), nullptr);
  kit.tools.assign(rows.size(), nullptr);
  kit.states.assign(rows.size(), TrayState::kActive);
  kit.rest.clear();
  for (const ToolRow& r : rows) kit.rest.push_back(r.rest);
}

void HandTools::addTrays(int zOrder) {
  for (size_t k = 0; k < rows.size(); ++k) {
    if (!rows[k].tray.empty())
      kit.trays[k] = createSprite(layer, rows[k].tray, rows[k].rest, zOrder);
  }
}

void HandTools::addTools(int zOrder) {
  for (size_t k = 0; k < rows.size(); ++k) {
    const ToolRow& r = rows[k];
    if (r.tool.empty()) continue;
    kit.tools[k] = createSprite(layer, r.tool, kParked, zOrder);
    if (r.anchor) kit.tools[k]->setAnchorPoint(*r.anchor);
    if (r.rotation != 0) kit.tools[k]->setRotation(r.rotation);
  }
}

// The hit area and the stamp mark are boxes that follow the finger, never seen: hidden, they keep
// their bounding boxes and cost no draw under the scene's background.
void HandTools::createHitArea(const std::string& picture, int zOrder) {
  hitArea = createSprite(layer, picture, kParked, zOrder);
  hitArea->setVisible(false);
}

void HandTools::createStampMark(const std::string& picture, int zOrder) {
  stampMark = createSprite(layer, picture, kParked, zOrder);
  stampMark->setVisible(false);
}

void HandTools::createSnapshot(const std::string& stampPicture, int zOrder) {
  erase.create(layer, layer->fit(), stampPicture, zOrder);
}

// --- touches ---------------------------------------------------------------------------------

bool HandTools::touchBegan(eng::Vec2 point) {
  // Set even when no tray is picked, because a toolless rub through rubAt also starts its stroke
  // from here.
  prevPoint = point;  // a stroke starts where the finger goes down
  if (holding >= 0) return false;
  int k = kit.pickableAt(point);
  if (k < 0) return false;
  pickUp(k, point);
  return true;
}

void HandTools::pickUp(int k, eng::Vec2 point) {
  const ToolRow& r = rows[static_cast<size_t>(k)];
  if (!setup.pickUpSound.empty()) playEffect(setup.pickUpSound);
  if (setup.hideHintOnPickUp) hideHint();
  // The hand is filled before the scene's callbacks run, so takeSnapshot and onPickUp already see
  // this tool as held.
  holding = k;
  lookInHand(k);
  if (eng::Sprite* t = tool(k); t && r.pickUp) t->setPosition(point + *r.pickUp);
  if (!r.heldSound.empty()) effectId = playEffect(r.heldSound, true);
  if (r.snapshotOnPickUp && snapshotDue && setup.takeSnapshot) {
    // Cleared before the call, so later pick-ups draw no further snapshot until
    // setSnapshotDue(true) asks for one.
    snapshotDue = false;
    setup.takeSnapshot(k);
  }
  if (r.onPickUp) r.onPickUp(k);
}

void HandTools::lookInHand(int k) {
  eng::Sprite* t = tray(k);
  // A row that hides its tray must have one, as the node is used unchecked there. With kUnchanged
  // the state stays as it was, along with the opacity.
  switch (rows[static_cast<size_t>(k)].trayInHand) {
    case TrayInHand::kHidden:
      t->setVisible(false);
      setState(k, TrayState::kInHand);
      break;
    case TrayInHand::kExtrasOnly:
      setState(k, TrayState::kInHand);
      break;
    case TrayInHand::kUnchanged:
      break;
  }
}

bool HandTools::touchMoved(eng::Vec2 point) {
  movePoint = point;
  if (holding < 0) return false;
  const int k = holding;
  const ToolRow& r = rows[static_cast<size_t>(k)];
  if (eng::Sprite* t = tool(k)) t->setPosition(point + r.moving);
  if (hitArea && r.hitArea) hitArea->setPosition(point + *r.hitArea);
  rubSound(r.moveSound);
  if (r.onMove) r.onMove(k);
  if (holding != k) return true;  // the scene's own action finished the tool
  // Erasing comes before striking: the stroke moves the stamp mark, and coverage measured by the
  // last stamp reads that mark's box.
  if (r.erase) eraseStroke(*r.erase);
  if (r.coverage.finishBelow > 0 && strike(r.coverage) && r.onDone) r.onDone(k);
  return true;
}

int HandTools::touchEnded() {
  if (holding < 0) return kNoTool;
  stopEffect();
  coolDown(setup.coolDown);
  // The hand is emptied before onPutDown runs, so inHand() already reports kNoTool there; the
  // callback gets the index instead.
  const int k = release();
  const ToolRow& r = rows[static_cast<size_t>(k)];
  if (r.onPutDown) r.onPutDown(k);
  // The tray turns active only when the glide has ended, not when the finger lifts.
  returnTool(k, [this, k] { setState(k, TrayState::kActive); });
  return k;
}

// --- the parts -------------------------------------------------------------------------------

int HandTools::eraseStroke(const Stroke& stroke) {
  // Measured before prevPoint moves on. For a length of 2.5 the stamps fall at m = 0, 1 and 2, so
  // the mark goes to 2 / 2.5 = 0.8 of the segment. Stamps are drawn only for a length above zero,
  // so that division has a nonzero divisor.
  const float d = prevPoint.distance(movePoint);
  const int stamps = erase.eraseAlong(prevPoint, movePoint, stroke.offset, stroke.scale);
  if (stamps > 0) {
    hideHint();
    // The mark rests on the last stamp: m = stamps - 1 along the segment.
    const float last = static_cast<float>(stamps - 1) / d;
    if (stampMark)
      stampMark->setPosition(prevPoint + (movePoint - prevPoint) * last + stroke.offset);
  }
  // The next move's segment starts where this one ended, which keeps the stroke continuous.
  prevPoint = movePoint;
  return stamps;
}

eng::Rect HandTools::coverBox(CoverBy by) const {
  // With an empty hand or a node that was not created, the box is null and an empty rectangle is
  // returned.
  const eng::Sprite* box = by == CoverBy::kToolBox     ? tool(holding)
                           : by == CoverBy::kLastStamp ? stampMark
                                                       : hitArea;
  return box ? box->getBoundingBox() : eng::Rect{};
}

bool HandTools::strike(const Coverage& c) {
  if (!coverage.strikeFirstIn(coverBox(c.by))) return false;
  hideHint();
  // With finishBelow 3, a strike that leaves 3 points returns false and one that leaves 2 returns
  // true. Callers check that finishBelow is above zero first, since a negative value would turn
  // huge in this cast.
  return coverage.remaining() < static_cast<size_t>(c.finishBelow);
}

bool HandTools::rubAt(eng::Vec2 point, eng::Vec2 hitOffset, const Stroke& stroke,
                      const Coverage& c) {
  movePoint = point;
  if (hitArea) hitArea->setPosition(point + hitOffset);
  eraseStroke(stroke);
  return c.finishBelow > 0 && strike(c);
}

void HandTools::rubSound(const MoveSound& sound, eng::Node* lockRunner) {
  // While the lock is on, further moves start no sound, so a continuous rub does not restart it
  // every move.
  if (sound.file.empty() || isRubbing) return;
  isRubbing = true;
  effectId = playEffect(sound.file);
  // The lock opens through an action on this node, so the node must keep running its actions until
  // then; otherwise isRubbing stays true and later rub sounds are skipped.
  eng::Node* runner = lockRunner ? lockRunner : layer;
  runner->runAction(
      eng::seq(eng::delayTime(sound.lockSeconds), eng::callFunc([this] { isRubbing = false; })));
}

void HandTools::stopEffect() {
  // The qualifier is needed because the member of the same name hides the free function that takes
  // an id.
  wedding::stopEffect(effectId);
}

void HandTools::hideHint() {
  if (setup.hideHint) {
    setup.hideHint();
  } else {
    hand.hide();
  }
}

int HandTools::release() {
  const int k = holding;
  holding = kNoTool;
  return k;
}

void HandTools::returnTool(int k, std::function<void()> then) {
  eng::Sprite* back = tray(k);
  // Shared ending for both paths: the tray is shown before the follow-up runs, so a follow-up can
  // change its look afterwards.
  auto arrived = [back, then = std::move(then)] {
    if (back) back->setVisible(true);
    if (then) then();
  };
  eng::Sprite* t = tool(k);
  // Without a tool sprite there is nothing to glide, so the follow-up runs at once, before this
  // call returns.
  if (!t) {
    arrived();
    return;
  }
  // A tray that stands beside its rest position (the mehndi shower's, the face spa's shower in
  // its last step) is still where the tool belongs.
  const eng::Vec2 to = back ? back->getPosition() : rest(k);
  t->runAction(eng::seq(eng::moveTo(setup.glideSeconds, to), eng::place(kParked),
                        eng::callFunc(std::move(arrived))));
}

void HandTools::handOver(int k, int next, std::function<void()> then) {
  // Both tray states change on arrival, so the next tool does not become active while this one is
  // still gliding. A next of -1 activates none.
  returnTool(k, [this, k, next, then = std::move(then)] {
    setState(k, TrayState::kIdle);
    if (next >= 0) setState(next, TrayState::kActive);
    if (then) then();
  });
}

void HandTools::retire(int k, std::function<void()> then) {
  setState(k, TrayState::kIdle);
  coolDown(setup.coolDown);
  // Emptying the hand now makes the coming finger lift return kNoTool, so touchEnded does not
  // glide the same tool back a second time.
  release();
  layer->runAction(
      eng::seq(eng::delayTime(setup.retirePause), eng::callFunc([this, k, then = std::move(then)] {
                 // Shown as the glide starts, ahead of the showing that returnTool does on
                 // arrival.
                 if (eng::Sprite* t = tray(k)) t->setVisible(true);
                 returnTool(k, then);
               })));
}

void HandTools::slide(const std::vector<int>& ks, eng::Vec2 delta, float seconds,
                      std::function<void()> then) {
  std::vector<eng::Node*> nodes;
  for (int k : ks) nodes.push_back(tray(k));
  slideTogether(nodes, delta, seconds, std::move(then));
}

void HandTools::changeTrays(const std::vector<int>& out, const std::vector<int>& in,
                            eng::Vec2 delta, float seconds, std::function<void()> afterOut,
                            std::function<void()> afterIn) {
  slide(out, delta, seconds,
        [this, in, delta, seconds, afterOut = std::move(afterOut), afterIn = std::move(afterIn)] {
          // Runs between the two slides, so the scene can prepare the incoming trays before they
          // move by the same delta.
          if (afterOut) afterOut();
          slide(in, delta, seconds, afterIn);
        });
}

// --- state -----------------------------------------------------------------------------------

TrayState HandTools::state(int k) const {
  // A row without a tray reads as idle whatever its slot holds, and setState leaves that slot
  // alone.
  return tray(k) ? kit.states[static_cast<size_t>(k)] : TrayState::kIdle;
}

void HandTools::setState(int k, TrayState s) {
  eng::Sprite* t = tray(k);
  if (!t) return;
  kit.states[static_cast<size_t>(k)] = s;
  // Only the opacity follows the state; a hidden tray stays hidden until returnTool or retire
  // shows it.
  t->setOpacity(s == TrayState::kActive ? tray::kActive
                : s == TrayState::kIdle ? tray::kIdle
                                        : tray::kInHand);
}

}  // namespace wedding
