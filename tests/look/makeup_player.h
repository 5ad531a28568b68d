// Playing the makeup scene the way a player does: taps at the window positions of its buttons,
// the clock stepped frame by frame.
#pragma once
#include <algorithm>
#include <string>

#include "core/globals.h"
#include "engine/director.h"
#include "look/makeup.h"
#include "support/node_by_name.h"
#include "tests/menus/screen_probe.h"
#include "tests/support/game_fixture.h"

namespace wedding {

class MakeupTest : public GameFixture {
 protected:
  // A launched game showing the makeup scene, its opening sweep over.
  void openMakeup(int width = 640, int height = 1136) {
    launch(width, height);
    showScene(kMakeup);
    driver().wait(1.5);
  }
  Makeup* makeup() const { return probe::RunningLayer<Makeup>(); }

  void tapNode(const eng::Node* node) { tapDesign(probe::WorldCentre(node)); }
  // Drags the category panel (or the item strip) sideways until `button` is well inside the
  // window, then taps it.
  void tapInStrip(ItemStrip* strip, eng::ui::Button* button) {
    for (int tries = 0; tries < 8; ++tries) {
      const eng::Vec2 at = probe::WorldCentre(button);
      if (at.x > 80 && at.x < 560) break;
      const float shift = std::clamp(320 - at.x, -300.0f, 300.0f);
      const float y = probe::WorldCentre(strip).y;
      dragDesign({320 - shift / 2, y}, {320 + shift / 2, y}, 0.3);
      driver().wait(0.5);
    }
    tapNode(button);
  }
  void openCategory(int category) {
    tapInStrip(NodeNamed<ItemStrip>(makeup(), "categories"),
               NodeNamed<ItemStrip>(makeup(), "categories")->item(category));
    driver().wait(0.6);
  }
  void tapItem(int item) {
    tapInStrip(makeup()->itemStrip(), makeup()->itemStrip()->item(item));
    driver().wait(0.45);  // the press pulse is over
  }
  void closeCategory() {
    tapNode(NodeNamed<eng::ui::Button>(makeup(), "close"));
    driver().wait(0.6);
  }
  // Chooses `item` in `category`, from the panel, and goes back to the panel.
  void choose(int category, int item) {
    openCategory(category);
    tapItem(item);
    closeCategory();
  }
  int played(const std::string& effect) const { return probe::Count(effects(), effect); }
  int sparkles() const {  // PlaySparcle picks one of eight
    int n = 0;
    for (int k = 1; k <= 8; ++k) n += played("CommonSparcle" + std::to_string(k) + ".mp3");
    return n;
  }
};

}  // namespace wedding
