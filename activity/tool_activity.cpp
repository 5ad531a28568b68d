#include "activity/tool_activity.h"

#include "core/globals.h"
#include "core/scene_flow.h"
#include "overlay/hint_animation.h"

namespace wedding {

void ToolActivity::setup() {
  stepNo = 1;
  if (auto hints = HintAnimation::create()) overlay = addChild(std::move(hints), 1100);
  build();
}

bool ToolActivity::TouchBegan(eng::Vec2 point) {
  kit.touchBegan(point);
  return true;  // the touch is always taken; with no tool its moves do nothing
}

void ToolActivity::TouchMoved(eng::Vec2 point) {
  if (!ownMove(point)) kit.touchMoved(point);
}

void ToolActivity::TouchEnded(eng::Vec2) {
  // An unfinished tool keeps what it achieved for the next pick-up.
  kit.touchEnded();
}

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
  for (const SnapshotLayer& layer : snapshotLayers)
    if (layer.drawnAs && layer.shownAs) layer.node->setTexture(layer.shownAs);
}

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
    const eng::Vec2 parked = kit.rest(out.park) - slide + eng::Vec2{out.parkShift, 0};
    afterOut = [tray, parked] { tray->setPosition(parked); };
  }
  const int next = stepNo + 1;
  const ToolStep& in = steps[at];
  kit.changeTrays(out.trays, in.trays, slide, seconds, afterOut, [this, next, &in] {
    kit.setState(in.first, TrayState::kActive);
    showHint({in.hint.x, in.hint.y - iGapY}, in.hintKind);
    stepNo = next;
  });
}

void ToolActivity::praise(eng::Vec2 at) {
  if (overlay) overlay->Praise(at);
}

void ToolActivity::finish(eng::Vec2 at) {
  if (overlay) {
    overlay->FinishActivity(at);
  } else {
    ApplyCompletionRule(SelectedLevel);  // the level is done even without its overlay
  }
}

}  // namespace wedding
