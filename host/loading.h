// The short scene shown between two screens while the host's interstitial comes up: a gradient,
// the title and a "Loading ads." text whose dots cycle, then ChangeView after 3 s of running time.
#pragma once
#include <memory>

#include "core/game_layer.h"

namespace wedding {

class Loading : public GameLayer {
 public:
  static std::shared_ptr<eng::Scene> createScene(int destination, const SceneContext& context);

 protected:
  void setup() override;
  // The scene takes no touches and ignores the back key.
  bool touchBegan(eng::Vec2) override { return false; }
  void keyBack() override {}

 private:
  int destination = 0;  // the scene shown after the interstitial
};

}  // namespace wedding
