// demoClass, the AppActivity side: sharing, rating, app update and the other services.
#include "engine/director.h"
#include "engine/log.h"
#include "host/demo_class.h"
#include "host/host_call.h"

namespace wedding {

using host_bridge::Call;
using host_bridge::kStringVoid;
using host_bridge::kVoid;

namespace {
// The arguments must fit the signature: none for kVoid, one string for kStringVoid, two for
// kTwoStringsVoid. The result of Call is dropped, so callers here learn nothing of a failed call.
void callApp(const char* method, const char* signature = kVoid,
             std::vector<std::string> args = {}) {
  Call(AppActivityClass(), method, signature, std::move(args));
}
}  // namespace

void demoClass::UpdateApp() {
  callApp("inAppUpdate");
}
void demoClass::openURL(const std::string& url) {
  callApp("openURL", kStringVoid, {url});
}
void demoClass::keyBackPressed() {
  callApp("keyBackPressed");
}

void demoClass::SaveImageToJNI(const std::string& path) {
  eng::log("SaveToGallery Call");
  callApp("SaveToGallery", kStringVoid, {path});
}

void demoClass::ShareImageToJNI(const std::string& path) {
  callApp("ShareDialog", kStringVoid, {path});
}

void demoClass::openGallery() {
  callApp("openGalleryCpp");
}

void demoClass::showNotification(const std::string& title, const std::string& text) {
  callApp("DisplayNotification", host_bridge::kTwoStringsVoid, {title, text});
}

void demoClass::showInappRating() {
  callApp("showInappRating");
}

// The host method is called as void, so the answer comes from the store, under a key that differs
// from the method's name. It is false while nothing is stored there, and an answer stored after
// this read shows only at the next query.
bool demoClass::IsInternetConnectionAvailable() {
  callApp("isNetworkConnected");
  return eng::director().getStore().getBoolForKey("IsInterNetConnection", false);
}

void demoClass::CheckInternetConnection() {
  callApp("isNetworkConnected");
}

// CapturePicture passes a bare file name here, not a path.
void OpenShare(const std::string& fileName) {
  callApp("SaveImageAndroidJNI", kStringVoid, {fileName});
}

void OpenRate() {
  callApp("openRatePage");
}

}  // namespace wedding
