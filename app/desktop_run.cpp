/*
 * Turns the parsed options into window settings, opens the session record if one is asked for,
 * installs the in-process host and the trace, and then hands control to the SDL loop, whose result
 * becomes the exit code.
 */
#include "app/desktop_run.h"

#include <cstdio>
#include <memory>

#include "app/session_record.h"
#include "app/trace.h"
#include "host/desktop/desktop_host.h"
#include "host/host_channel.h"
#include "sdl/sdl_app.h"

namespace wedding {

int runDesktop(const GameOptions& o, AppDelegate& app,
               const std::function<void(const std::string&)>& trace,
               std::function<bool(uint64_t frame)> beforeFrame) {
  eng::sdl::Options so;
  so.assetRoot = assetDirOf(o);
  so.writablePath = o.dataDir;
  so.beforeFrame = std::move(beforeFrame);
  // Declared outside the if so that it lasts until the window loop returns.
  SessionRecord record;
  if (!o.record.empty()) {
    std::string error;
    if (!record.open(o.record, o.seed, error)) {
      std::fprintf(stderr, "wedding: %s\n", error.c_str());
      return 2;
    }
    so.session = record.observer();
  }
  HostSettingsOverrides overrides = pageOverridesOf(o);
  if (o.ads) overrides.ads = true;
  installDesktopHost(overrides);
  if (trace) {
    installTrace(trace);
    setHostTrace(trace);
  }
  return eng::sdl::run(app, so);
}

}  // namespace wedding
