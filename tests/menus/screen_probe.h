// Small read-only helpers for screen tests: find the running screen's layer, find where one of
// its nodes is on the window, count sounds.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/node.h"
#include "host/recording_channel.h"

namespace wedding {

namespace probe {

// The running scene's layer of type T, or nullptr.
template <class T>
T* RunningLayer() {
  eng::Scene* scene = eng::director().getRunningScene();
  if (!scene) return nullptr;
  for (const auto& child : scene->getChildren())
    if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
  return nullptr;
}

// Centre of a node's bounding box in world (design) coordinates.
inline eng::Vec2 WorldCentre(const eng::Node* node) {
  const eng::Rect box = node->getBoundingBox();
  const eng::Vec2 centre{box.getMidX(), box.getMidY()};
  const eng::Node* parent = node->getParent();
  return parent ? parent->convertToWorldSpace(centre) : centre;
}

inline int Count(const std::vector<std::string>& items, const std::string& name) {
  return static_cast<int>(std::count(items.begin(), items.end(), name));
}

inline int CountTagged(const eng::Node* parent, int tag) {
  int n = 0;
  for (const auto& child : parent->getChildren()) n += child->getTag() == tag;
  return n;
}

// The last call of `method` that reached the host (empty when there was none).
inline HostCall LastCall(const RecordingChannel& host, const std::string& method) {
  const std::vector<HostCall> calls = host.calls();
  for (auto it = calls.rbegin(); it != calls.rend(); ++it)
    if (it->method == method) return *it;
  return {};
}

}  // namespace probe

}  // namespace wedding
