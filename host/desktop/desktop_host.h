// The desktop game's host: plays the Java host's part in-process. Alerts are in-game dialogs,
// the rewarded video is a countdown card, the interstitial a closable card that pauses the
// game, sharing copies "Wedding.png" into the user's pictures folder, rating and privacy pages
// open in the browser from the settings; banners and the app update only log.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "host/host_channel.h"
#include "host/host_settings.h"

namespace wedding {

class DesktopHost : public HostChannel {
 public:
  DesktopHost();
  bool hasMethod(const std::string& classPath, const std::string& method,
                 const std::string& signature) override;
  std::optional<std::string> call(const HostCall& call) override;

 private:
  using Handler = std::function<std::string(const HostCall&)>;
  std::map<std::string, Handler> handlers;  // by "AdActivity.method" / "AppActivity.method"
  int nextAlert = 1;
  void addAdHandlers();
  void addAppHandlers();
  static std::string key(const std::string& classPath, const std::string& method);
};

// Sets the command-line settings and makes the desktop host the channel every host call uses.
std::shared_ptr<DesktopHost> installDesktopHost(HostSettingsOverrides overrides);

}  // namespace wedding
