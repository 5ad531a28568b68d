/*
 * Creates a scene whose layer runs three independent action chains. The label cycles its dots and
 * the gradient hides the banner every 0.05 s, both without end, while the layer's own sequence
 * runs once. That sequence ends the hiding, swaps the ads and finally changes to the stored
 * destination.
 */
#include "host/loading.h"

#include "core/helpers.h"
#include "core/scene_flow.h"
#include "engine/action.h"
#include "engine/label.h"
#include "host/host_bridge.h"

namespace wedding {

namespace {

eng::Label* addLoadingLabel(eng::Node* parent, eng::Size win) {
  auto label = eng::Label::createWithTTF("Loading ads.", "arial.ttf", 50, {}, eng::TextHAlign::Left,
                                         eng::TextVAlign::Top);
  eng::Label* raw = parent->addChild(std::move(label));
  raw->setPosition(win.width / 2 - 150, win.height / 2 - 100);
  // With the anchor on the left edge the text grows to the right, so its start stays put as dots
  // come and go.
  raw->setAnchorPoint({0, 0.5f});
  raw->setBold(true);
  return raw;
}

// The dots cycle with a period of 0.9 s.
void cycleDots(eng::Label* label) {
  // Only the pointer `s` is captured, so pass string literals, which outlive the endlessly
  // repeating action.
  auto text = [label](const char* s) { return eng::callFunc([label, s] { label->setString(s); }); };
  label->runAction(eng::repeatForever(eng::seq(eng::delayTime(0.3f), text("Loading ads.."),
                                               eng::delayTime(0.3f), text("Loading ads..."),
                                               eng::delayTime(0.3f), text("Loading ads."))));
}

}  // namespace

std::shared_ptr<eng::Scene> Loading::createScene(int destination, const SceneContext& context) {
  auto scene = eng::Scene::create();
  scene->setName("Loading");
  auto layer = std::make_shared<Loading>();
  layer->setName("Loading");
  layer->destination = destination;
  // If initialisation fails the scene is returned without the layer.
  if (layer->initWith(context)) scene->addChild(layer);
  return scene;
}

void Loading::setup() {
  eng::Size win = winSize();
  auto gradient = eng::LayerGradient::create({249, 89, 143, 255}, {133, 174, 230, 255}, {0, 1});
  eng::LayerGradient* background = addChild(std::move(gradient));
  background->setScale(2.0f);

  createSprite(this, "MainTitle.png", {win.width / 2, win.height / 2 + 200});
  cycleDots(addLoadingLabel(this, win));

  // Keeps the banner down while this scene shows, even if the host brings it back.
  background->runAction(eng::repeatForever(
      eng::seq(eng::delayTime(0.05f), eng::callFunc([] { HostBridge::hideBannerAd(); }))));
  HostBridge::showRectAd();
  HostBridge::hideBannerAd();

  // The hiding must stop before showBannerAd, or its next tick would take the banner down again.
  // It runs on the background, so stopping it leaves this sequence going to its second step, 1 s
  // later.
  runAction(eng::seq(eng::delayTime(2.0f), eng::callFunc([background] {
                       background->stopAllActions();
                       HostBridge::hideRectAd();
                       HostBridge::showBannerAd();
                       HostBridge::showFullScreenAd();
                     }),
                     eng::delayTime(1.0f), eng::callFunc([this] { changeView(destination); })));
}

}  // namespace wedding
