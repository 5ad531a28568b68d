// A monkey: random taps, drags, back keys, pauses and resumes and host answers (yes, no,
// reward, no reward) at the real game on the headless backend, for a number of events. Touches
// favour what the running scene shows, the lower panel of tools and items and the middle of the
// screen; every so often the monkey walks to the next level in turn through the level screen by
// touches alone, so every level gets its share; a game that was quit, or one the monkey cannot
// touch its way out of, is started again on its folder, as a player would. The frame is drawn
// after every event.
// After each event it checks that "UnlockLevel" is a level from 1
// to 11 and never fell, that a scene runs, and that an activity runs with its overlay and for
// the level it was chosen for.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace wedding {

struct MonkeyReport {
  long events = 0;
  double seconds = 0;
  std::map<std::string, long> scenes;   // events spent in each scene
  std::map<std::string, long> kinds;    // events of each kind
  std::map<std::string, long> stuckIn;  // scenes no touch led out of to the level screen
  std::vector<std::string> problems;    // empty when all went well
  long peakRssKiB = 0;                  // the process's peak resident memory
};

struct MonkeyOptions {
  uint32_t seed = 1;
  long events = 1000;
  // A new game every this many events, on a fresh data folder with a saved progress that runs
  // through 1..11 segment by segment, so that every level is open to some segment.
  long segment = 20000;
  // Every this many events the monkey goes to the next level in turn through the level screen.
  long tripEvery = 400;
  int width = 640, height = 1136;
  bool verbose = false;  // the game's log on standard error
  // The frame is drawn after every event (the renderer's whole path over whatever the event
  // left on screen); with drawEveryFrame every frame stepped is drawn, as on a device.
  bool drawEachEvent = true;
  bool drawEveryFrame = false;
  double seconds = 0;  // when above 0, the run ends after this much wall time
  // Called every `progressEvery` events with the report so far.
  long progressEvery = 0;
  std::function<void(const MonkeyReport&)> onProgress;
};

MonkeyReport RunMonkey(const MonkeyOptions& options);

}  // namespace wedding
