package com.tavelune.wedding;

/** The service side of the test host: every call is recorded; the network is always there. */
public final class AppActivity {
  private AppActivity() {}

  public static native void InternetCallback(boolean online);
  public static native void ImagePicker(String path);

  public static void inAppUpdate() {
    HostDesk.record("AppActivity.inAppUpdate");
  }

  public static void SaveImageAndroidJNI(String fileName) {
    HostDesk.record("AppActivity.SaveImageAndroidJNI", fileName);
  }

  public static void openRatePage() {
    HostDesk.record("AppActivity.openRatePage");
  }

  public static void openURL(String url) {
    HostDesk.record("AppActivity.openURL", url);
  }

  public static void keyBackPressed() {
    HostDesk.record("AppActivity.keyBackPressed");
  }

  public static void SaveToGallery(String path) {
    HostDesk.record("AppActivity.SaveToGallery", path);
  }

  public static void ShareDialog(String path) {
    HostDesk.record("AppActivity.ShareDialog", path);
  }

  public static void openGalleryCpp() {
    HostDesk.record("AppActivity.openGalleryCpp");
  }

  public static void DisplayNotification(String title, String text) {
    HostDesk.record("AppActivity.DisplayNotification", title, text);
  }

  public static void showInappRating() {
    HostDesk.record("AppActivity.showInappRating");
  }

  public static void isNetworkConnected() {
    HostDesk.record("AppActivity.isNetworkConnected");
  }
}
