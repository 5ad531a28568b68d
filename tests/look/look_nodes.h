// The look scenes' nodes found by the names the scenes give them: what a test reads of the face,
// the dressed bride, the limbs and the category icons, without handles into the scene.
#pragma once
#include <array>
#include <string>

#include "core/bride_look.h"
#include "core/limb_layout.h"
#include "engine/picture_page.h"
#include "engine/sprite.h"
#include "support/node_by_name.h"

namespace wedding {

struct FaceNodes {
  eng::Node* layer = nullptr;  // "face"
  eng::Sprite* base = nullptr;
  eng::PageSprite* eyeWhite = nullptr;
  std::array<eng::PageSprite*, kMakeupCategories + 1> category{};  // index 1..11
};

// The first face under `root`.
inline FaceNodes FaceOf(const eng::Node* root) {
  FaceNodes face;
  face.layer = NodeNamed(root, "face");
  face.base = NodeNamed<eng::Sprite>(face.layer, "faceBase");
  face.eyeWhite = NodeNamed<eng::PageSprite>(face.layer, "eyeWhite");
  for (int c = 1; c <= kMakeupCategories; ++c)
    face.category[static_cast<size_t>(c)] =
        NodeNamed<eng::PageSprite>(face.layer, "makeup" + std::to_string(c));
  return face;
}

struct FigureNodes {
  eng::Sprite* dress = nullptr;
  eng::Node* faceLayer = nullptr;
  FaceNodes face;
};

inline FigureNodes FigureOf(const eng::Node* scene) {
  FigureNodes figure;
  figure.dress = NodeNamed<eng::Sprite>(scene, "dress");
  figure.face = FaceOf(figure.dress);
  figure.faceLayer = figure.face.layer;
  return figure;
}

// A limb pair: `name` and its mirror image `name` + "Mirror" ("limb", "henna", "piece2").
inline LimbPair PairOf(const eng::Node* scene, const std::string& name) {
  LimbPair pair;
  pair.primary = NodeNamed<eng::Sprite>(scene, name);
  pair.second = NodeNamed<eng::Sprite>(scene, name + "Mirror");
  return pair;
}

inline eng::Sprite* IconOf(const eng::Node* scene, int category) {
  return NodeNamed<eng::Sprite>(scene, "icon" + std::to_string(category));
}

}  // namespace wedding
