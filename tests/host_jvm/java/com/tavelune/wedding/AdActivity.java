package com.tavelune.wedding;

/** The ad side of the test host: records every call; some methods are left out on purpose. */
public class AdActivity {
  public static native void alertDidDismiss(String alertId, int buttonCode);
  public static native void isInterstitialAvailable(boolean ready);
  public static native void RectCallback(boolean loaded);
  public static native void RewardPurchased(String rewardName);
  public static native void RewardInterstitialPurchased(String rewardName);
  public static native void Pause();
  public static native void Resume();

  public static void ShowRewardAd(String name) {
    HostProbe.record("ShowRewardAd", name);
  }

  /** Answers at once through the native callback, as the ad network's loaded state allows. */
  public static void isInterstitialAvailable() {
    HostProbe.record("isInterstitialAvailable");
    isInterstitialAvailable(HostProbe.interstitialReady);
  }

  public static void ShowFullScreenAd() {
    HostProbe.record("ShowFullScreenAd");
  }

  public static void ShowBanner() {
    HostProbe.record("ShowBanner");
  }

  public static void HideBanner() {
    HostProbe.record("HideBanner");
  }

  public static void ShowRectBanner() {
    HostProbe.record("ShowRectBanner");
  }

  public static void HideRectBanner() {
    HostProbe.record("HideRectBanner");
  }

  public static String showNativeAlert(String title, String message, String fifth, String fourth,
      String third) {
    HostProbe.record("showNativeAlert", title, message, fifth, fourth, third);
    if (HostProbe.alertsThrow) throw new IllegalStateException("no window for the alert");
    return HostProbe.nextAlertId();
  }

  public static void ShowRewardInterstitialAd(String name) {
    HostProbe.record("ShowRewardInterstitialAd", name);
  }

  // CreateAds and isRectLoaded are missing: the game must skip them.
}
