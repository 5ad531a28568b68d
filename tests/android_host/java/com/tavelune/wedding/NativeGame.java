package com.tavelune.wedding;

/**
 * The library's entry points for its host. The host calls create once, then, on its render
 * thread, surfaceCreated, frame (once per display frame), screenshot and at last destroy; touch,
 * back, pause and resume may come from any thread (the UI thread as a rule) and reach the game at
 * the start of the next frame, in order.
 */
public final class NativeGame {
  public static final int TOUCH_BEGAN = 0;
  public static final int TOUCH_MOVED = 1;
  public static final int TOUCH_ENDED = 2;
  public static final int TOUCH_CANCELLED = 3;

  private NativeGame() {}

  public static native boolean create(int width, int height, String writablePath,
      String contentPath, String[] launchOptions);
  public static native boolean surfaceCreated();
  public static native void surfaceChanged(int width, int height);
  public static native void surfaceLost();
  public static native boolean frame();
  public static native void touch(int phase, int pointerId, float x, float y);
  public static native void back();
  public static native void pause();
  public static native void resume();
  public static native boolean screenshot(String pngPath);
  public static native long frames();
  public static native void destroy();
}
