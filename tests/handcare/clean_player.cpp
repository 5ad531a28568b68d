/*
 * Plays the limb cleaning scene as a finger would, from opening it to the last tool, and judges
 * progress from the running scene itself. Points are given in the view's own coordinates and
 * turned into window points just before they reach the driver. The scene has to be open first,
 * since the gestures look up the running view each time. The play steps build on one another: wait
 * for a tray, press it, sweep until the view lets go of the tool, then lift.
 */
#include "tests/handcare/clean_player.h"

#include "core/globals.h"
#include "core/tools/tool_set.h"
#include "engine/director.h"
#include "support/node_by_name.h"
#include "tests/menus/screen_probe.h"

namespace wedding {

using namespace clean;

void CleanTest::openClean(bool hand, int width, int height, int unlockLevel) {
  launch(width, height);
  eng::director().getStore().setIntegerForKey("UnlockLevel", unlockLevel);
  eng::director().getStore().flush();
  showScene(hand ? kHandClean : kLegClean);
  ASSERT_EQ(sceneName(), "HandCleanView");
  ASSERT_NE(view(), nullptr);
}

LimbCleanView* CleanTest::view() const {
  return probe::RunningLayer<LimbCleanView>();
}

// The point is remembered in view coordinates because up() takes none: the lift lands where the
// last press or move was.
void CleanTest::down(eng::Vec2 p) {
  lastFinger = p;
  const eng::Vec2 w = toWindow(view()->convertToWorldSpace(p));
  driver().down(w.x, w.y);
}

void CleanTest::move(eng::Vec2 p) {
  lastFinger = p;
  const eng::Vec2 w = toWindow(view()->convertToWorldSpace(p));
  driver().move(w.x, w.y);
}

void CleanTest::up() {
  const eng::Vec2 w = toWindow(view()->convertToWorldSpace(lastFinger));
  driver().up(w.x, w.y);
}

void CleanTest::pickTray(int k) {
  const eng::Rect box = view()->tools().tray(k)->getBoundingBox();
  down({box.getMidX(), box.getMidY()});
}

void CleanTest::liftAndSettle() {
  up();
  driver().wait(0.45);
}

// The condition is tested before each frame and once more after the last, so 3.0 seconds means at
// most 180 steps and 181 tests, and a wait of 0 still tests once.
bool CleanTest::waitUntil(const std::function<bool()>& done, double seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    if (done()) return true;
    driver().step();
  }
  return done();
}

bool CleanTest::waitForActive(int k, double seconds) {
  // Pickable and at rest on the panel: a towel tray stays active while it waits off screen.
  return waitUntil(
      [this, k] {
        const eng::Sprite* tray = view()->tools().tray(k);
        return isPickable(tray) && tray->getPosition().distance(view()->tools().rest(k)) < 0.5f;
      },
      seconds);
}

// Read from the scene: the cream is at exactly full scale, so one still growing does not count,
// and the shower cannot be picked yet. The rub is over once the shower tray becomes pickable.
bool CleanTest::rubbing() const {
  return NodeNamed<eng::Sprite>(view(), "cream")->getScale() == 1.0f &&
         !isPickable(view()->tools().tray(kShower));
}

int CleanTest::cleared(const char* name) const {
  int n = 0;
  // Only fully transparent nodes count; one that is half faded is not cleared yet.
  for (const eng::Sprite* node : NodesNamed<eng::Sprite>(view(), name))
    n += node->getOpacity() == 0;
  return n;
}

// A tool works at the finger plus its hit area offset, so the offset is taken off the target: with
// an offset of (0, 70), reaching (100, 300) takes a finger at (100, 230).
eng::Vec2 CleanTest::fingerFor(int k, eng::Vec2 target) {
  switch (k) {
    case kShower:
      return target - kShowerOffsets.hitArea;
    case kTowel:
      return target - kTowelOffsets.hitArea;
    case kMaskBrush:
      return target - kBrushOffsets.hitArea;
    case kNailFile:
      return target - kFileOffsets.hitArea;
    default:
      return target;  // the rub works under the finger
  }
}

const std::vector<eng::Vec2>& CleanTest::laterPoints() const {
  return kLaterPoints.get(view()->limb());
}

int CleanTest::pourFoam() {
  // The bottle rides 70 above the finger; its box has to reach the cream spot.
  move(kCreamSpotPos - kBottleOffsets.moving + eng::Vec2{0, 10});
  // The number of moves sent, as the other gestures report it.
  return 1;
}

// The condition is asked before every move, so the sweep stops as soon as the tool is done. The
// cap counts moves, not passes: with 5 points and a cap of 12 it ends two points into the third
// pass.
int CleanTest::moveOver(const std::function<bool()>& going,
                        const std::function<std::vector<eng::Vec2>()>& targets, int maxMoves) {
  int moves = 0;
  while (going() && moves < maxMoves) {
    for (eng::Vec2 p : targets()) {
      if (!going() || moves >= maxMoves) break;
      move(p);
      ++moves;
    }
  }
  return moves;
}

int CleanTest::rubLimb(int maxMoves) {
  return moveOver([this] { return rubbing(); }, [this] { return laterPoints(); }, maxMoves);
}

int CleanTest::eraseWith(int k, int maxMoves) {
  return moveOver([this, k] { return view()->toolInHand() == k; },
                  [this, k] {
                    std::vector<eng::Vec2> fingers;
                    for (eng::Vec2 p : laterPoints()) fingers.push_back(fingerFor(k, p));
                    return fingers;
                  },
                  maxMoves);
}

int CleanTest::wipeDrops(int maxMoves) {
  return moveOver([this] { return view()->toolInHand() == kTowel; },
                  [this] {
                    std::vector<eng::Vec2> fingers;
                    // Looked up anew on each pass, so the sweep follows the drops the scene holds
                    // at that time.
                    for (const eng::Sprite* drop : NodesNamed<eng::Sprite>(view(), "drop"))
                      fingers.push_back(fingerFor(kTowel, drop->getPosition()));
                    return fingers;
                  },
                  maxMoves);
}

int CleanTest::fileNail(int i, int moves) {
  const eng::Vec2 at =
      fingerFor(kNailFile, NodesNamed<eng::Sprite>(view(), "nailDirt")[i]->getPosition());
  // The finger alternates between 0 and 4 to the right, so successive moves differ in position.
  for (int m = 0; m < moves; ++m) move(at + eng::Vec2{static_cast<float>(m % 2) * 4, 0});
  return moves;
}

void CleanTest::playFoamAndRub() {
  ASSERT_TRUE(waitForActive(kFoamBottle));
  pickTray(kFoamBottle);
  pourFoam();
  ASSERT_EQ(view()->toolInHand(), kNoTool) << "the bottle did not reach the cream";
  up();
  ASSERT_TRUE(waitUntil([this] { return rubbing(); }, 3.0));
  driver().wait(0.3);  // the touch cool-down of the pour
  down(laterPoints()[0]);
  rubLimb();
  ASSERT_FALSE(rubbing()) << "the rub did not complete";
  liftAndSettle();
}

void CleanTest::playErasing(int k) {
  ASSERT_TRUE(waitForActive(k)) << "tray " << k << " never became active";
  pickTray(k);
  ASSERT_EQ(view()->toolInHand(), k);
  eraseWith(k);
  // Checked before the lift: the view must have let go of the tool by itself while the finger was
  // still down.
  ASSERT_EQ(view()->toolInHand(), kNoTool) << "tool " << k << " did not complete";
  liftAndSettle();
}

void CleanTest::playTowel() {
  ASSERT_TRUE(waitForActive(kTowel));
  pickTray(kTowel);
  wipeDrops();
  ASSERT_EQ(view()->toolInHand(), kNoTool) << "the towel did not complete";
  liftAndSettle();
}

void CleanTest::playNailFile() {
  ASSERT_TRUE(waitForActive(kNailFile));
  pickTray(kNailFile);
  // One press serves all the nails; the finger stays down between them, as a lift would come
  // before the file is done.
  for (int i = 0; i < kNailCount; ++i) fileNail(i, 63);
  ASSERT_EQ(view()->toolInHand(), kNoTool) << "the file did not complete";
  liftAndSettle();
}

// The shower and the towel are each used twice, so every step waits for its tray to become active
// again. A failed assertion leaves only its own step, and the later ones still run.
void CleanTest::playToSecondTowel() {
  playFoamAndRub();
  playErasing(kShower);
  playTowel();
  playErasing(kMaskBrush);
  playErasing(kShower);
  playTowel();
}

void CleanTest::playToEnd() {
  playToSecondTowel();
  if (view()->limb() == Limb::kLeg) playNailFile();
  driver().wait(1.0);
}

}  // namespace wedding
