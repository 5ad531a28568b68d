// The parts a tool scene builds from its data tables, and the completions every erasing scene
// shares.
#include <string>

#include "activity/tool_activity.h"
#include "core/helpers.h"
#include "core/tools/frame_ticker.h"
#include "engine/action.h"

namespace wedding {

// The rows give rest positions in design coordinates; each is lowered here by the same gapY that
// addPanel takes off, so callers must not subtract it themselves.
void ToolActivity::createKit(std::vector<ToolRow> rows, HandToolsSetup setup) {
  for (ToolRow& row : rows) row.rest.y -= fit().gapY;
  if (!setup.takeSnapshot) setup.takeSnapshot = [this](int) { takeSnapshot(); };
  kit.create(this, std::move(rows), std::move(setup));
}

void ToolActivity::setSteps(std::vector<ToolStep> table, eng::Vec2 slide, float seconds) {
  setSteps(std::move(table));
  setStepSlide(slide, seconds);
}

// Once the slide has ended, stepNo goes one past the size of the table before finish runs: with 5
// steps it becomes 6.
void ToolActivity::slideOutAndFinish(const std::vector<int>& last, eng::Vec2 at) {
  kit.slide(last, stepSlide, stepSeconds, [this, at] {
    stepNo = static_cast<int>(steps.size()) + 1;
    finish(at);
  });
}

void ToolActivity::returnThenAdvance(int k, TrayState after, float pause) {
  kit.returnTool(k, [this, k, after, pause] {
    kit.setState(k, after);
    advanceAfter(pause);
  });
}

// The tool is released before it is sent back; returnThenAdvance then sets its tray state and
// advances once the return is over.
void ToolActivity::toolDoneThenAdvance(int k, eng::Vec2 at, float coolDown, TrayState after,
                                       float pause) {
  kit.stopEffect();
  praise(at);
  kit.coolDown(coolDown);
  kit.release();
  returnThenAdvance(k, after, pause);
}

// The next tool becomes active only when k has retired, and before then runs; then may be empty.
void ToolActivity::retireTo(int k, int next, std::function<void()> then) {
  kit.retire(k, [this, next, then = std::move(then)] {
    kit.setState(next, TrayState::kActive);
    if (then) then();
  });
}

// The handlers hold targets and rings by reference, so both must outlive the row. Ring i marks
// target i. taken and allTaken are called without a check and must be set; for the last target
// taken runs first.
void ToolActivity::countWith(ToolRow& row, TargetSet& targets, Rings& rings, std::string sound,
                             std::function<void(int)> taken, std::function<void()> allTaken) {
  row.onPickUp = [&targets, &rings](int) { rings.showFor(targets); };
  row.onPutDown = [&rings](int) { rings.hideAll(); };
  row.onMove = [this, &targets, &rings, sound = std::move(sound), taken = std::move(taken),
                allTaken = std::move(allTaken)](int) {
    const int i = targets.takeFirstIn(kit.hitAreaNode()->getBoundingBox());
    if (i < 0) return;  // one per move
    playEffect(sound);
    rings[static_cast<size_t>(i)]->setVisible(false);
    taken(i);
    if (targets.allDone()) allTaken();
  };
}

eng::Sprite* ToolActivity::addPanel(float top) {
  eng::Sprite* panel = createSprite(this, "spa_panel.png", {winSize().width / 2, top - fit().gapY});
  anchorOnBoard(panel, 1.0f);
  return panel;
}

std::vector<eng::Sprite*> ToolActivity::addTrayExtras(const std::vector<TrayExtra>& rows) {
  std::vector<eng::Sprite*> made;
  for (const TrayExtra& row : rows) {
    eng::Sprite* tray = kit.tray(row.tool);
    NodeRow node = row.node;
    // Turns an offset from the tray's middle into tray coordinates: on a 100 by 60 tray, (5, -10)
    // becomes (55, 20).
    if (row.fromCentre) {
      const eng::Size size = tray->getContentSize();
      node.position = node.position + eng::Vec2{size.width / 2, size.height / 2};
    }
    made.push_back(createNode(tray, node));
  }
  return made;
}

std::vector<eng::ParticleSystem*> ToolActivity::addToolEffects(
    const std::vector<ToolEffect>& rows) {
  std::vector<eng::ParticleSystem*> made;
  for (const ToolEffect& row : rows) {
    eng::ParticleSystem* effect = attachEffect(kit.tool(row.tool), row.plist, row.at, row.z);
    effect->setName(row.name);
    if (row.whileHeld) {
      effect->setVisible(false);
      heldEffects.push_back({row.tool, effect});
    }
    made.push_back(effect);
  }
  return made;
}

// The handlers hold set and rings by reference, so both must outlive the row. Spot n uses ring
// firstRing + n: with firstRing 3, spot 2 shows ring 5. The set needs at least one piece, because
// pick-up indexes pieces without asking whether it is empty.
void ToolActivity::placeWith(ToolRow& row, PlaceSet& set, Rings& rings, size_t firstRing,
                             std::string sound, std::function<void()> allPlaced) {
  auto showRings = [&set, &rings, firstRing](bool free) {
    for (size_t n = 0; n < set.spots.size(); ++n)
      rings[firstRing + n]->setVisible(free && !set.spotFilled[n]);
  };
  row.onPickUp = [this, &set, showRings](int) {
    size_t p = 0;  // the first piece under the finger, else the first
    while (p + 1 < set.pieces.size() && !isTouching(set.pieces[p], kit.prevPoint, this)) ++p;
    // The search above stops at the last piece without testing it, so that piece is tested here.
    if (!isTouching(set.pieces[p], kit.prevPoint, this)) p = 0;
    // A used piece gives way to the first unused one: with 0 and 1 used and 1 touched, p goes to
    // 0, 1, then stops at 2.
    for (size_t n = 0; set.pieceUsed[p] && n < set.pieces.size(); ++n) p = n;
    set.inHand = p;
    set.pieces[p]->setVisible(false);
    showRings(true);
  };
  row.onPutDown = [&set, showRings](int) {
    set.pieces[set.inHand]->setVisible(true);
    showRings(false);
  };
  row.onMove = [this, &set, showRings, sound = std::move(sound),
                allPlaced = std::move(allPlaced)](int k) {
    const eng::Vec2 at = kit.hitAreaNode()->getPosition();
    size_t n = 0;
    while (n < set.spots.size() &&
           (set.spotFilled[n] || !set.spots[n]->getBoundingBox().containsPoint(at)))
      ++n;
    if (n == set.spots.size()) return;
    showRings(false);
    playEffect(sound);
    kit.tool(k)->setPosition(kParked);
    set.spotFilled[n] = set.pieceUsed[set.inHand] = true;
    set.spots[n]->setVisible(true);
    kit.release();  // the piece stays on its spot and gone from the tray
    if (set.allPlaced()) allPlaced();
  };
}

// Progress lives in look, held by reference, so it must outlive the row. The tool's own position
// decides a rub here, not the kit's hit area.
void ToolActivity::buildUpWith(ToolRow& row, BuildUp& look, MoveSound sound,
                               std::function<void()> done) {
  row.onMove = [this, &look, sound = std::move(sound), done = std::move(done)](int k) {
    if (!look.shownOn()->getBoundingBox().containsPoint(kit.tool(k)->getPosition())) return;
    const BuildUpStep step = look.rub();
    if (step == BuildUpStep::kGrew) kit.rubSound(sound);
    if (step == BuildUpStep::kCompleted) done();
  };
}

// There is one heldFill per scene, so a second call replaces the first. The handlers use heldBar
// and heldTicker, so addHeldFillBar must run before the tool is picked up. Putting it down stops
// the ticks but keeps the level.
void ToolActivity::fillWhileHeld(ToolRow& row, HeldFill fill) {
  heldFill = std::move(fill);
  row.onPickUp = [this](int) {
    heldBar.back->setVisible(true);
    heldTicker->start();
  };
  row.onPutDown = [this](int) { heldTicker->stop(); };
}

ToolActivity::ProgressBar ToolActivity::addHeldFillBar(eng::Vec2 at, const char* name) {
  heldBar = addProgressBar(at, name);
  heldTicker = addChild(FrameTicker::create([this] { fillTick(); }));
  heldTicker->setName(std::string(name) + "Ticker");
  return heldBar;
}

// The limit is compared before the step is added: with fullAbove 99 and perTick 2, level 98 grows
// to 100, and only the next tick finds it above 99 and ends the fill.
void ToolActivity::fillTick() {
  if (!heldFill.over.containsPoint(kit.hitAreaNode()->getPosition())) return;  // the bar holds
  if (heldLevel <= heldFill.fullAbove) {
    kit.hideHint();
    heldLevel += heldFill.perTick;
    heldBar.bar->setPercentage(heldLevel);
    if (heldFill.filled) heldFill.filled(heldLevel);
    return;
  }
  kit.stopEffect();
  heldTicker->stop();
  heldLevel = 100;
  heldBar.bar->setPercentage(heldLevel);
  if (heldFill.full) heldFill.full();
}

// The bar hides at once, but the level drops to 0 only after the pause. Without that reset the
// next fill would complete on its first tick.
void ToolActivity::putAwayHeldFill(float pause, std::function<void()> then) {
  heldBar.back->setVisible(false);
  runAfter(pause, [this, then = std::move(then)] {
    heldLevel = 0;
    heldBar.bar->setPercentage(heldLevel);
    if (then) then();
  });
}

void ToolActivity::showHeldEffects(int tool, bool shown) {
  for (const HeldEffect& held : heldEffects) {
    if (held.tool == tool) held.effect->setVisible(shown);
  }
}

// Allows one burst per 0.4 seconds; the result tells the caller whether this call made one.
bool ToolActivity::bubbleAt(eng::Vec2 at) {
  if (isBubbling) return false;
  isBubbling = true;
  addBurst(this, "soapBubbles.plist", at, 100);
  runAfter(0.4f, [this] { isBubbling = false; });
  return true;
}

void ToolActivity::runAfter(float seconds, std::function<void()> then) {
  runAction(eng::seq(eng::delayTime(seconds), eng::callFunc(std::move(then))));
}

}  // namespace wedding
