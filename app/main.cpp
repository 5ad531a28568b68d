// The game binary: the desktop window by default, or a scripted headless run.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/app_delegate.h"
#include "app/desktop_run.h"
#include "app/options.h"
#include "app/trace.h"
#include "engine/data_folder.h"
#include "headless/headless.h"
#include "host/host_channel.h"
#include "host/host_settings.h"
#include "host/recording_channel.h"

namespace wedding {

namespace {

// `host dismiss CODE` and `host reward NAME` answer the last alert or video. A line that is
// not one of these, or a code that is not a number, is a bad line for the script runner.
bool hostCommand(RecordingChannel& host, const std::vector<std::string>& words) {
  if (words.size() != 3 || words[0] != "host") return false;
  if (words[1] == "dismiss") {
    int code = 0;
    auto [end, ec] = std::from_chars(words[2].data(), words[2].data() + words[2].size(), code);
    if (ec != std::errc() || end != words[2].data() + words[2].size()) return false;
    if (!host.dismissLastAlert(code)) std::fprintf(stderr, "host dismiss: no alert is open\n");
    return true;
  }
  if (words[1] == "reward") {
    if (!host.grantLastReward(words[2]))
      std::fprintf(stderr, "host reward: no video was asked for\n");
    return true;
  }
  return false;
}

int runHeadless(const GameOptions& o, AppDelegate& app) {
  std::ifstream script(o.script);
  if (!script) {
    std::fprintf(stderr, "cannot read script %s\n", o.script.c_str());
    return 2;
  }
  eng::headless::Options ho;
  ho.width = o.width;
  ho.height = o.height;
  ho.drawEveryFrame = o.drawEveryFrame;
  ho.assetRoot = AssetDirOf(o);
  ho.writablePath = o.dataDir;
  eng::headless::Driver driver(ho);
  // The privacy and rating pages read the host settings on every platform.
  SetHostSettingsOverrides(PageOverridesOf(o));
  auto host = std::make_shared<RecordingChannel>();
  host->setInterstitialReady(o.ads);
  SetHostChannel(host);
  if (o.trace) {
    InstallTrace();
    SetHostTrace(TraceLine);
  }
  driver.launch(app);
  bool ok = eng::headless::runScript(
      driver, script, [&](const std::vector<std::string>& w) { return hostCommand(*host, w); });
  return ok ? 0 : 1;
}

}  // namespace

}  // namespace wedding

int main(int argc, char** argv) {
  using namespace wedding;
  std::string error;
  auto options = ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), UsageText());
    return 2;
  }
  if (options->help) {
    std::printf("%s\n%s", UsageText(), HelpText());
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
  GameStartEntry();
  AppDelegate& app = *CurrentApp();
  app.setLaunchOptions(LaunchOptionsOf(*options));
  return options->headless ? runHeadless(*options, app) : RunDesktop(*options, app);
}
