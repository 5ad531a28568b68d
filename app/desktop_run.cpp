#include "app/desktop_run.h"

#include <cstdio>
#include <memory>

#include "app/session_record.h"
#include "app/trace.h"
#include "host/desktop/desktop_host.h"
#include "host/host_channel.h"
#include "sdl/sdl_app.h"

namespace wedding {

int RunDesktop(const GameOptions& o, AppDelegate& app,
               const std::function<void(const std::string&)>& trace,
               std::function<bool(uint64_t frame)> beforeFrame) {
  eng::sdl::Options so;
  so.assetRoot = AssetDirOf(o);
  so.writablePath = o.dataDir;
  so.beforeFrame = std::move(beforeFrame);
  SessionRecord record;
  if (!o.record.empty()) {
    std::string error;
    if (!record.open(o.record, o.seed, error)) {
      std::fprintf(stderr, "wedding: %s\n", error.c_str());
      return 2;
    }
    so.session = record.observer();
  }
  HostSettingsOverrides overrides = PageOverridesOf(o);
  if (o.ads) overrides.ads = true;
  InstallDesktopHost(overrides);
  if (trace) {
    InstallTrace(trace);
    SetHostTrace(trace);
  }
  return eng::sdl::run(app, so);
}

}  // namespace wedding
