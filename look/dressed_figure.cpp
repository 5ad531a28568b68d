/*
 * Assembles the dress, a scaled face layer on it and the face stack inside that layer. Because the
 * layer is the dress sprite's child, showDress swaps only the texture and the face stays.
 * figurePoint repeats the same shift, scale and offset as arithmetic, so both must change
 * together.
 */
#include "look/dressed_figure.h"

#include "core/bride_look.h"
#include "core/helpers.h"

namespace wedding {

void DressedFigure::showDress(int number) {
  if (!dress) return;
  dress->setTexture(dressPicture(number));
  dressNo = number;
}

eng::Vec2 figurePoint(eng::Vec2 stackPoint, eng::Size win) {
  // The face layer is window-sized, scales about its centre and is placed by its lower-left
  // corner; its children have been moved left by 1.2 window widths.
  const float x = stackPoint.x - kFaceShiftInWidths * win.width;
  // In a 640 by 960 window, (321, 757.2) shifts to x = -447 and lands near (288.2, 753.9).
  return {
      kFaceLayerPosition.x + win.width / 2 + kFaceLayerScale * (x - win.width / 2),
      kFaceLayerPosition.y + win.height / 2 + kFaceLayerScale * (stackPoint.y - win.height / 2)};
}

eng::Vec2 figurePoint(eng::Vec2 stackPoint) {
  return figurePoint(stackPoint, winSize());
}

DressedFigure buildDressedFigure(eng::Node* sceneLayer, std::span<const int> changing) {
  DressedFigure figure;
  figure.dressNo = brideLook().shown(kDressSlot);
  figure.dress = createSprite(sceneLayer, dressPicture(figure.dressNo), kDressPosition, 0);
  figure.dress->setName("dress");
  figure.faceLayer = figure.dress->addChild(eng::Layer::create());
  figure.faceLayer->setName("face");
  figure.faceLayer->setScale(kFaceLayerScale);
  figure.faceLayer->setPosition(kFaceLayerPosition);
  figure.face = buildFaceStack(figure.faceLayer, kFaceBase, changing);
  // Must follow buildFaceStack, since only children already present are moved.
  const float shift = kFaceShiftInWidths * winSize().width;
  for (const auto& child : figure.faceLayer->getChildren()) {
    child->setPositionX(child->getPosition().x - shift);
  }
  return figure;
}

}  // namespace wedding
