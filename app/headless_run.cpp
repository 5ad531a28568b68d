#include "app/headless_run.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <memory>

#include "app/script_header.h"
#include "app/trace.h"
#include "headless/headless.h"
#include "host/desktop/desktop_host.h"
#include "host/host_channel.h"
#include "host/host_settings.h"
#include "host/recording_channel.h"

namespace wedding {

namespace {

// `host dismiss CODE` and `host reward NAME` answer the last alert or video. A line that is
// not one of these, or a code that is not a number, is a bad line for the script runner.
bool hostCommand(RecordingChannel* host, const std::vector<std::string>& words) {
  if (!host || words.size() != 3 || words[0] != "host") return false;
  if (words[1] == "dismiss") {
    int code = 0;
    auto [end, ec] = std::from_chars(words[2].data(), words[2].data() + words[2].size(), code);
    if (ec != std::errc() || end != words[2].data() + words[2].size()) return false;
    if (!host->dismissLastAlert(code)) std::fprintf(stderr, "host dismiss: no alert is open\n");
    return true;
  }
  if (words[1] == "reward") {
    if (!host->grantLastReward(words[2]))
      std::fprintf(stderr, "host reward: no video was asked for\n");
    return true;
  }
  return false;
}

// The script's own settings win: a recorded session replays only at its seed and size.
void applyHeader(const ScriptHeader& header, GameOptions& o) {
  if (!header.seed.empty()) {
    if (!o.seed.empty() && o.seed != header.seed)
      std::fprintf(stderr, "wedding: the script's seed %s is used, not --seed %s\n",
                   header.seed.c_str(), o.seed.c_str());
    o.seed = header.seed;
  }
  if (header.width > 0) {
    o.width = header.width;
    o.height = header.height;
  }
}

// The window's host when the script asks for it, else the recording host the script answers.
std::shared_ptr<RecordingChannel> installHost(const ScriptHeader& header, const GameOptions& o) {
  if (header.desktopHost) {
    HostSettingsOverrides overrides = pageOverridesOf(o);
    if (o.ads) overrides.ads = true;
    installDesktopHost(overrides);
    return nullptr;
  }
  setHostSettingsOverrides(pageOverridesOf(o));
  auto host = std::make_shared<RecordingChannel>();
  host->setInterstitialReady(o.ads);
  setHostChannel(host);
  return host;
}

}  // namespace

int runHeadless(GameOptions o, AppDelegate& app,
                const std::function<void(const std::string&)>& trace) {
  std::ifstream script(o.script);
  ScriptHeader header;
  std::string error;
  if (!script) {
    std::fprintf(stderr, "cannot read script %s\n", o.script.c_str());
    return 2;
  }
  if (!readScriptHeader(script, header, error)) {
    std::fprintf(stderr, "script %s: %s\n", o.script.c_str(), error.c_str());
    return 2;
  }
  applyHeader(header, o);
  app.setLaunchOptions(launchOptionsOf(o));
  eng::headless::Options ho;
  ho.width = o.width;
  ho.height = o.height;
  ho.drawEveryFrame = o.drawEveryFrame;
  ho.assetRoot = assetDirOf(o);
  ho.writablePath = o.dataDir;
  // Traced from before the store opens, as the window is.
  if (trace) {
    installTrace(trace);
    setHostTrace(trace);
  }
  eng::headless::Driver driver(ho);
  std::shared_ptr<RecordingChannel> host = installHost(header, o);
  driver.launch(app);
  ReplayedScript replayed(header.read, script);
  // The header's lines were read before the run; the same lines further down are misplaced.
  int settingsLeft = header.settings;
  const bool ok = eng::headless::runScript(driver, replayed, [&](const auto& words) {
    if (isHeaderSetting(words)) return settingsLeft-- > 0;
    return hostCommand(host.get(), words);
  });
  return ok ? 0 : 1;
}

}  // namespace wedding
