/*
 * Answers the game's host calls in-process from a table of handlers, looked up by bare class name
 * and method. The constructor fills the table, and installDesktopHost makes the object the channel
 * that host calls go through. A handler returns a string at once, often an empty one. What the
 * player does later, such as answering an alert or watching a video to its end, comes back through
 * host_callbacks instead. The handlers read the host settings when they run, not when they are
 * registered.
 */
#include "host/desktop/desktop_host.h"

#include <ctime>

#include "engine/director.h"
#include "engine/log.h"
#include "host/desktop/host_overlay.h"
#include "host/desktop/host_windows.h"
#include "host/desktop/picture_export.h"
#include "host/native_callbacks.h"

namespace wedding {

namespace {

// A missing argument reads as an empty string, so handlers need not check the count.
std::string arg(const HostCall& call, size_t i) {
  return i < call.args.size() ? call.args[i] : "";
}

std::string logOnly(const HostCall& call) {
  eng::log("desktop host: %s (nothing to show on the desktop)", call.method.c_str());
  return "";
}

// The export to the pictures folder is tried only when offerFile declines the file, so the player
// gets one copy and one toast.
void sharePicture(const std::string& fileName) {
  const std::string& writable = eng::director().getFileSystem().getWritablePath();
  // In a browser the picture is a download; elsewhere it goes to the pictures folder.
  if (eng::director().offerFile(writable + fileName, fileName)) {
    eng::log("desktop host: picture offered as the download %s", fileName.c_str());
    desktop_host::showToast("Picture downloaded as " + fileName);
    return;
  }
  std::string folder = desktop_host::picturesFolder(currentHostSettings().picturesDir);
  auto result = desktop_host::exportPicture(writable, fileName, folder, std::time(nullptr));
  if (!result.ok) {
    eng::log("desktop host: the picture was not shared: %s", result.error.c_str());
    desktop_host::showToast("The picture could not be saved.");
    return;
  }
  eng::log("desktop host: picture saved to %s", result.path.c_str());
  desktop_host::showToast("Picture saved to " + result.path);
}

// The card shows 3, 2 and 1 for a second each and then grants; closed earlier, it never runs the
// reward callback.
constexpr float kRewardSeconds = 3.0f;

}  // namespace

DesktopHost::DesktopHost() {
  addAdHandlers();
  addAppHandlers();
}

// Registration spells the keys out as "AdActivity.method", so the class path of a call has to be
// cut down to the same form.
std::string DesktopHost::key(const std::string& classPath, const std::string& method) {
  return bareClassName(classPath) + "." + method;
}

void DesktopHost::addAdHandlers() {
  // The id is returned while the dialog is still open, and the same id comes back with the button
  // code, which ties the answer to its alert. The counter keeps ids apart: "desktop-alert-1", then
  // "desktop-alert-2".
  handlers["AdActivity.showNativeAlert"] = [this](const HostCall& call) {
    std::string id = "desktop-alert-" + std::to_string(nextAlert++);
    desktop_host::showAlertDialog(call.args,
                                  [id](int code) { host_callbacks::alertDidDismiss(id, code); });
    return id;
  };
  handlers["AdActivity.ShowRewardAd"] = [](const HostCall& call) {
    std::string name = arg(call, 0);
    desktop_host::showRewardCard(kRewardSeconds, [name] { host_callbacks::rewardPurchased(name); });
    return std::string();
  };
  handlers["AdActivity.ShowRewardInterstitialAd"] = [](const HostCall& call) {
    std::string name = arg(call, 0);
    desktop_host::showRewardCard(kRewardSeconds,
                                 [name] { host_callbacks::rewardInterstitialPurchased(name); });
    return std::string();
  };
  // The availability is reported through the callback, before this call returns; the returned
  // string carries nothing.
  handlers["AdActivity.isInterstitialAvailable"] = [](const HostCall&) {
    host_callbacks::isInterstitialAvailable(currentHostSettings().ads);
    return std::string();
  };
  handlers["AdActivity.ShowFullScreenAd"] = [](const HostCall&) {
    // Without ads neither pause nor resume is sent, so the game simply runs on.
    if (!currentHostSettings().ads) {
      eng::log("desktop host: no interstitial is ready (start with --ads to have one)");
      return std::string();
    }
    // Resume is sent when the card has been taken down, by its button or by Back, so it pairs with
    // the pause sent on opening.
    desktop_host::showInterstitialCard([] { host_callbacks::pause(); },
                                       [] { host_callbacks::resume(); });
    return std::string();
  };
  // Being in the table makes hasMethod true for these, and call gives an empty string instead of
  // nullopt.
  for (const char* method : {"ShowBanner", "HideBanner", "ShowRectBanner", "HideRectBanner",
                             "CreateAds", "isRectLoaded"})
    handlers[std::string("AdActivity.") + method] = logOnly;
}

void DesktopHost::addAppHandlers() {
  handlers["AppActivity.SaveImageAndroidJNI"] = [](const HostCall& call) {
    sharePicture(arg(call, 0));
    return std::string();
  };
  // This copies the handler, so the entry on the right must be filled first; otherwise an empty
  // function would be stored and throw when called.
  handlers["AppActivity.SaveToGallery"] = handlers["AppActivity.SaveImageAndroidJNI"];
  handlers["AppActivity.ShareDialog"] = handlers["AppActivity.SaveImageAndroidJNI"];
  handlers["AppActivity.openRatePage"] = [](const HostCall&) {
    openConfiguredPage("rating page", currentHostSettings().rateUrl);
    return std::string();
  };
  // Also a copy, and so it has to follow the openRatePage entry.
  handlers["AppActivity.showInappRating"] = handlers["AppActivity.openRatePage"];
  handlers["AppActivity.openURL"] = [](const HostCall& call) {
    openConfiguredPage("requested page", arg(call, 0));
    return std::string();
  };
  handlers["AppActivity.DisplayNotification"] = [](const HostCall& call) {
    desktop_host::showToast(arg(call, 0) + ": " + arg(call, 1));
    return std::string();
  };
  for (const char* method :
       {"inAppUpdate", "keyBackPressed", "openGalleryCpp", "isNetworkConnected"})
    handlers[std::string("AppActivity.") + method] = logOnly;
}

// The signature is ignored: overloads of a method share one handler.
bool DesktopHost::hasMethod(const std::string& classPath, const std::string& method,
                            const std::string&) {
  return handlers.count(key(classPath, method)) > 0;
}

// nullopt means that no handler exists, which differs from the empty string of a handler with
// nothing to say.
std::optional<std::string> DesktopHost::call(const HostCall& call) {
  auto it = handlers.find(key(call.classPath, call.method));
  if (it == handlers.end()) return std::nullopt;
  return it->second(call);
}

// The overrides are set before the channel, so the first call through it already sees them.
std::shared_ptr<DesktopHost> installDesktopHost(HostSettingsOverrides overrides) {
  setHostSettingsOverrides(std::move(overrides));
  auto host = std::make_shared<DesktopHost>();
  setHostChannel(host);
  return host;
}

}  // namespace wedding
