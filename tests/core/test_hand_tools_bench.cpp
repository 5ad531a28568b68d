/*
 * Builds a scene with four tool rows whose callbacks append a line to `calls`, and lets a fixture
 * drive it by touch. SetUp() registers and shows the scene; setup() stores the instance in `last`,
 * through which the fixture reaches the layer and its kit. A point goes from layer to world to
 * window coordinates and through the driver, and the layer's touch handlers pass it to the kit. A
 * test that wants other rows must set adjustRows before SetUp() runs, because setup() hands the
 * rows over for good.
 */
#include "tests/core/test_hand_tools_bench.h"

#include <algorithm>

namespace wedding {

std::vector<ToolRow> BenchLayer::defaultRows() {
  // Rows are indexed by the BenchTool values, so the size must stay above the highest of them,
  // kTowel = 3.
  std::vector<ToolRow> rows(4);
  rows[kBrush] = {.tray = "Spa_PanelMaskBrush1.png",
                  .tool = "Spa_PanelMaskBrush1.png",
                  .rest = {100, 200},
                  .pickUp = eng::Vec2{0, 70},
                  .moving = {0, 60},
                  .hitArea = eng::Vec2{0, 100},
                  .erase = Stroke{{0, 100}, 1.0f},
                  .coverage = {.finishBelow = 3},
                  .snapshotOnPickUp = true,
                  .trayInHand = TrayInHand::kExtrasOnly,
                  .moveSound = {"Spa_shampoo rub.mp3", 1.0f}};
  rows[kShower] = {.tray = "Spa_PanelShower.png",
                   .tool = "Spa_Shower.png",
                   .rest = {500, 200},
                   .pickUp = eng::Vec2{0, 70},
                   .moving = {-50, 0},
                   .hitArea = eng::Vec2{10, 20},
                   .heldSound = "Spa_shower.mp3"};
  rows[kPlate] = {.tray = "spa_lemonplate.png",
                  .tool = "spa_lemonbig.png",
                  .rest = {300, 200},
                  .trayInHand = TrayInHand::kUnchanged};
  rows[kTowel] = {.tray = "spa_soap.png",
                  .tool = "spa_soap.png",
                  .rest = {300, 400},
                  .pickUp = std::nullopt,
                  .moving = {0, 70}};
  return rows;
}

void BenchLayer::setup() {
  last = this;
  std::vector<ToolRow> rows = defaultRows();
  for (size_t k = 0; k < rows.size(); ++k) {
    // Captured by value, so each callback keeps its own row number; the argument the kit passes is
    // ignored.
    const int n = static_cast<int>(k);
    rows[k].onPickUp = [this, n](int) { calls.push_back("pick " + std::to_string(n)); };
    rows[k].onMove = [this, n](int) { calls.push_back("move " + std::to_string(n)); };
    rows[k].onDone = [this, n](int) { calls.push_back("done " + std::to_string(n)); };
    rows[k].onPutDown = [this, n](int) { calls.push_back("down " + std::to_string(n)); };
  }
  // Runs after the recording callbacks are in place, so a callback set by a test replaces the
  // recording one: with its own onDone for the brush, "done 0" is no longer logged.
  if (adjustRows) adjustRows(rows, this);
  HandToolsSetup tools;
  tools.pickUpSound = "Tap Button New.mp3";
  tools.takeSnapshot = [this](int) { ++snapshots; };
  kit.create(this, std::move(rows), std::move(tools));
  kit.createSnapshot("Spa_dummy.png");
  kit.createHitArea("Spa_dummy.png");
  kit.createStampMark("Spa_dummy.png");
  kit.addTrays();
  kit.addTools(2);
  kit.createHint("HandIndication.png");
  kit.points().fill(kBenchPoints);
  for (int k : {kShower, kTowel}) kit.setState(k, TrayState::kIdle);
}

bool BenchLayer::touchBegan(eng::Vec2 point) {
  kit.touchBegan(point);
  return true;
}

void BenchLayer::touchMoved(eng::Vec2 point) {
  // A false result means the kit did not take the move, which is logged as the layer's own.
  if (!kit.touchMoved(point)) calls.push_back("own move");
}

void BenchLayer::touchEnded(eng::Vec2) {
  kit.touchEnded();
}

void HandToolsTest::SetUp() {
  launch(640, 1136);
  registerScene(2, [](const SceneContext& context) {
    return GameLayer::createSceneOf<BenchLayer>("Bench", context);
  });
  showScene(2);
  ASSERT_EQ(sceneName(), "Bench");
  ASSERT_NE(bench(), nullptr);
}

void HandToolsTest::TearDown() {
  // The hook is static and would otherwise change the rows of the next test too.
  BenchLayer::adjustRows = nullptr;
  GameFixture::TearDown();
}

void HandToolsTest::down(eng::Vec2 p) {
  // Kept in layer coordinates for up(), which takes no point and lifts where the last down or move
  // was.
  lastFinger = p;
  eng::Vec2 w = toWindow(bench()->convertToWorldSpace(p));
  driver().down(w.x, w.y);
}

void HandToolsTest::move(eng::Vec2 p) {
  lastFinger = p;
  eng::Vec2 w = toWindow(bench()->convertToWorldSpace(p));
  driver().move(w.x, w.y);
}

void HandToolsTest::up() {
  eng::Vec2 w = toWindow(bench()->convertToWorldSpace(lastFinger));
  driver().up(w.x, w.y);
}

eng::Vec2 HandToolsTest::trayCentre(int k) const {
  eng::Rect box = kit().tray(k)->getBoundingBox();
  return {box.getMidX(), box.getMidY()};
}

int HandToolsTest::count(const std::string& call) const {
  return static_cast<int>(std::count(bench()->calls.begin(), bench()->calls.end(), call));
}

}  // namespace wedding
