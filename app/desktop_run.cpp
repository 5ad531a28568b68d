#include "app/desktop_run.h"

#include <memory>

#include "app/trace.h"
#include "host/host_channel.h"
#include "sdl/sdl_app.h"

#if __has_include("host/desktop/desktop_host.h")
#include "host/desktop/desktop_host.h"
#define HAVE_DESKTOP_HOST 1
#endif

int RunDesktop(const GameOptions& o, AppDelegate& app) {
  eng::sdl::Options so;
  so.assetRoot = o.assetDir.empty() ? std::string(WEDDING_ASSET_DIR) : o.assetDir;
  so.writablePath = o.dataDir;
#ifdef HAVE_DESKTOP_HOST
  // Filled in when the desktop host lands.
#endif
  if (o.trace) InstallTrace(nullptr);
  return eng::sdl::run(app, so);
}
