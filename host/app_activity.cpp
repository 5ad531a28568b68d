// demoClass, the AppActivity side: sharing, rating, app update and the other services.
#include "engine/director.h"
#include "engine/log.h"
#include "host/demo_class.h"
#include "host/host_call.h"

namespace wedding {

using host_bridge::call;
using host_bridge::kStringVoid;
using host_bridge::kVoid;

namespace {
void callApp(const char* method, const char* signature = kVoid,
             std::vector<std::string> args = {}) {
  call(appActivityClass(), method, signature, std::move(args));
}
}  // namespace

void DemoClass::updateApp() {
  callApp("inAppUpdate");
}
void DemoClass::openURL(const std::string& url) {
  callApp("openURL", kStringVoid, {url});
}
void DemoClass::keyBackPressed() {
  callApp("keyBackPressed");
}

void DemoClass::saveImageToJni(const std::string& path) {
  eng::log("SaveToGallery Call");
  callApp("SaveToGallery", kStringVoid, {path});
}

void DemoClass::shareImageToJni(const std::string& path) {
  callApp("ShareDialog", kStringVoid, {path});
}

void DemoClass::openGallery() {
  callApp("openGalleryCpp");
}

void DemoClass::showNotification(const std::string& title, const std::string& text) {
  callApp("DisplayNotification", host_bridge::kTwoStringsVoid, {title, text});
}

void DemoClass::showInappRating() {
  callApp("showInappRating");
}

bool DemoClass::isInternetConnectionAvailable() {
  callApp("isNetworkConnected");
  return eng::director().getStore().getBoolForKey("IsInterNetConnection", false);
}

void DemoClass::checkInternetConnection() {
  callApp("isNetworkConnected");
}

void openShare(const std::string& fileName) {
  callApp("SaveImageAndroidJNI", kStringVoid, {fileName});
}

void openRate() {
  callApp("openRatePage");
}

}  // namespace wedding
