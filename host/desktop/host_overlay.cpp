/*
 * Hangs the host's dialogs and toasts from the director's notification node instead of a scene. A
 * Modal is created, filled with boxes, texts and buttons in panel coordinates, and then opened,
 * which attaches it and registers its listeners. A tap is matched to a button and runs its
 * callback; close() queues the removal and then runs what should follow. Toasts share the root but
 * have no listeners and remove themselves after a delay.
 */
#include "host/desktop/host_overlay.h"

#include "core/screen_fit.h"
#include "engine/action.h"
#include "engine/director.h"

namespace wedding {

namespace desktop_host {

namespace {
constexpr const char* kFont = "arial.ttf";
constexpr const char* kRootName = "DesktopHost";

// The host's windows are no scene's: they fit the window as it is when they open.
ScreenFit windowFit() {
  return screenFitOf(eng::director().getFrameSize(), eng::director().getWinSize());
}
}  // namespace

// Finds or makes the single root. The name marks a notification node made here; inside a foreign
// one the tag finds the root again, so repeated calls do not add a second.
eng::Node* overlayRoot() {
  auto& director = eng::director();
  eng::Node* top = director.getNotificationNode();
  if (top && top->getName() == kRootName) return top;
  if (top) {  // someone else owns the notification node: ride inside it
    if (eng::Node* mine = top->getChildByTag(0x0d35)) return mine;
    auto root = eng::Node::create();
    root->setName(kRootName);
    return top->addChild(std::move(root), 1000000, 0x0d35);
  }
  auto root = eng::Node::create();
  root->setName(kRootName);
  // The raw pointer is taken first because root is empty after the move.
  eng::Node* raw = root.get();
  director.setNotificationNode(std::move(root));
  return raw;
}

// Toasts are listed too, as they are children of the same root. The pointers own nothing, so they
// hold only until a window is removed.
std::vector<eng::Node*> openWindows() {
  std::vector<eng::Node*> windows;
  for (const auto& child : overlayRoot()->getChildren()) windows.push_back(child.get());
  return windows;
}

// The dimming layer has the full window size and stays unscaled; only the panel above it gets the
// fit's scale. The listeners are made here but take no input until open() registers them.
std::shared_ptr<Modal> Modal::create(eng::Color4B dim) {
  auto modal = std::make_shared<Modal>();
  eng::Size win = eng::director().getWinSize();
  modal->addChild(eng::LayerColor::create(dim, win.width, win.height));
  auto panel = eng::Layer::create();
  modal->panelLayer = modal->addChild(std::move(panel), 1);
  const ScreenFit fit = windowFit();
  modal->panelLayer->setScale(fit.scaleX, fit.scaleY);
  modal->listen();
  return modal;
}

Modal::Modal() = default;
Modal::~Modal() = default;

eng::Node* Modal::addBox(eng::Rect rect, eng::Color4B colour) {
  auto box = eng::LayerColor::create(colour, rect.size.width, rect.size.height);
  box->setPosition(rect.origin);
  return panelLayer->addChild(std::move(box));
}

eng::Label* Modal::addText(const std::string& text, float size, eng::Vec2 centre,
                           eng::Color4B colour, float wrapWidth, bool bold) {
  auto label = eng::Label::createWithTTF(text, kFont, size, {wrapWidth, 0}, eng::TextHAlign::Center,
                                         eng::TextVAlign::Center);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(centre);
  label->setTextColor(colour);
  label->setBold(bold);
  // The higher order keeps a text over the boxes whichever was added first.
  return panelLayer->addChild(std::move(label), 2);
}

eng::Node* Modal::addButton(const std::string& caption, eng::Rect rect, eng::Color4B colour,
                            std::function<void()> onTap) {
  eng::Node* box = addBox(rect, colour);
  addText(caption, 30, {rect.getMidX(), rect.getMidY()}, {255, 255, 255, 255}, 0, true);
  // A button's index in this list is what buttonAt returns and a press remembers.
  buttons.push_back({box, std::move(onTap)});
  return box;
}

// Button boxes are in the panel's space, so the touch is converted to undo the panel's scale.
// Where buttons overlap the first one added wins; -1 means none.
int Modal::buttonAt(eng::Vec2 world) const {
  eng::Vec2 local = panelLayer->convertToNodeSpace(world);
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].node->getBoundingBox().containsPoint(local)) return static_cast<int>(i);
  return -1;
}

// Every touch is taken and kept from the scene; a button fires when released inside it.
void Modal::listen() {
  touchListener = eng::TouchListener::create();
  touchListener->setSwallowTouches(true);
  touchListener->onTouchBegan = [this](eng::Touch* t) {
    // A press outside the buttons, or while closing, is remembered as -1.
    pressed = closing ? -1 : buttonAt(t->getLocation());
    return true;
  };
  touchListener->onTouchEnded = [this](eng::Touch* t) {
    int hit = buttonAt(t->getLocation());
    // The test for hit < 0 is needed: a press and release both outside give -1 twice and would
    // otherwise count as a match.
    if (closing || hit < 0 || hit != pressed) return;
    // The copy keeps the callback alive while it runs, whatever it does to the window.
    auto onTap = buttons[hit].onTap;
    if (onTap) onTap();
  };
  keys = eng::KeyListener::create();
  keys->setSwallowKeys(true);
  keys->onKeyReleased = [this](eng::KeyCode key) {
    if (key == eng::KeyCode::Back && !closing && onBack) onBack();
  };
}

// The modal must already be held by a shared pointer. From here the tree holds it too, so the
// caller may drop its own.
void Modal::open() {
  overlayRoot()->addChild(std::static_pointer_cast<Modal>(shared_from_this()));
  auto& dispatcher = eng::director().getEventDispatcher();
  dispatcher.addListenerWithSceneGraphPriority(touchListener, this);
  dispatcher.addListenerWithSceneGraphPriority(keys, this);
}

// The window is taken down outside the input dispatch that asked for it.
void Modal::close(std::function<void()> after) {
  // Only the first close counts. A tap and a Back before the removal yield one answer, and the
  // later callback is dropped.
  if (closing) return;
  closing = true;
  // Holds the window until the queued step has run, since removal from the parent gives up the
  // tree's reference.
  auto self = std::static_pointer_cast<Modal>(shared_from_this());
  eng::director().runOnMainThread([self, after = std::move(after)] {
    self->removeFromParent();
    if (after) after();
  });
}

void showToast(const std::string& text, float seconds) {
  eng::Size win = eng::director().getWinSize();
  auto toast = eng::Layer::create();
  toast->setName("DesktopToast");
  const ScreenFit fit = windowFit();
  toast->setScale(fit.scaleX, fit.scaleY);
  auto box = eng::LayerColor::create({40, 20, 35, 220}, 600, 110);
  // The box spans y 60 to 170, which puts the label's centre at 115. Toasts shown together lie on
  // the same spot.
  box->setPosition(win.width / 2 - 300, 60);
  toast->addChild(std::move(box));
  auto label = eng::Label::createWithTTF(text, kFont, 22, {560, 0}, eng::TextHAlign::Center,
                                         eng::TextVAlign::Center);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(win.width / 2, 115);
  toast->addChild(std::move(label));
  eng::Node* raw = overlayRoot()->addChild(std::move(toast));
  raw->runAction(eng::seq(eng::delayTime(seconds), eng::removeSelf()));
}

}  // namespace desktop_host

}  // namespace wedding
