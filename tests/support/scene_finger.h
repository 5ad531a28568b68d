// A finger on one scene's layer: touches at points of the layer's own design coordinates, sent
// through the engine's input path at window pixels, and the clock stepped until something holds.
// Scene players (the spa's, the mehndi's) build on it and add their scene's gestures.
#pragma once
#include <functional>

#include "engine/director.h"
#include "engine/node.h"
#include "support/game_fixture.h"

namespace wedding {

template <class View>
class SceneFinger : public GameFixture {
 protected:
  // The running scene's layer of type View, or nullptr.
  View* view() const {
    eng::Scene* scene = eng::director().getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren()) {
      if (auto* layer = dynamic_cast<View*>(child.get())) return layer;
    }
    return nullptr;
  }
  eng::Vec2 toWindowPixels(eng::Vec2 layerPoint) const {
    return toWindow(view()->convertToWorldSpace(layerPoint));
  }
  // Where a node of the scene (at any depth) sits in the layer's coordinates.
  eng::Vec2 layerPointOf(const eng::Node* node) const {
    return view()->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
  }

  void down(eng::Vec2 layerPoint) {
    lastFinger = layerPoint;
    eng::Vec2 w = toWindowPixels(layerPoint);
    driver().down(w.x, w.y);
  }
  void move(eng::Vec2 layerPoint) {
    lastFinger = layerPoint;
    eng::Vec2 w = toWindowPixels(layerPoint);
    driver().move(w.x, w.y);
  }
  void up() {
    eng::Vec2 w = toWindowPixels(lastFinger);
    driver().up(w.x, w.y);
  }
  // Down, a frame, up, a frame. The window point is kept: the tap may end the scene it began on.
  void tap(eng::Vec2 layerPoint) {
    lastFinger = layerPoint;
    eng::Vec2 w = toWindowPixels(layerPoint);
    driver().down(w.x, w.y);
    driver().step();
    driver().up(w.x, w.y);
    driver().step();
  }

  // Steps the clock until `done` holds; false after `seconds` without it.
  bool waitUntil(const std::function<bool()>& done, double seconds = 10.0) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      driver().step();
    }
    return done();
  }

  eng::Vec2 lastFinger;
};

}  // namespace wedding
