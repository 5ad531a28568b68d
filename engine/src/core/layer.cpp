// Scenes and plain layers: window-sized, placed by their lower-left corner, scaled and
// rotated about their centre.
#include "engine/layer.h"

#include "engine/director.h"

namespace eng {

std::shared_ptr<Scene> Scene::create() {
  return std::make_shared<Scene>();
}

Scene::Scene() {
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(director().getWinSize());
}

std::shared_ptr<Layer> Layer::create() {
  auto layer = std::make_shared<Layer>();
  layer->init();
  return layer;
}

Layer::Layer() {
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(director().getWinSize());
}

}  // namespace eng
