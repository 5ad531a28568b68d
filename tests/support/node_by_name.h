// Finds a scene's nodes by the names the scene gives them, depth first in drawing-tree order.
#pragma once
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace wedding {

template <class T = eng::Node>
void NodesNamedInto(const eng::Node* root, std::string_view name, std::vector<T*>& out) {
  for (const auto& child : root->getChildren()) {
    if (child->getName() == name)
      if (T* t = dynamic_cast<T*>(child.get())) out.push_back(t);
    NodesNamedInto(child.get(), name, out);
  }
}

// Every node called `name` under `root`.
template <class T = eng::Node>
std::vector<T*> NodesNamed(const eng::Node* root, std::string_view name) {
  std::vector<T*> out;
  if (root) NodesNamedInto(root, name, out);
  return out;
}

// The first node called `name` under `root`, or nullptr.
template <class T = eng::Node>
T* NodeNamed(const eng::Node* root, std::string_view name) {
  std::vector<T*> all = NodesNamed<T>(root, name);
  return all.empty() ? nullptr : all.front();
}

}  // namespace wedding
