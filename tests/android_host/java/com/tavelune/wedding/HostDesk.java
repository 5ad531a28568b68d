package com.tavelune.wedding;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ConcurrentLinkedQueue;

/**
 * What the host side of the test saw and still has to answer. The game's calls arrive on the
 * render thread; the answers wait here for the host's answer thread, which gives them between
 * frames. Each call is noted with the frame it was made in.
 */
public final class HostDesk {
  private static final List<String> calls = new ArrayList<>();
  private static final ConcurrentLinkedQueue<Runnable> unanswered = new ConcurrentLinkedQueue<>();
  private static int alerts = 0;
  /** -1 answers "Yes", -2 "No". */
  public static volatile int alertAnswer = -1;
  public static volatile boolean grantRewards = true;

  private HostDesk() {}

  static synchronized void record(String call, String... args) {
    calls.add(NativeGame.frames() + " " + call + "(" + String.join(", ", args) + ")");
  }

  static synchronized String nextAlertId() {
    return "alert-" + (++alerts);
  }

  static void answerLater(Runnable answer) {
    unanswered.add(answer);
  }

  /** Runs every answer that is due; the answer thread calls this between frames. */
  public static int answerAll() {
    int n = 0;
    for (Runnable answer; (answer = unanswered.poll()) != null; ++n) answer.run();
    return n;
  }

  public static synchronized List<String> calls() {
    return new ArrayList<>(calls);
  }
}
