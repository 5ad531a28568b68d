/*
 * Runs water drops whose look is split in two: the endless loop changes only scale and position,
 * while the tools change only opacity. Revealing, wiping and fading therefore never disturb a
 * drop's timing. addWaterDrops builds the list that the other functions take.
 */
#include "core/tools/water_drops.h"

#include "core/helpers.h"
#include "core/random.h"
#include "engine/action.h"

namespace wedding {

namespace {

void startLoop(eng::Sprite* drop, const DropLoop& loop) {
  // With the default DropLoop the wait is 1.5 to 3.5 s and the swollen scale 0.7 to 0.95.
  float r1 = randomUnit(), r2 = randomUnit(), r3 = randomUnit();
  // The drop shrinks to nothing before it jumps back up, so the return is unseen. The two moves
  // cancel out, which keeps repeats from drifting.
  drop->runAction(eng::repeatForever(
      eng::seq(eng::delayTime(loop.waitBase + loop.waitRange * r1),
               eng::scaleTo(0.3f, loop.scaleBase + loop.scaleRange * r2),
               eng::moveBy(loop.runBase + loop.runRange * r3, {0, -loop.runDistance}),
               eng::scaleTo(0.0f, 0.0f), eng::moveBy(0.0f, {0, loop.runDistance}))));
}

// The first drop in `area` at opacity `from` turns to `to`.
int turnFirstDropIn(const std::vector<eng::Sprite*>& drops, const eng::Rect& area, uint8_t from,
                    uint8_t to) {
  // Opacity must equal `from` exactly, so a drop halfway through a fade matches neither a reveal
  // nor a wipe.
  for (size_t i = 0; i < drops.size(); ++i) {
    if (area.containsPoint(drops[i]->getPosition()) && drops[i]->getOpacity() == from) {
      drops[i]->setOpacity(to);
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace

std::vector<eng::Sprite*> addWaterDrops(eng::Node* parent, const std::vector<eng::Vec2>& points,
                                        const DropLoop& loop, const std::string& file) {
  std::vector<eng::Sprite*> drops;
  drops.reserve(points.size());
  for (eng::Vec2 p : points) drops.push_back(createSprite(parent, file, p));
  for (eng::Sprite* drop : drops) {
    drop->setOpacity(0);
    drop->setScale(0.0f);
    // The drop hangs from its point: anchor at the top edge, raised by half its height.
    drop->setAnchorPoint({0.5f, 1.0f});
    // A 40 high drop at y 200 moves to y 220. The area tests see this raised position, lowered by
    // however far the drop has run.
    drop->setPositionY(drop->getPositionY() + drop->getContentSize().height * 0.5f);
    startLoop(drop, loop);
  }
  return drops;
}

int revealFirstDropIn(const std::vector<eng::Sprite*>& drops, const eng::Rect& area) {
  return turnFirstDropIn(drops, area, 0, 255);
}

int wipeFirstDropIn(const std::vector<eng::Sprite*>& drops, const eng::Rect& area) {
  return turnFirstDropIn(drops, area, 255, 0);
}

void showAllDrops(const std::vector<eng::Sprite*>& drops) {
  // A drop still waiting at scale 0 appears only once it swells.
  for (eng::Sprite* drop : drops) drop->setOpacity(255);
}

void fadeOutAllDrops(const std::vector<eng::Sprite*>& drops, float seconds, float wait) {
  for (eng::Sprite* drop : drops) {
    if (wait > 0) {
      drop->runAction(eng::seq(eng::delayTime(wait), eng::fadeOut(seconds)));
    } else {
      drop->runAction(eng::fadeOut(seconds));
    }
  }
}

}  // namespace wedding
