// Plays dress-up and the photo shoot the way a player does: taps at window pixels and the clock,
// with the scene only read to find where to put the finger.
#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "look/girl_dressup.h"
#include "look/photo_shoot_view.h"
#include "tests/look/makeup_player.h"

namespace wedding {

// The two window shapes every scene is played on: the design frame and a tall phone.
struct WindowSize {
  int width, height;
};
inline auto BothWindows() {
  return ::testing::Values(WindowSize{640, 1136}, WindowSize{1080, 2340});
}
std::string WindowName(const ::testing::TestParamInfo<WindowSize>& info);

// Built on the makeup player, so a test can play makeup and then dress-up in one run.
class DressPhotoTest : public MakeupTest {
 protected:
  // Launches at the window size, stores "UnlockLevel" and `SelectedLevel`, shows the scene.
  void openDressup(int width = 640, int height = 1136, int unlockLevel = 9, int selectedLevel = 9);
  void openPhotoShoot(int width = 640, int height = 1136);
  GirlDressup* dressup() const;
  PhotoShootView* photo() const;

  // Chooses category `category` on the left panel and waits until its list has settled.
  void openList(int category);
  // Brings item `item` of the open list into view, taps it and lets its pulse end.
  void tapListItem(int item);
  // Answers the reward prompt with "Yes" and grants the video.
  void watchRewardVideo();
  // A capture by `button`, a second tap 1 s later that must do nothing, and a third once the
  // 2.5 s busy time is over that must capture again.
  void expectBusyTimeBetweenCaptures(const eng::Node* button);
  int shares() { return host().count("SaveImageAndroidJNI"); }

  std::string writtenPhoto() const;  // the saved "Wedding.png"

  // Look-record slots (slot, item) set after the launch, before the scene is built: choices
  // made in an earlier scene of the run.
  std::vector<std::pair<int, int>> earlierChoices;
  // Content files the scene must do without (a copy of the built content lacks them).
  std::set<std::string> missingContent;

 private:
  void launchWithEarlierChoices(int width, int height);
};

// Children of a scene layer drawn in order into a design-size picture, as the capture draws them.
eng::Image DrawNodes(const std::vector<eng::Node*>& nodes);
// The pixel of a design-size picture (top row first) at a point of the scene layer.
eng::Color4B PixelAt(const eng::Image& picture, eng::Vec2 layerPoint);
// The largest difference of one colour channel (alpha included).
int ColourGap(eng::Color4B a, eng::Color4B b);

// Whether `sprite` draws picture `name` (the same texture and rectangle the cache gives for it).
bool ShowsPicture(const eng::Sprite* sprite, const std::string& name);

}  // namespace wedding
