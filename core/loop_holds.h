// The main loop is paused while anything holds it: the application being in the background,
// or the host covering the game (an interstitial pauses it through the host's Pause callback).
// Coming back to the foreground must not resume a game that the host still holds paused, and
// the host closing its ad must not resume a game that is in the background.
#pragma once

namespace wedding {

enum class LoopHold { Background, Host };

void setLoopHold(LoopHold hold, bool held);
bool isLoopHeld(LoopHold hold);
void releaseAllLoopHolds();  // a fresh process state (tests)

}  // namespace wedding
