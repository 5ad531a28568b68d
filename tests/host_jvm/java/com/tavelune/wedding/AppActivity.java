package com.tavelune.wedding;

/** The service side of the test host. keyBackPressed throws, as a broken host might. */
public class AppActivity {
  public static native void InternetCallback(boolean online);
  public static native void ImagePicker(String path);

  public static void inAppUpdate() {
    HostProbe.record("inAppUpdate");
  }

  public static void SaveImageAndroidJNI(String fileName) {
    HostProbe.record("SaveImageAndroidJNI", fileName);
  }

  public static void openRatePage() {
    HostProbe.record("openRatePage");
  }

  public static void openURL(String url) {
    HostProbe.record("openURL", url);
  }

  public static void keyBackPressed() {
    HostProbe.record("keyBackPressed");
    throw new RuntimeException("host failure");
  }

  public static void SaveToGallery(String path) {
    HostProbe.record("SaveToGallery", path);
  }

  public static void ShareDialog(String path) {
    HostProbe.record("ShareDialog", path);
  }

  public static void openGalleryCpp() {
    HostProbe.record("openGalleryCpp");
  }

  public static void DisplayNotification(String title, String text) {
    HostProbe.record("DisplayNotification", title, text);
  }

  public static void showInappRating() {
    HostProbe.record("showInappRating");
  }

  public static void isNetworkConnected() {
    HostProbe.record("isNetworkConnected");
    InternetCallback(true);
  }
}
