// The host bridge, the AppActivity side: sharing, rating, app update and the other services.
#include "engine/director.h"
#include "engine/log.h"
#include "host/host_bridge.h"
#include "host/host_call.h"

namespace wedding {

using host_bridge::call;
using host_bridge::kStringVoid;
using host_bridge::kVoid;

namespace {
// All calls in this file go to the one class appActivityClass() names. The signature must agree
// with the arguments: the default kVoid goes with the empty list, so a call that passes strings
// has to name its signature as well.
void callApp(const char* method, const char* signature = kVoid,
             std::vector<std::string> args = {}) {
  call(appActivityClass(), method, signature, std::move(args));
}
}  // namespace

void HostBridge::updateApp() {
  callApp("inAppUpdate");
}
void HostBridge::openURL(const std::string& url) {
  callApp("openURL", kStringVoid, {url});
}
void HostBridge::keyBackPressed() {
  callApp("keyBackPressed");
}

void HostBridge::saveImageToJni(const std::string& path) {
  eng::log("SaveToGallery Call");
  callApp("SaveToGallery", kStringVoid, {path});
}

void HostBridge::shareImageToJni(const std::string& path) {
  callApp("ShareDialog", kStringVoid, {path});
}

void HostBridge::openGallery() {
  callApp("openGalleryCpp");
}

// The title goes first and the text second; the desktop host shows them as "title: text".
void HostBridge::showNotification(const std::string& title, const std::string& text) {
  callApp("DisplayNotification", host_bridge::kTwoStringsVoid, {title, text});
}

void HostBridge::showInappRating() {
  callApp("showInappRating");
}

// The result is read from the stored flag, not from the call, and is false while the store has no
// value for the key.
bool HostBridge::isInternetConnectionAvailable() {
  callApp("isNetworkConnected");
  return eng::director().getStore().getBoolForKey("IsInterNetConnection", false);
}

void HostBridge::checkInternetConnection() {
  callApp("isNetworkConnected");
}

// Takes a bare file name: the desktop host puts the writable folder in front of it.
void openShare(const std::string& fileName) {
  callApp("SaveImageAndroidJNI", kStringVoid, {fileName});
}

void openRate() {
  callApp("openRatePage");
}

}  // namespace wedding
