// Runs the game in a desktop window with the in-process desktop host.
#pragma once
#include "app/app_delegate.h"
#include "app/options.h"

namespace wedding {

int RunDesktop(const GameOptions& options, AppDelegate& app);

}  // namespace wedding
