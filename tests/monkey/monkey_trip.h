// A player's way to a level, for the monkey: from wherever the game is to the level screen (the
// title's play button, an activity's menu button and its alert, waiting out the loading scene),
// then the pages turned to the level's card and the card tapped; a closed level is opened with a
// granted video first. Alerts in the way are answered "No".
#pragma once
#include <string>

#include "headless/headless.h"
#include "host/recording_channel.h"
#include "overlay/activity_overlay.h"

namespace wedding::monkey {

// The scene name each level's activity runs under (levels 1..10; empty outside).
std::string LevelSceneName(int level);

// The activity overlay in a scene (nullptr when there is none).
ActivityOverlay* FindOverlay(eng::Node* node);
// The level the scene's screen was built for (0 for the menus and a scene without a screen).
int RunningLevel(eng::Scene* scene);

enum class TripEnd {
  Arrived,         // the level's scene runs, reached by touches alone
  Stuck,           // no touch led to the level screen from where the game was
  LevelScreenOnly  // the level screen runs, the level's card did not open it
};

TripEnd TravelToLevel(eng::headless::Driver& driver, RecordingChannel& host, int level);

}  // namespace wedding::monkey
