// Picture capture: draws chosen nodes of the scene into "Wedding.png" (design size, with alpha)
// in the writable folder, then hands the file to the host for sharing 0.3 s later.
#pragma once
#include <functional>
#include <vector>

#include "core/screen_fit.h"
#include "engine/layer.h"
#include "engine/node.h"

namespace wedding {

struct CaptureRequest {
  eng::Node* busyButton = nullptr;  // runs a delay of busySeconds (taps ignored meanwhile)
  float busySeconds = 0;
  eng::Layer* sceneLayer = nullptr;  // drawn at scale 1 during the capture
  ScreenFit fit;                     // the scene layer's scale is set back to the fit's
  std::vector<eng::Node*> drawList;  // drawn in order, each with its children
  std::vector<eng::Node*> hidden;    // invisible while drawing
  std::function<void()> adjust;      // applied before drawing (may be empty)
  std::function<void()> undoAdjust;  // undone right after
};

void capturePicture(const CaptureRequest& request);

}  // namespace wedding
