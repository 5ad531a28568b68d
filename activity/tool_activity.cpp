/*
 * Plays a scene as a table of steps worked with hand tools. Touches go to the kit unless ownMove()
 * takes the move, and the scene calls advance() when a step's work is done, which changes the
 * trays and moves stepNo on. For erasing steps takeSnapshot() lays a picture of the old look over
 * layers already switched to the new one, and endErasing() clears it away. setSteps() has to come
 * before layOutTrays(), showFirstHint() and advance(), which read the step table.
 */
#include "activity/tool_activity.h"

#include <algorithm>
#include <string>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/scene_flow.h"
#include "engine/action.h"
#include "overlay/activity_overlay.h"

namespace wedding {

void ToolActivity::setup() {
  stepNo = 1;
  if (auto hints = ActivityOverlay::create(context())) overlay = addChild(std::move(hints), 1100);
  build();
}

bool ToolActivity::touchBegan(eng::Vec2 point) {
  if (kit.touchBegan(point)) showHeldEffects(kit.inHand(), true);
  return true;  // the touch is always taken; with no tool its moves do nothing
}

void ToolActivity::touchMoved(eng::Vec2 point) {
  if (!ownMove(point)) kit.touchMoved(point);
}

void ToolActivity::touchEnded(eng::Vec2) {
  // An unfinished tool keeps what it achieved for the next pick-up.
  showHeldEffects(kit.touchEnded(), false);
}

// The order matters: the layers take their `drawnAs` pictures, the capture records them, and only
// then do the reveals change the nodes beneath. Switching a node earlier would put the finished
// look into the snapshot, and erasing would show no change.
void ToolActivity::takeSnapshot() {
  beforeSnapshot();
  const int tool = kit.inHand();
  std::vector<eng::Node*> look;
  for (const SnapshotLayer& layer : snapshotLayers) {
    if (layer.onlyWith != kAnyTool && layer.onlyWith != tool) continue;
    if (layer.drawnAs) layer.node->setTexture(layer.drawnAs);
    look.push_back(layer.node);
  }
  kit.snapshot().capture(look);
  // The real layers beneath switch to the look the erasing will reveal.
  for (const Reveal& r : reveals) {
    if (r.tool != tool) continue;
    if (r.position) r.node->setPosition(*r.position);
    if (r.picture) r.node->setTexture(r.picture);
    r.node->setVisible(r.visible);
  }
  afterSnapshot(tool);
  // This covers every layer, also those `onlyWith` left out of the capture. Coming last, `shownAs`
  // wins over a reveal's picture on the same node.
  for (const SnapshotLayer& layer : snapshotLayers)
    if (layer.drawnAs && layer.shownAs) layer.node->setTexture(layer.shownAs);
}

// Names are looked up once, here, so the sprites must already be on the layer; ones added later
// are not drawn. The picture names are kept as pointers and have to outlive the scene, as string
// literals do.
void ToolActivity::setSnapshotRows(const std::vector<SnapshotRow>& rows) {
  snapshotLayers.clear();
  for (const SnapshotRow& row : rows) {
    for (eng::Sprite* node : sprites(row.name))
      snapshotLayers.push_back({node, row.onlyWith, row.drawnAs, row.shownAs});
  }
}

void ToolActivity::setRevealRows(const std::vector<RevealRow>& rows) {
  reveals.clear();
  for (const RevealRow& row : rows) {
    for (eng::Sprite* node : sprites(row.name))
      reveals.push_back({row.tool, node, row.visible, row.picture, row.position});
  }
}

// A kind outside the rows shows nothing. A sweep starts at its own first stop and ignores `at`;
// with fewer than two stops it is shown as a rub instead.
void ToolActivity::showHintRow(eng::Vec2 at, int kind) {
  if (kind < 0 || static_cast<size_t>(kind) >= hintRows.size()) return;
  const HintRow& row = hintRows[static_cast<size_t>(kind)];
  if (row.sweep && row.stops.size() >= 2) {
    kit.hint().showSweep(row.stops[0], row.stops[1]);
  } else {
    kit.hint().showRub(at, row.stops);
  }
}

void ToolActivity::layOutTrays(eng::Vec2 slide) {
  const std::vector<int>& first = steps.front().trays;
  for (int k = 0; k < static_cast<int>(kit.toolSet().size()); ++k) {
    if (!kit.tray(k)) continue;
    kit.setState(k, TrayState::kIdle);
    // The tray waits one slide back from its rest: with a rest at x 300 and a slide of -1000 it
    // stands at 1300, and the slide brings it to 300.
    if (std::find(first.begin(), first.end(), k) == first.end())
      kit.tray(k)->setPositionX(kit.rest(k).x - slide.x);
  }
  kit.setState(steps.front().first, TrayState::kActive);
}

void ToolActivity::showFirstHint(float delay) {
  kit.hint().sprite()->runAction(
      eng::seq(eng::delayTime(delay), eng::callFunc([this] {
                 const ToolStep& first = steps.front();
                 showHint({first.hint.x, first.hint.y - fit().gapY}, first.hintKind);
               })));
}

// stepNo counts from 1, so steps[at - 1] is the current step and steps[at] the next. With 3 steps,
// a call at step 2 brings in steps[2], and a call at step 3 goes to lastStepDone(). stepNo rises
// only once the new trays have arrived, so a scene calls this once per step and not again during
// the slide.
void ToolActivity::advance(eng::Vec2 slide, float seconds) {
  const size_t at = static_cast<size_t>(stepNo);
  if (stepNo < 1 || at > steps.size()) return;  // the activity is over
  if (at == steps.size()) {
    lastStepDone();
    return;
  }
  const ToolStep& out = steps[at - 1];
  std::function<void()> afterOut;
  if (out.park != kNoTool) {
    eng::Sprite* tray = kit.tray(out.park);
    // With a rest at x 300, a slide of -1000 and a parkShift of 200 the tray is parked at 1500.
    const eng::Vec2 parked = kit.rest(out.park) - slide + eng::Vec2{out.parkShift, 0};
    afterOut = [tray, parked] { tray->setPosition(parked); };
  }
  const int next = stepNo + 1;
  const ToolStep& in = steps[at];
  // `in` refers into `steps`, so the table must not be replaced while the trays slide. showHint()
  // runs before stepNo changes and still sees the old number.
  auto afterIn = [this, next, &in] {
    kit.setState(in.first, TrayState::kActive);
    showHint({in.hint.x, in.hint.y - fit().gapY}, in.hintKind);
    stepNo = next;
  };
  if (!in.together) {
    kit.changeTrays(out.trays, in.trays, slide, seconds, afterOut, afterIn);
    return;
  }
  std::vector<int> both = out.trays;
  both.insert(both.end(), in.trays.begin(), in.trays.end());
  // One slide carries both lists, so both endings run together, parking first. afterOut is empty
  // when nothing parks, and calling an empty std::function would throw.
  kit.slide(both, slide, seconds, [afterOut, afterIn] {
    if (afterOut) afterOut();
    afterIn();
  });
}

void ToolActivity::advanceAfter(float wait, eng::Vec2 slide, float seconds) {
  runAction(eng::seq(eng::delayTime(wait),
                     eng::callFunc([this, slide, seconds] { advance(slide, seconds); })));
}

eng::Sprite* ToolActivity::sprite(std::string_view name) const {
  for (const auto& child : getChildren()) {
    if (child->getName() == name)
      if (auto* s = dynamic_cast<eng::Sprite*>(child.get())) return s;
  }
  return nullptr;
}

std::vector<eng::Sprite*> ToolActivity::sprites(std::string_view name) const {
  std::vector<eng::Sprite*> found;
  for (const auto& child : getChildren()) {
    if (child->getName() == name)
      if (auto* s = dynamic_cast<eng::Sprite*>(child.get())) found.push_back(s);
  }
  return found;
}

std::vector<eng::Sprite*> ToolActivity::addDrops(const std::vector<eng::Vec2>& points,
                                                 const DropLoop& loop) {
  std::vector<eng::Sprite*> drops = addWaterDrops(this, points, loop, "spa_waterdrops.png");
  for (eng::Sprite* drop : drops) drop->setName("drop");
  return drops;
}

eng::ParticleSystem* ToolActivity::attachEffect(eng::Node* node, const char* plist,
                                                eng::Vec2 fraction, int zOrder) {
  if (!node) return nullptr;
  const eng::Size size = node->getContentSize();
  auto effect = eng::ParticleSystem::create(plist);
  effect->setPosition(fraction.x * size.width, fraction.y * size.height);
  return node->addChild(std::move(effect), zOrder);
}

ToolActivity::ProgressBar ToolActivity::addProgressBar(eng::Vec2 at, const char* name) {
  ProgressBar made;
  made.back = createSprite(this, "Spa_progressBarBack.png", at, 100);
  made.back->setName(std::string(name) + "Progress");
  made.back->setVisible(false);
  auto bar = eng::ProgressTimer::create(eng::Sprite::create("Spa_progressBarFront.png"));
  bar->setName(std::string(name) + "Bar");
  bar->setMidpoint({0, 0});
  bar->setBarChangeRate({0, 1});  // fills from the picture's lower edge
  bar->setPercentage(0);
  const eng::Size back = made.back->getContentSize();
  bar->setPosition(back.width / 2, back.height / 2);
  // As a child of the back picture the bar is shown and hidden along with it.
  made.bar = made.back->addChild(std::move(bar));
  return made;
}

void ToolActivity::completeTool(int k, TrayState after, float coolDown,
                                std::function<void()> then) {
  kit.stopEffect();
  if (coolDown > 0) touchMethod(coolDown);
  kit.release();
  kit.setState(k, after);
  kit.returnTool(k, std::move(then));
}

void ToolActivity::praise(eng::Vec2 at) {
  if (overlay) overlay->praise(at);
}

void ToolActivity::finish(eng::Vec2 at) {
  if (overlay) {
    overlay->finishActivity(at);
  } else {
    applyCompletionRule(level());  // the level is done even without its overlay
  }
}

void ToolActivity::finishInMiddle() {
  finish({winSize().width / 2, winSize().height / 2});
}

// The end starts together with the slide and does not wait for the tray to leave.
void ToolActivity::slideOutAndFinish(int k) {
  kit.slide({k}, stepSlide, stepSeconds);
  finishInMiddle();
}

void ToolActivity::endErasing(eng::Vec2 at) {
  kit.stopEffect();
  kit.points().clear();
  kit.snapshot().clear();
  praise(at);
  kit.setSnapshotDue(true);
  showHeldEffects(kit.release(), false);
}

void ToolActivity::wetUnderTool(const std::vector<eng::Sprite*>& drops) {
  revealFirstDropIn(drops, kit.hitAreaNode()->getBoundingBox());
}

ToolActivity::Wipe ToolActivity::wipeUnderTool(const std::vector<eng::Sprite*>& drops,
                                               int leftWet) {
  if (wipeFirstDropIn(drops, kit.hitAreaNode()->getBoundingBox()) < 0) return Wipe::Missed;
  // With 10 drops and a leftWet of 3 the first 7 wipes answer Wiped and the eighth answers Dry.
  // leftWet should be at least 1, since with 0 an eleventh wipe would be needed. The count is
  // shared by all drop lists and returns to 0 only on Dry, so one list is finished before another
  // is begun.
  if (++wipedDrops <= static_cast<int>(drops.size()) - leftWet) return Wipe::Wiped;
  wipedDrops = 0;
  for (eng::Sprite* drop : drops) drop->setOpacity(0);
  return Wipe::Dry;
}

}  // namespace wedding
