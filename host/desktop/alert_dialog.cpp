// The native alert of the desktop host: a dimmed screen, a panel with the title and message,
// and the buttons in the order the host receives them.
#include <memory>

#include "host/desktop/host_overlay.h"
#include "host/desktop/host_windows.h"

namespace wedding {

namespace desktop_host {

namespace {

constexpr float kPanelWidth = 540, kPanelHeight = 400;
constexpr float kButtonHeight = 76, kMargin = 30;

// The slot must be 0, 1 or 2, which the loop in captionsOf guarantees.
int codeForCaptionSlot(size_t slot) {
  static const int kCodes[] = {kCodeNeutral, kCodePositive, kCodeNegative};
  return kCodes[slot];
}

struct Caption {
  std::string text;
  int code;
};

// The code belongs to the slot, not to the button's place on screen. After a title and message,
// "No", "Yes", "" gives two buttons: "No" with the neutral code and "Yes" with the positive one.
std::vector<Caption> captionsOf(const std::vector<std::string>& hostArgs) {
  std::vector<Caption> captions;
  // The first two arguments are the title and the message; the second test lets a shorter list
  // through with fewer buttons.
  for (size_t slot = 0; slot < 3 && slot + 2 < hostArgs.size(); ++slot)
    if (!hostArgs[slot + 2].empty())
      captions.push_back({hostArgs[slot + 2], codeForCaptionSlot(slot)});
  return captions;
}

void addButtons(Modal& modal, const std::vector<Caption>& captions, eng::Rect panel,
                const std::function<void(int)>& answerAndClose) {
  // Without captions the width below would divide by zero. Such an alert is closed with Back.
  if (captions.empty()) return;
  float n = static_cast<float>(captions.size());
  // n buttons leave n + 1 margins: two get (540 - 90) / 2 = 225 each, three get (540 - 120) / 3 =
  // 140.
  float width = (panel.size.width - kMargin * (n + 1)) / n;
  float y = panel.getMinY() + kMargin;
  for (size_t i = 0; i < captions.size(); ++i) {
    float x = panel.getMinX() + kMargin + static_cast<float>(i) * (width + kMargin);
    eng::Color4B colour = captions[i].code == kCodePositive ? kRose : kGrey;
    int code = captions[i].code;
    modal.addButton(captions[i].text, {x, y, width, kButtonHeight}, colour,
                    [answerAndClose, code] { answerAndClose(code); });
  }
}

}  // namespace

void showAlertDialog(const std::vector<std::string>& hostArgs, std::function<void(int)> answer) {
  auto modal = Modal::create({0, 0, 0, 150});
  modal->setName("DesktopAlert");
  // The modal stores the closures made below, so a shared pointer in them would keep it alive for
  // good.
  std::weak_ptr<Modal> weak = modal;
  auto answerAndClose = [weak, answer](int code) {
    if (auto m = weak.lock())
      m->close([answer, code] {
        if (answer) answer(code);
      });
  };

  eng::Vec2 centre{320, 568};
  eng::Rect panel{centre.x - kPanelWidth / 2, centre.y - kPanelHeight / 2, kPanelWidth,
                  kPanelHeight};
  modal->addBox({panel.origin.x - 4, panel.origin.y - 4, kPanelWidth + 8, kPanelHeight + 8}, kRose);
  modal->addBox(panel, kCream);
  modal->addBox({panel.getMinX(), panel.getMaxY() - 80, kPanelWidth, 80}, kRose);
  std::string title = hostArgs.size() > 0 ? hostArgs[0] : "";
  std::string message = hostArgs.size() > 1 ? hostArgs[1] : "";
  modal->addText(title, 36, {centre.x, panel.getMaxY() - 40}, {255, 255, 255, 255}, 0, true);
  modal->addText(message, 28, {centre.x, centre.y + 30}, kInk, kPanelWidth - 2 * kMargin);
  addButtons(*modal, captionsOf(hostArgs), panel, answerAndClose);
  // Back answers with the negative code even when no button carries it.
  modal->onBack = [answerAndClose] { answerAndClose(kCodeNegative); };
  modal->open();
}

}  // namespace desktop_host

}  // namespace wedding
