// Runs the game in a desktop window with the in-process desktop host.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "app/app_delegate.h"
#include "app/options.h"

namespace wedding {

// `trace` receives the --trace lines (none when empty); `beforeFrame` is the window's hook
// before each frame's events (false closes it). With --record the session is written as it
// goes. Returns the process exit code.
int runDesktop(const GameOptions& options, AppDelegate& app,
               const std::function<void(const std::string&)>& trace,
               std::function<bool(uint64_t frame)> beforeFrame = {});

}  // namespace wedding
