// A small tool-based scene for the HandTools tests: four tools declared as rows, driven by real
// touches through the headless driver. It records what the rows' own parts were asked to do.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/game_layer.h"
#include "core/globals.h"
#include "core/scene_flow.h"
#include "core/tools/hand_tools.h"
#include "support/game_fixture.h"

namespace wedding {

enum BenchTool : int { kBrush = 0, kShower = 1, kPlate = 2, kTowel = 3 };

class BenchLayer : public GameLayer {
 public:
  static inline BenchLayer* last = nullptr;
  // Lets a test change the rows before the scene is built.
  static inline std::function<void(std::vector<ToolRow>&, BenchLayer*)> adjustRows;

  HandTools kit;
  std::vector<std::string> calls;  // "pick 0", "move 0", "done 0", "down 0", "own move"
  int snapshots = 0;

  static std::vector<ToolRow> defaultRows();
  void setup() override;
  bool touchBegan(eng::Vec2 point) override;
  void touchMoved(eng::Vec2 point) override;
  void touchEnded(eng::Vec2 point) override;
};

class HandToolsTest : public GameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  BenchLayer* bench() const { return BenchLayer::last; }
  HandTools& kit() const { return BenchLayer::last->kit; }

  void down(eng::Vec2 p);
  void move(eng::Vec2 p);
  void up();
  eng::Vec2 trayCentre(int k) const;
  // The finger that puts the brush's hit area (0, 100) from it on `target`.
  static eng::Vec2 brushFingerFor(eng::Vec2 target) { return target - eng::Vec2{0, 100}; }
  int count(const std::string& call) const;

  eng::Vec2 lastFinger;
};

// Five coverage points in a row, 100 apart, far from the panel.
inline const std::vector<eng::Vec2> kBenchPoints{
    {100, 700}, {200, 700}, {300, 700}, {400, 700}, {500, 700}};

}  // namespace wedding
