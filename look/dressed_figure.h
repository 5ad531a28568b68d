// The bride dressed: the dress sprite carrying a reduced copy of the face stack on a face
// layer, so that the face and its makeup sit on the dress's neckline. Dress-up and the photo
// shoot build it from the look record. The dress is named "dress", its face layer "face".
//
// Use:
//   const int changing[] = {9};
//   DressedFigure bride = buildDressedFigure(sceneLayer, changing);  // dress GD_Use<12 or 1>.png
//   bride.showDress(4);                                    // GD_Use4.png, face unchanged
//   bride.face.show(9, 2);                                 // head jewellery 2 on the face
// For drawing a dress: a point of the stack's frame lands in the dress picture's own
// coordinates (origin lower left, y up) at figurePoint(point); the neck of "MV_Face.png" ends
// at kNeckBase, so a dress draws skin (neck base, shoulders) around figurePoint(kNeckBase) and
// its neckline below it.
#pragma once
#include <span>

#include "engine/layer.h"
#include "engine/math.h"
#include "engine/sprite.h"
#include "look/face_stack.h"

namespace wedding {

inline constexpr eng::Vec2 kDressPosition{289, 530};
inline constexpr eng::Vec2 kFaceLayerPosition{206, 188};
inline constexpr float kFaceLayerScale = 0.31f;
inline constexpr float kFaceShiftInWidths = 1.2f;  // the stack moves left by 1.2 window widths

// Points of "MV_Face.png" in the stack's frame: the face centre, the chin, and where the neck
// ends (it fades out there into the dress's skin).
inline constexpr eng::Vec2 kFaceCentre{321, 757.2f};
inline constexpr eng::Vec2 kChin{321, 502};
inline constexpr eng::Vec2 kNeckBase{321, 400};

struct DressedFigure {
  eng::Sprite* dress = nullptr;
  eng::Layer* faceLayer = nullptr;
  FaceStack face;
  int dressNo = 1;  // the dress shown

  void showDress(int number);  // "GD_Use%d.png"; the face layer stays on the dress
};

// Where a point of the face stack's frame lands in the dress sprite's coordinates, for a
// window `win` design units large.
eng::Vec2 figurePoint(eng::Vec2 stackPoint, eng::Size win);
eng::Vec2 figurePoint(eng::Vec2 stackPoint);  // for the current window

// Adds the dress (z-order 0) with its face layer to `sceneLayer`; of the face, only the makeup
// categories in `changing` can show another item afterwards.
DressedFigure buildDressedFigure(eng::Node* sceneLayer, std::span<const int> changing = {});

}  // namespace wedding
