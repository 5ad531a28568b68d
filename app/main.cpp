// The game binary: the desktop window by default, or a scripted headless run.
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "app/app_delegate.h"
#include "app/desktop_run.h"
#include "app/headless_run.h"
#include "app/options.h"
#include "app/trace.h"
#include "engine/data_folder.h"

int main(int argc, char** argv) {
  using namespace wedding;
  std::string error;
  auto options = parseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), usageText());
    return 2;
  }
  if (options->help) {
    std::printf("%s\n%s", usageText(), helpText());
    return 0;
  }
  // One game per data folder: a second one would roll the first one's progress back.
  std::error_code ec;
  std::filesystem::create_directories(options->dataDir, ec);
  const eng::DataFolderLock folder(options->dataDir);
  if (folder.takenElsewhere()) {
    std::fprintf(stderr,
                 "another game is already using the data folder %s; close it first, or give "
                 "this one another folder with --data DIR\n",
                 options->dataDir.c_str());
    return 3;
  }
  // A recorded session names its seed, so that its replay draws the same numbers.
  if (!options->record.empty() && options->seed.empty())
    options->seed = std::to_string(std::random_device{}());
  gameStartEntry();
  AppDelegate& app = *currentApp();
  const std::function<void(const std::string&)> trace =
      options->trace ? traceLine : std::function<void(const std::string&)>{};
  if (options->headless) return runHeadless(*options, app, trace);
  app.setLaunchOptions(launchOptionsOf(*options));
  return runDesktop(*options, app, trace);
}
