#include "app/desktop_run.h"

#include <memory>

#include "app/trace.h"
#include "host/desktop/desktop_host.h"
#include "host/host_channel.h"
#include "sdl/sdl_app.h"

int RunDesktop(const GameOptions& o, AppDelegate& app) {
  eng::sdl::Options so;
  so.assetRoot = o.assetDir.empty() ? std::string(WEDDING_ASSET_DIR) : o.assetDir;
  so.writablePath = o.dataDir;
  HostSettingsOverrides overrides;
  if (o.ads) overrides.ads = true;
  if (!o.rateUrl.empty()) overrides.rateUrl = o.rateUrl;
  if (!o.privacyUrl.empty()) overrides.privacyUrl = o.privacyUrl;
  InstallDesktopHost(overrides);
  if (o.trace) {
    InstallTrace(nullptr);
    SetHostTrace(TraceLine);
  }
  return eng::sdl::run(app, so);
}
