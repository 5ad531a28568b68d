// `--headless --script FILE`: the game on the headless backend, driven by a script.
#pragma once
#include <functional>
#include <string>

#include "app/app_delegate.h"
#include "app/options.h"

namespace wedding {

// `trace` receives the --trace lines (none when empty). Sets the application's launch options
// (the script's seed wins over --seed). Returns the process exit code.
int runHeadless(GameOptions options, AppDelegate& app,
                const std::function<void(const std::string&)>& trace);

}  // namespace wedding
