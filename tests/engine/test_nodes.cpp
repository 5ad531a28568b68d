// Scene graph: draw order, placement, bounding boxes, space conversions, tree changes.
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "support/case_name.h"
#include "tests/engine/core_fixture.h"

namespace {
using coretest::CoreTest;
using eng::Rect;
using eng::Vec2;

// Records the order in which nodes are drawn.
class Probe : public eng::Node {
 public:
  Probe(std::string name, std::string* out) : name_(std::move(name)), out_(out) {}
  // The renderer and the transform are ignored, so the string shows the order of visits and
  // nothing about placement.
  void draw(eng::Renderer&, const eng::AffineTransform&) override { *out_ += name_; }

 private:
  std::string name_;
  // Not owned: the string must outlive the probes, so the tests declare it before the nodes.
  std::string* out_;
};

struct DrawCase {
  const char* what;
  std::vector<std::pair<char, int>> children;  // name and z-order, in the order added
  // Applied one after another once the children are all in place; an empty list leaves the order
  // of arrival alone.
  std::vector<std::pair<char, int>> reorders;  // setLocalZOrder after adding
  std::string expected;                        // "P" is the parent
};

class DrawOrder : public CoreTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawOrder, FollowsZOrderThenArrival) {
  const DrawCase& c = GetParam();
  std::string drawn;
  auto parent = std::make_shared<Probe>("P", &drawn);
  // kids[i] is the node made from children[i], which is how a reorder finds its node by name. A
  // name used twice in one case would move both nodes.
  std::vector<eng::Node*> kids;
  for (auto [name, z] : c.children)
    kids.push_back(parent->addChild(std::make_shared<Probe>(std::string(1, name), &drawn), z));
  for (auto [name, z] : c.reorders) {
    for (size_t i = 0; i < c.children.size(); ++i)
      if (c.children[i].first == name) kids[i]->setLocalZOrder(z);
  }
  // Visited directly, without a scene or a frame: the parent was never added to a running tree,
  // and drawing order doesn't depend on that.
  parent->visit(eng::director().getRenderer(), eng::AffineTransform::identity());
  EXPECT_EQ(drawn, c.expected) << c.what;
}

// Children with negative z are drawn before the parent, the others after it, and equal z keeps the
// order of arrival. In "mixed", c and e (-1) come first, then P, then a, b and f (0), then d (1):
// "cePabfd". Giving b the z of a and c puts it behind both, "Pacb", while setting the z a node
// already has doesn't move it behind its equals. The generator turns each description into a test
// name, so the descriptions must stay distinct.
INSTANTIATE_TEST_SUITE_P(
    Table, DrawOrder,
    ::testing::Values(
        DrawCase{"equal z: order added", {{'a', 0}, {'b', 0}, {'c', 0}}, {}, "Pabc"},
        DrawCase{"higher z later", {{'a', 2}, {'b', 1}, {'c', 0}}, {}, "Pcba"},
        DrawCase{"negative z before the parent",
                 {{'a', 0}, {'b', -1}, {'c', -2}, {'d', -1}},
                 {},
                 "cbdPa"},
        DrawCase{
            "mixed", {{'a', 0}, {'b', 0}, {'c', -1}, {'d', 1}, {'e', -1}, {'f', 0}}, {}, "cePabfd"},
        DrawCase{"re-ordered node goes after its new equals",
                 {{'a', 1}, {'b', 0}, {'c', 1}},
                 {{'b', 1}},
                 "Pacb"},
        DrawCase{"same z again changes nothing", {{'a', 0}, {'b', 0}}, {{'a', 0}}, "Pab"},
        DrawCase{"moved below the parent", {{'a', 0}, {'b', 0}}, {{'b', -5}}, "bPa"}),
    [](const auto& info) { return std::string(wedding::CaseName(info.param.what)); });

TEST_F(CoreTest, HiddenNodeHidesItsSubtreeButNotItsSiblings) {
  std::string drawn;
  auto root = std::make_shared<Probe>("R", &drawn);
  auto* hidden = root->addChild(std::make_shared<Probe>("h", &drawn));
  hidden->addChild(std::make_shared<Probe>("x", &drawn));
  // With z -1 this child would be drawn even before its parent h, so the hidden flag has to be
  // checked before the negative children are visited, not just before h draws itself.
  hidden->addChild(std::make_shared<Probe>("y", &drawn), -1);
  root->addChild(std::make_shared<Probe>("s", &drawn));
  hidden->setVisible(false);
  root->visit(eng::director().getRenderer(), eng::AffineTransform::identity());
  EXPECT_EQ(drawn, "Rs");
}

struct BoxCase {
  const char* what;
  Vec2 anchor, position, scale;
  float rotation;
  // Lower-left corner, then width and height, in the parent's space.
  Rect expected;
};

class BoundingBox : public CoreTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBox, IsTheContentRectInTheParentsSpace) {
  const BoxCase& c = GetParam();
  auto parent = eng::Node::create();
  parent->setScale(3.0f);  // the parent's own scale never enters its child's box
  auto* node = parent->addChild(eng::Node::create());
  // The same size in each case, wider than high so that a quarter turn shows up as swapped sides.
  node->setContentSize({100, 50});
  node->setAnchorPoint(c.anchor);
  node->setPosition(c.position);
  node->setScale(c.scale.x, c.scale.y);
  node->setRotation(c.rotation);
  const Rect box = node->getBoundingBox();
  // Compared with a tolerance, since the rotated cases go through sine and cosine in floating
  // point.
  EXPECT_NEAR(box.getMinX(), c.expected.getMinX(), 1e-3) << c.what;
  EXPECT_NEAR(box.getMinY(), c.expected.getMinY(), 1e-3) << c.what;
  EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3) << c.what;
  EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3) << c.what;
}

// The box starts at position minus anchor times scaled size: for the centre anchor, 200 - 50 = 150
// and 300 - 25 = 275. With the top-right anchor and scale (2, 0.5) the size is 200 by 25, so it
// starts at (0, 275). A negative scale swaps the edges, but the box still runs from the smaller to
// the larger with a positive size. Turned 90 about its corner, (100, 0) lands on (0, -100) and (0,
// 50) on (50, 0), which gives y from -100 to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, BoundingBox,
    ::testing::Values(
        BoxCase{"centre anchor", {0.5f, 0.5f}, {200, 300}, {1, 1}, 0, {150, 275, 100, 50}},
        BoxCase{"corner anchor, scale 2", {0, 0}, {10, 20}, {2, 2}, 0, {10, 20, 200, 100}},
        BoxCase{
            "mirrored keeps the box", {0.5f, 0.5f}, {200, 300}, {-1, 1}, 0, {150, 275, 100, 50}},
        BoxCase{
            "upside down keeps the box", {0.5f, 0.5f}, {200, 300}, {1, -1}, 0, {150, 275, 100, 50}},
        BoxCase{"quarter turn about the centre",
                {0.5f, 0.5f},
                {200, 300},
                {1, 1},
                90,
                {175, 250, 50, 100}},
        BoxCase{
            "top-right anchor, uneven scale", {1, 1}, {200, 300}, {2, 0.5f}, 0, {0, 275, 200, 25}},
        BoxCase{
            "corner anchor turned 90 clockwise", {0, 0}, {0, 0}, {1, 1}, 90, {0, -100, 50, 100}},
        BoxCase{"scale 0 shrinks to the anchor",
                {0.5f, 0.5f},
                {200, 300},
                {0, 0},
                0,
                {200, 300, 0, 0}}),
    [](const auto& info) { return std::string(wedding::CaseName(info.param.what)); });

TEST_F(CoreTest, RotationIsClockwiseInDegrees) {
  auto node = eng::Node::create();
  node->setRotation(90);
  const Vec2 p = node->getNodeToParentTransform().apply(Vec2{1, 0});
  EXPECT_NEAR(p.x, 0, 1e-5);
  EXPECT_NEAR(p.y, -1, 1e-5);  // +x turns towards -y: clockwise on a y-up screen
}

// Traced for local (1, 0): the leaf's offset makes it (6, 0), the half turn (-6, 0), mid's
// position (4, 10), and the root's scale and position (108, 120). Scaling must come before the
// root's own offset, or 100 would be doubled as well.
TEST_F(CoreTest, SpaceConversionsRoundTripThroughScaledAndTurnedParents) {
  auto root = eng::Node::create();
  root->setPosition(100, 100);
  root->setScale(2.0f);
  auto* mid = root->addChild(eng::Node::create());
  mid->setPosition(10, 10);
  mid->setRotation(180);
  auto* leaf = mid->addChild(eng::Node::create());
  leaf->setPosition(5, 0);
  const struct {
    Vec2 local, world;
  } rows[] = {{{0, 0}, {110, 120}}, {{1, 0}, {108, 120}}, {{0, 1}, {110, 118}}};
  for (const auto& r : rows) {
    const Vec2 w = leaf->convertToWorldSpace(r.local);
    EXPECT_NEAR(w.x, r.world.x, 1e-4);
    EXPECT_NEAR(w.y, r.world.y, 1e-4);
    // Going back must undo the same steps in reverse, so the inverse is checked against the local
    // point and not only against the forward result.
    const Vec2 back = leaf->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, r.local.x, 1e-4);
    EXPECT_NEAR(back.y, r.local.y, 1e-4);
  }
}

// A scale of 0 has no inverse, so there is no true local point to return. What matters is that the
// result lies outside the content rect: a hit test made of these two calls then misses a node that
// has shrunk to nothing.
TEST_F(CoreTest, SquashedNodeContainsNoPoint) {
  auto node = eng::Node::create();
  node->setContentSize({100, 100});
  node->setScale(0);
  const Vec2 p = node->convertToNodeSpace({0, 0});
  EXPECT_FALSE(Rect(0, 0, 100, 100).containsPoint(p));
}

TEST_F(CoreTest, LayerSitsByItsCornerAndScalesAboutItsCentre) {
  auto layer = eng::Layer::create();
  EXPECT_EQ(layer->getContentSize(), eng::Size(640, 1136));
  // The height becomes about 930.6, so centred on 568 the layer runs from about 102.7 to 1033.3.
  layer->setScale(1.0f, 0.8192f);
  Rect box = layer->getBoundingBox();
  EXPECT_NEAR(box.getMinX(), 0, 1e-3);
  EXPECT_NEAR(box.getMidY(), 568, 1e-3);  // still centred in the window
  EXPECT_NEAR(box.size.height, 1136 * 0.8192f, 1e-2);
  // Back to full size first; with a scale other than 1 the box's corner would no longer be the
  // position.
  layer->setScale(1.0f);
  layer->setPosition(100, 50);
  box = layer->getBoundingBox();
  EXPECT_NEAR(box.getMinX(), 100, 1e-3);  // the position is the lower-left corner
  EXPECT_NEAR(box.getMinY(), 50, 1e-3);
  // A child at (0, 0) of a fitted layer sits at the layer's shrunken corner.
  layer->setPosition(0, 0);
  layer->setScale(0.5f);
  auto* child = layer->addChild(eng::Node::create());
  // At half size the layer is 320 by 568, which leaves margins of (640 - 320) / 2 = 160 and (1136
  // - 568) / 2 = 284.
  const Vec2 corner = child->convertToWorldSpace({0, 0});
  EXPECT_NEAR(corner.x, 160, 1e-3);
  EXPECT_NEAR(corner.y, 284, 1e-3);
}

TEST_F(CoreTest, TreeRefusesSecondParentsAndCycles) {
  auto a = eng::Node::create();
  auto b = eng::Node::create();
  auto child = eng::Node::create();
  a->addChild(child);
  // Refused, with a log line instead of a move: the child stays with its first parent, so a caller
  // who wants to move a node must remove it first.
  b->addChild(child);
  EXPECT_EQ(child->getParent(), a.get());
  EXPECT_TRUE(b->getChildren().empty());
  // a has no parent, so the second-parent check can't catch this one; only a look at child's
  // ancestors can. If it were let in, the two nodes would own each other through their child lists
  // and never be freed.
  child->addChild(a);  // a node below itself
  EXPECT_EQ(a->getParent(), nullptr);
  EXPECT_TRUE(child->getChildren().empty());
  EXPECT_TRUE(logged("already has a parent"));
}

TEST_F(CoreTest, TagsNamesAndSceneLookup) {
  eng::Scene* scene = runScene();
  // The arguments after the node are its z-order and its tag.
  auto* layer = scene->addChild(eng::Layer::create(), 0, 7);
  auto* leaf = layer->addChild(eng::Node::create(), 0, 3);
  EXPECT_EQ(scene->getChildByTag(7), layer);
  EXPECT_EQ(scene->getChildByTag(3), nullptr);  // only direct children
  EXPECT_EQ(leaf->getScene(), scene);
  EXPECT_TRUE(leaf->isRunning());
  // The layer held the only lasting reference to the leaf, so the leaf pointer must not be used
  // from here on.
  layer->removeChildByTag(3);
  EXPECT_EQ(layer->getChildByTag(3), nullptr);
  EXPECT_EQ(eng::Node::create()->getScene(), nullptr);
}

TEST_F(CoreTest, RemovingANodeEndsItsActionsAndTimersAndLeavesTheScene) {
  eng::Scene* scene = runScene();
  // Held by the test as well as by the tree, so that the node and its grandchild can still be
  // examined after the removal and added again.
  auto keep = eng::Node::create();
  auto* parent = scene->addChild(eng::Node::create());
  parent->addChild(keep);
  auto* grandchild = keep->addChild(eng::Node::create());
  int fired = 0;
  // Repeats without end, so a count of 0 later can only come from the removal.
  keep->runAction(eng::repeatForever(eng::delayTime(1)));
  grandchild->scheduleOnce([&](float) { ++fired; }, 0.1f, "t");
  grandchild->scheduleUpdate();
  keep->removeFromParent();
  EXPECT_FALSE(keep->isRunning());
  EXPECT_FALSE(grandchild->isRunning());
  EXPECT_EQ(keep->getParent(), nullptr);
  EXPECT_EQ(keep->getNumberOfRunningActions(), 0);
  EXPECT_FALSE(grandchild->isScheduled("t"));
  EXPECT_FALSE(grandchild->isUpdateScheduled());
  parent->addChild(keep);  // back in the tree: nothing comes back with it
  // The 0.1 second timer needs 6 frames, so 20 would be plenty for it to fire if it had survived.
  frames(20);
  EXPECT_EQ(fired, 0);
}

TEST_F(CoreTest, RemoveAllChildrenDetachesEveryChild) {
  eng::Scene* scene = runScene();
  // Keeps the children alive past the removal; without these references the loop below would have
  // nothing left to examine.
  std::vector<std::shared_ptr<eng::Node>> held;
  for (int i = 0; i < 3; ++i) {
    held.push_back(eng::Node::create());
    scene->addChild(held.back());
  }
  scene->removeAllChildren();
  EXPECT_TRUE(scene->getChildren().empty());
  for (auto& n : held) {
    EXPECT_EQ(n->getParent(), nullptr);
    EXPECT_FALSE(n->isRunning());
  }
}

TEST_F(CoreTest, NodeAddedToARunningTreeEntersIt) {
  eng::Scene* scene = runScene();
  auto branch = eng::Node::create();
  // The branch is put together before it joins the scene, so entering has to work its way down to
  // nodes that were added earlier.
  auto* leaf = branch->addChild(eng::Node::create());
  EXPECT_FALSE(leaf->isRunning());
  scene->addChild(branch);
  EXPECT_TRUE(leaf->isRunning());
}

}  // namespace
