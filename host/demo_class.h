// The host bridge: outgoing calls to the Java host's static methods, and the alert call-back
// table that the alert dismissal callback runs.
#pragma once
#include <functional>
#include <string>

namespace wedding {

class demoClass {
 public:
  // The button that closed an alert: 1 for host code -1 ("Yes"), 0 for -2, -1 otherwise.
  enum ButtonType : int { Positive = 1, Negative = 0, Other = -1 };
  using AlertCallback = std::function<void(int tag, ButtonType button)>;
  static ButtonType ButtonTypeFromCode(int code);

  // Calls the scenes make.
  static void ShowRewardVideo(const std::string& name);
  static bool IsShowFullScreenAdAvailable();
  static void ShowFullScreenAd();
  static void ShowBannerAd();
  static void HideBannerAd();
  static void ShowRectAd();
  static void HideRectAd();
  static void showWithCallback(const std::string& title, const std::string& message,
                               const std::string& third, const std::string& fourth,
                               const std::string& fifth, int tag, AlertCallback callback);
  static void UpdateApp();

  // Calls that exist in the bridge but no scene makes.
  static void show(const std::string& title, const std::string& message, const std::string& button);
  static bool checkReward(const std::string& key);
  static void ShowRewardInterstitial(const std::string& name);
  static void CheckFullScreenAdAvailable();
  static void CreateAds();
  static bool IsRectAdShown();
  static void openURL(const std::string& url);
  static void keyBackPressed();
  static void SaveImageToJNI(const std::string& path);
  static void ShareImageToJNI(const std::string& path);
  static void openGallery();
  static void showNotification(const std::string& title, const std::string& text);
  static void showInappRating();
  static bool IsInternetConnectionAvailable();
  static void CheckInternetConnection();

  // Alert dismissal (the native side of AdActivity.alertDidDismiss), main thread.
  static void alertDidDismiss(const std::string& alertId, int buttonCode);
  static size_t pendingAlertCount();
  static void clearAlerts();  // tests
};

void OpenShare(const std::string& fileName);
void OpenRate();

// Shows the standard two-button alert of the game ("No", "Yes", "") and runs `onYes` when the
// player answers "Yes".
void ShowYesNoAlert(const std::string& title, const std::string& message, int tag,
                    std::function<void()> onYes);

}  // namespace wedding
