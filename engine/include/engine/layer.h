// Scenes and layers. A layer has the window's size, is placed by its lower-left corner and
// scales and rotates about its centre, so a layer scaled by the fit values stays centred.
#pragma once
#include "engine/node.h"

namespace eng {

class Scene : public Node {
 public:
  static std::shared_ptr<Scene> create();
  Scene();
  bool ignoreAnchorForPosition() const override { return true; }
};

class Layer : public Node {
 public:
  static std::shared_ptr<Layer> create();
  Layer();
  // Game layers override init(); the base returns true.
  virtual bool init() { return true; }
  bool ignoreAnchorForPosition() const override { return true; }
};

class LayerColor : public Layer {
 public:
  static std::shared_ptr<LayerColor> create(Color4B color);
  static std::shared_ptr<LayerColor> create(Color4B color, float width, float height);
  void draw(Renderer& renderer, const AffineTransform& world) override;
};

class LayerGradient : public Layer {
 public:
  // Colour runs from `start` to `end` along `direction` (default (0, -1): top to bottom).
  static std::shared_ptr<LayerGradient> create(Color4B start, Color4B end,
                                               Vec2 direction = {0, -1});
  void draw(Renderer& renderer, const AffineTransform& world) override;

 private:
  Color4B start_, end_;
  Vec2 direction_{0, -1};
};

}  // namespace eng
