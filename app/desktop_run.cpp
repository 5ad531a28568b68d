/*
 * Turns the parsed options into a windowed run: it installs the in-process host, adds tracing when
 * asked, then returns whatever the SDL run of the application returns.
 */
#include "app/desktop_run.h"

#include <memory>

#include "app/trace.h"
#include "host/desktop/desktop_host.h"
#include "host/host_channel.h"
#include "sdl/sdl_app.h"

namespace wedding {

int RunDesktop(const GameOptions& o, AppDelegate& app) {
  eng::sdl::Options so;
  so.assetRoot = AssetDirOf(o);
  so.writablePath = o.dataDir;
  HostSettingsOverrides overrides = PageOverridesOf(o);
  if (o.ads) overrides.ads = true;
  InstallDesktopHost(overrides);
  if (o.trace) {
    InstallTrace();
    SetHostTrace(TraceLine);
  }
  return eng::sdl::run(app, so);
}

}  // namespace wedding
