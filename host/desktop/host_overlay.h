// Building blocks of the desktop host's in-game windows: they live on the director's
// notification node, above whatever scene runs, and outlive scene changes.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/label.h"
#include "engine/layer.h"

namespace wedding {

namespace desktop_host {

// Colours of the host's windows (the game's rose and a soft cream).
inline constexpr eng::Color4B kRose{214, 64, 120, 255};
inline constexpr eng::Color4B kCream{255, 246, 240, 255};
inline constexpr eng::Color4B kInk{70, 40, 60, 255};
inline constexpr eng::Color4B kGrey{150, 140, 150, 255};

// The node above every scene that holds the dialogs, cards and toasts.
eng::Node* overlayRoot();

// A full-window modal: dims everything under it and takes every touch and the back key until
// it is closed. Its content lives in `panel()`, a layer in design units scaled by the fit
// values so that it keeps its proportions on any screen.
class Modal : public eng::Layer {
 public:
  static std::shared_ptr<Modal> create(eng::Color4B dim);
  Modal();
  ~Modal() override;
  eng::Layer* panel() const { return panelLayer; }

  eng::Node* addBox(eng::Rect rect, eng::Color4B colour);
  eng::Label* addText(const std::string& text, float size, eng::Vec2 centre, eng::Color4B colour,
                      float wrapWidth = 0, bool bold = false);
  // A drawn button: a box with a centred caption; `onTap` runs on the main thread after the
  // release inside it.
  eng::Node* addButton(const std::string& caption, eng::Rect rect, eng::Color4B colour,
                       std::function<void()> onTap);
  std::function<void()> onBack;  // the back key (nothing when empty)

  // Shows it above every scene.
  void open();
  // Takes it away at the start of the next frame, then runs `after` (if any).
  void close(std::function<void()> after = nullptr);
  bool isClosing() const { return closing; }

 private:
  struct ButtonEntry {
    eng::Node* node;
    std::function<void()> onTap;
  };
  eng::Layer* panelLayer = nullptr;
  std::vector<ButtonEntry> buttons;
  eng::TouchListenerPtr touchListener;
  eng::KeyListenerPtr keys;
  int pressed = -1;
  bool closing = false;
  void listen();
  int buttonAt(eng::Vec2 world) const;
};

// A short note at the bottom of the window that fades away by itself.
void showToast(const std::string& text, float seconds = 3.0f);

// Open windows of the desktop host (tests look at them by name).
std::vector<eng::Node*> openWindows();

}  // namespace desktop_host

}  // namespace wedding
