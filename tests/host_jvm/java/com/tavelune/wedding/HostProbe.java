package com.tavelune.wedding;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/** Records what the game asked of the host, and plays the host's side of the callbacks. */
public final class HostProbe {
  private static final List<String> calls = new ArrayList<>();
  private static int nextAlert = 1;
  static volatile boolean interstitialReady = false;
  static volatile boolean alertsThrow = false;

  private HostProbe() {}

  static synchronized void record(String method, String... args) {
    StringBuilder line = new StringBuilder(method).append('(');
    for (int i = 0; i < args.length; i++) {
      if (i > 0) line.append('|');
      line.append(args[i]);
    }
    calls.add(line.append(')').toString());
  }

  private static String lastAlert = "";

  static synchronized String nextAlertId() {
    lastAlert = "java-alert-" + nextAlert++;
    return lastAlert;
  }

  /** The id the host gave the most recent alert. */
  public static synchronized String lastAlertId() {
    return lastAlert;
  }

  /** Every call since the last drain, in order. */
  public static synchronized String[] drain() {
    String[] out = calls.toArray(new String[0]);
    calls.clear();
    return out;
  }

  /** The same, one call per line, as UTF-8 (the native test reads the bytes as they are). */
  public static byte[] drainUtf8() {
    return String.join("\n", drain()).getBytes(StandardCharsets.UTF_8);
  }

  public static void setInterstitialReady(boolean ready) {
    interstitialReady = ready;
  }

  public static void setAlertsThrow(boolean fail) {
    alertsThrow = fail;
  }

  /** Calls every native callback as a host would; the reward arrives on a second thread. */
  public static void callEveryCallback() throws InterruptedException {
    AdActivity.isInterstitialAvailable(true);
    AdActivity.RectCallback(true);
    AppActivity.InternetCallback(true);
    AppActivity.ImagePicker("/sdcard/DCIM/mari\u00e9e \ud83d\udc70.jpg");
    AdActivity.RewardInterstitialPurchased("bonus");
    Thread rewardThread = new Thread(() -> AdActivity.RewardPurchased("video"), "reward-thread");
    rewardThread.start();
    rewardThread.join();
  }

  /** Answers an alert from the host's own thread, as the dialog's click handler does. */
  public static void dismissFromThread(String alertId, int buttonCode) throws InterruptedException {
    Thread t = new Thread(() -> AdActivity.alertDidDismiss(alertId, buttonCode), "ui-thread");
    t.start();
    t.join();
  }

  public static void dismissHere(String alertId, int buttonCode) {
    AdActivity.alertDidDismiss(alertId, buttonCode);
  }

  public static void pauseFromThread() throws InterruptedException {
    Thread t = new Thread(AdActivity::Pause, "ad-thread");
    t.start();
    t.join();
  }

  public static void resumeFromThread() throws InterruptedException {
    Thread t = new Thread(AdActivity::Resume, "ad-thread");
    t.start();
    t.join();
  }
}
