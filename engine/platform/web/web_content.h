// Content the page fetches while the game runs (packages.js): the game asks for the content of
// a key (a scene number) and is told when it has come.
#pragma once
#include <functional>

namespace eng::web {

// True when everything `key` needs is in the file system (the page then fetches what the next
// key needs in the background). Otherwise the page fetches it behind its loading bar, and
// `ready` runs at the start of a later frame, once it has come.
bool needContent(int key, std::function<void()> ready);

// True once after any package came (music waiting for its file can start).
bool takePackageCame();

// Runs the `ready` of every request whose content came since the last frame.
void runArrivedContent();

}  // namespace eng::web
