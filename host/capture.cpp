#include "host/capture.h"

#include <utility>

#include "core/helpers.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/render_texture.h"
#include "host/host_bridge.h"

namespace wedding {

namespace {

// Everything between setting the scale to 1 and restoring it happens inside this call, so the
// unscaled layer and the hidden nodes are never seen on screen.
void drawInto(eng::RenderTexture& target, const CaptureRequest& request) {
  if (request.sceneLayer) request.sceneLayer->setScale(1.0f, 1.0f);
  if (request.adjust) request.adjust();
  // Nodes that were already invisible stay so afterwards.
  std::vector<std::pair<eng::Node*, bool>> hidden;
  for (eng::Node* node : request.hidden) {
    if (!node) continue;
    hidden.emplace_back(node, node->isVisible());
    node->setVisible(false);
  }
  target.beginWithClear({0, 0, 0, 0});  // a fresh texture starts transparent
  for (eng::Node* node : request.drawList)
    if (node) target.visit(node);
  target.end();
  for (auto& [node, wasVisible] : hidden) node->setVisible(wasVisible);
  if (request.undoAdjust) request.undoAdjust();
  if (request.sceneLayer) request.sceneLayer->setScale(request.fit.scaleX, request.fit.scaleY);
}

}  // namespace

void capturePicture(const CaptureRequest& request) {
  if (request.busyButton) request.busyButton->runAction(eng::delayTime(request.busySeconds));
  emptyTextureCache();  // room for the capture; pictures on screen stay alive

  eng::Size win = eng::director().getWinSize();
  auto target =
      eng::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height), 1.0f);
  target->setPosition(win.width / 2, win.height / 2);
  drawInto(*target, request);
  // Read at the start of the next frame, when the GPU has drawn it (reading now would wait for
  // that), then encoded and written on a worker; the host is handed the file once complete.
  auto save = std::make_shared<std::shared_ptr<eng::PictureSave>>();
  eng::director().runOnMainThread(
      [target, save] { *save = target->saveToFileLater("Wedding.png", true); });

  // The host reads the file a moment later; the hand-off dies with the scene.
  eng::Node* runner =
      request.sceneLayer ? static_cast<eng::Node*>(request.sceneLayer) : request.busyButton;
  if (!runner) {
    eng::log("CapturePicture: no scene layer to hand \"Wedding.png\" over from");
    return;
  }
  runner->runAction(eng::seq(eng::delayTime(0.3f), eng::callFunc([save] {
                               if (!*save || !(*save)->wait()) {
                                 // The host is never handed a file that is not there (or an
                                 // older one): it is told instead.
                                 eng::log(
                                     "CapturePicture: \"Wedding.png\" could not be saved; "
                                     "nothing is shared");
                                 HostBridge::show("Share", "The picture could not be saved.", "OK");
                                 return;
                               }
                               openShare("Wedding.png");
                             })));
}

}  // namespace wedding
