// The host bridge: outgoing calls to the Java host's static methods, and the alert call-back
// table that the alert dismissal callback runs.
#pragma once
#include <functional>
#include <string>

namespace wedding {

class HostBridge {
 public:
  // The button that closed an alert: 1 for host code -1 ("Yes"), 0 for -2, -1 otherwise.
  enum ButtonType : int { Positive = 1, Negative = 0, Other = -1 };
  using AlertCallback = std::function<void(int tag, ButtonType button)>;
  static ButtonType buttonTypeFromCode(int code);

  // Calls the scenes make.
  static void showRewardVideo(const std::string& name);
  static bool isShowFullScreenAdAvailable();
  static void showFullScreenAd();
  static void showBannerAd();
  static void hideBannerAd();
  static void showRectAd();
  static void hideRectAd();
  static void showWithCallback(const std::string& title, const std::string& message,
                               const std::string& third, const std::string& fourth,
                               const std::string& fifth, int tag, AlertCallback callback);
  static void updateApp();

  // Calls that exist in the bridge but no scene makes.
  static void show(const std::string& title, const std::string& message, const std::string& button);
  static bool checkReward(const std::string& key);
  static void showRewardInterstitial(const std::string& name);
  static void checkFullScreenAdAvailable();
  static void createAds();
  static bool isRectAdShown();
  static void openURL(const std::string& url);
  static void keyBackPressed();
  static void saveImageToJni(const std::string& path);
  static void shareImageToJni(const std::string& path);
  static void openGallery();
  static void showNotification(const std::string& title, const std::string& text);
  static void showInappRating();
  static bool isInternetConnectionAvailable();
  static void checkInternetConnection();

  // Alert dismissal (the native side of AdActivity.alertDidDismiss), main thread.
  static void alertDidDismiss(const std::string& alertId, int buttonCode);
  static size_t pendingAlertCount();
  static void clearAlerts();  // tests
};

void openShare(const std::string& fileName);
void openRate();

// Shows the standard two-button alert of the game ("No", "Yes", "") and runs `onYes` when the
// player answers "Yes".
void showYesNoAlert(const std::string& title, const std::string& message, int tag,
                    std::function<void()> onYes);

}  // namespace wedding
