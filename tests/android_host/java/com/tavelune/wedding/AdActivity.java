package com.tavelune.wedding;

/** The ad side of the test host: alerts and rewarded videos are answered by the answer thread. */
public final class AdActivity {
  private AdActivity() {}

  public static native void alertDidDismiss(String alertId, int buttonCode);
  public static native void isInterstitialAvailable(boolean ready);
  public static native void RectCallback(boolean loaded);
  public static native void RewardPurchased(String rewardName);
  public static native void RewardInterstitialPurchased(String rewardName);
  public static native void Pause();
  public static native void Resume();

  public static void CreateAds() {
    HostDesk.record("AdActivity.CreateAds");
  }

  public static void ShowRewardAd(String name) {
    HostDesk.record("AdActivity.ShowRewardAd", name);
    HostDesk.answerLater(() -> {
      if (HostDesk.grantRewards) RewardPurchased(name);
    });
  }

  /** No interstitial is ever ready in the test host; it says so at once. */
  public static void isInterstitialAvailable() {
    HostDesk.record("AdActivity.isInterstitialAvailable");
    isInterstitialAvailable(false);
  }

  public static void isRectLoaded() {
    HostDesk.record("AdActivity.isRectLoaded");
  }

  public static void ShowFullScreenAd() {
    HostDesk.record("AdActivity.ShowFullScreenAd");
  }

  public static void ShowBanner() {
    HostDesk.record("AdActivity.ShowBanner");
  }

  public static void HideBanner() {
    HostDesk.record("AdActivity.HideBanner");
  }

  public static void ShowRectBanner() {
    HostDesk.record("AdActivity.ShowRectBanner");
  }

  public static void HideRectBanner() {
    HostDesk.record("AdActivity.HideRectBanner");
  }

  public static String showNativeAlert(String title, String message, String fifth, String fourth,
      String third) {
    HostDesk.record("AdActivity.showNativeAlert", title, message, fifth, fourth, third);
    String id = HostDesk.nextAlertId();
    HostDesk.answerLater(() -> alertDidDismiss(id, HostDesk.alertAnswer));
    return id;
  }

  public static void ShowRewardInterstitialAd(String name) {
    HostDesk.record("AdActivity.ShowRewardInterstitialAd", name);
  }
}
