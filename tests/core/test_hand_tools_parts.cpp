// The parts a scene's completions use: hand-over, retirement, the glide onto the tray, the
// trays sliding together (with missing trays), and the pointing hand's loops.
#include <gtest/gtest.h>

#include "core/helpers.h"
#include "core/tools/water_drops.h"
#include "tests/core/test_hand_tools_bench.h"

using namespace wedding;

namespace {

class HandOverTest : public HandToolsTest {
 protected:
  void SetUp() override {
    // The brush's completion hands over to the shower; the shower's retires it.
    BenchLayer::adjustRows = [](std::vector<ToolRow>& rows, BenchLayer* layer) {
      rows[kBrush].onDone = [layer](int k) {
        layer->kit.release();
        layer->kit.handOver(k, kShower, [layer] { layer->calls.push_back("handed over"); });
      };
      rows[kShower].coverage = {.finishBelow = 5};
      rows[kShower].onDone = [layer](int k) {
        layer->kit.retire(k, [layer] { layer->calls.push_back("retired"); });
      };
    };
    HandToolsTest::SetUp();
  }
  void completeBrush() {
    down(trayCentre(kBrush));
    for (int x : {100, 200, 300}) move(brushFingerFor({static_cast<float>(x), 700}));
  }
};

TEST_F(HandOverTest, TheNextTrayTurnsActiveOnlyOnceTheToolIsBack) {
  completeBrush();
  EXPECT_EQ(kit().inHand(), -1);
  EXPECT_EQ(kit().state(kShower), TrayState::kIdle);
  driver().wait(0.25);
  EXPECT_EQ(kit().state(kShower), TrayState::kIdle);
  EXPECT_EQ(count("handed over"), 0);
  driver().wait(0.1);
  EXPECT_EQ(kit().state(kBrush), TrayState::kIdle);
  EXPECT_EQ(kit().state(kShower), TrayState::kActive);
  EXPECT_EQ(kit().tool(kBrush)->getPosition(), kParked);
  EXPECT_EQ(count("handed over"), 1);
  up();  // the hand is empty: lifting puts nothing down
  EXPECT_EQ(count("down 0"), 0);
}

TEST_F(HandOverTest, ARetiredToolWaitsThenGlidesBackWithItsTrayIdle) {
  completeBrush();
  up();
  driver().wait(0.4);
  down(trayCentre(kShower));
  ASSERT_EQ(kit().inHand(), kShower);
  ASSERT_EQ(kit().points().remaining(), 2u);      // the brush left two
  move(eng::Vec2{400, 700} - eng::Vec2{10, 20});  // its hit area on the point at 400
  EXPECT_EQ(kit().inHand(), -1);                  // retired in its own completion
  EXPECT_EQ(kit().state(kShower), TrayState::kIdle);
  EXPECT_FALSE(kit().tray(kShower)->isVisible());
  const eng::Vec2 held = kit().tool(kShower)->getPosition();
  driver().wait(0.25);  // the pause: the tool stays where the finger left it
  EXPECT_EQ(kit().tool(kShower)->getPosition(), held);
  driver().wait(0.1);
  EXPECT_TRUE(kit().tray(kShower)->isVisible());
  EXPECT_EQ(count("retired"), 0);
  driver().wait(0.3);
  EXPECT_EQ(kit().tool(kShower)->getPosition(), kParked);
  EXPECT_EQ(count("retired"), 1);
  EXPECT_EQ(kit().state(kShower), TrayState::kIdle);
}

// A completion sends the tool onto its tray where the tray stands now, also when that is beside
// the rest position (a tray that came back shifted), never off by the rest position as a vector.
TEST_F(HandToolsTest, AToolSentBackGlidesOntoItsTrayWhereverTheTrayStands) {
  const eng::Vec2 rests[] = {kit().rest(kBrush), kit().rest(kBrush) + eng::Vec2{25, 0}};
  for (const eng::Vec2 trayAt : rests) {
    kit().tray(kBrush)->setPosition(trayAt);
    down(trayCentre(kBrush));
    move({400, 800});
    const eng::Vec2 from = kit().tool(kBrush)->getPosition();
    kit().release();
    kit().returnTool(kBrush);
    driver().wait(0.15);  // half of the 0.3 s glide
    const eng::Vec2 half = from + (trayAt - from) * 0.5f;
    EXPECT_NEAR(kit().tool(kBrush)->getPosition().x, half.x, 4) << trayAt.x;
    EXPECT_NEAR(kit().tool(kBrush)->getPosition().y, half.y, 4) << trayAt.x;
    driver().wait(0.2);
    EXPECT_EQ(kit().tool(kBrush)->getPosition(), kParked);
    EXPECT_TRUE(kit().tray(kBrush)->isVisible());
    up();
    kit().setState(kBrush, TrayState::kActive);
    driver().wait(0.4);
  }
}

struct SlideCase {
  const char* name;
  bool first, last;  // which of the two trays are present
};

TEST_F(HandToolsTest, ASlideCallsItsCompletionWhenTheLastPresentTrayArrives) {
  const SlideCase cases[] = {{"both", true, true},
                             {"last missing", true, false},
                             {"first missing", false, true},
                             {"none", false, false}};
  for (const SlideCase& c : cases) {
    auto a = eng::Node::create(), b = eng::Node::create();
    eng::Node* first = c.first ? bench()->addChild(a) : nullptr;
    eng::Node* last = c.last ? bench()->addChild(b) : nullptr;
    int done = 0;
    slideTogether({first, last}, {-100, 0}, 1.0f, [&done] { ++done; });
    if (!first && !last) {
      EXPECT_EQ(done, 1) << c.name;  // nothing to wait for
      continue;
    }
    driver().wait(0.95);
    EXPECT_EQ(done, 0) << c.name;
    driver().wait(0.1);
    EXPECT_EQ(done, 1) << c.name;
    for (eng::Node* n : {first, last}) {
      if (n) {
        EXPECT_FLOAT_EQ(n->getPositionX(), -100) << c.name;
      }
    }
  }
}

TEST_F(HandToolsTest, ChangingTraysSlidesTheNewOnesOnlyAfterTheOldOnes) {
  const float showerX = kit().tray(kShower)->getPositionX();
  std::vector<std::string> order;
  kit().changeTrays(
      {kBrush, kPlate}, {kShower}, {-200, 0}, 0.5f, [&order] { order.push_back("out"); },
      [&order] { order.push_back("in"); });
  driver().wait(0.4);
  EXPECT_FLOAT_EQ(kit().tray(kShower)->getPositionX(), showerX);
  driver().wait(0.2);
  EXPECT_EQ(order, std::vector<std::string>{"out"});
  EXPECT_FLOAT_EQ(kit().tray(kBrush)->getPositionX(), 100 - 200);
  driver().wait(0.5);
  EXPECT_EQ(order, (std::vector<std::string>{"out", "in"}));
  EXPECT_FLOAT_EQ(kit().tray(kShower)->getPositionX(), showerX - 200);
}

TEST_F(HandToolsTest, TheHintJumpsOntoTheBodyThenStrokesAndStartsOver) {
  eng::Sprite* hand = kit().hint().sprite();
  const eng::Vec2 start{200, 150};
  kit().hint().showRub(start, {{250, 700}, {400, 700}});
  driver().step();
  EXPECT_EQ(hand->getPosition(), start);
  driver().step(77);  // with the first frame: the wait of 0.5 s and the jump of 0.8 s
  EXPECT_NEAR(hand->getPositionX(), 250, 1);
  EXPECT_NEAR(hand->getRotation(), 30, 0.5);
  driver().wait(0.2);  // half way along the stroke
  EXPECT_NEAR(hand->getPositionX(), 325, 1);
  driver().wait(0.25);
  EXPECT_EQ(hand->getPosition(), start);  // round again, upright
  EXPECT_FLOAT_EQ(hand->getRotation(), 0);
  kit().hint().showSweep({100, 500}, {300, 500});
  driver().wait(0.2);
  EXPECT_NEAR(hand->getPositionX(), 200, 2);
  kit().hint().hide();
  EXPECT_FALSE(hand->isVisible());
}

TEST_F(HandToolsTest, TheShowerRevealsAndTheTowelWipesOneDropAtATimeInListOrder) {
  const std::vector<eng::Vec2> points{{300, 600}, {310, 600}, {900, 600}};
  std::vector<eng::Sprite*> drops =
      addWaterDrops(bench(), points, DropLoop{}, "spa_waterdrops.png");
  const eng::Rect area{250, 550, 100, 100};  // holds the first two (their anchor is on the point)
  for (eng::Sprite* drop : drops) ASSERT_EQ(drop->getOpacity(), 0);
  EXPECT_EQ(revealFirstDropIn(drops, area), 0);
  EXPECT_EQ(revealFirstDropIn(drops, area), 1);
  EXPECT_EQ(revealFirstDropIn(drops, area), -1);  // the third lies outside
  EXPECT_EQ(drops[2]->getOpacity(), 0);
  EXPECT_EQ(wipeFirstDropIn(drops, area), 0);
  EXPECT_EQ(drops[0]->getOpacity(), 0);
  EXPECT_EQ(drops[1]->getOpacity(), 255);
  EXPECT_EQ(wipeFirstDropIn(drops, area), 1);
  EXPECT_EQ(wipeFirstDropIn(drops, area), -1);
}

}  // namespace
