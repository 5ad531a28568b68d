import com.tavelune.wedding.HostDesk;
import com.tavelune.wedding.NativeGame;
import java.util.Random;
import java.util.concurrent.atomic.AtomicBoolean;

/**
 * Loaded by a class loader of the test host's own: loads the library, plays random touches,
 * back keys, pauses and answers on the host's threads for a number of frames, then ends the game.
 */
public final class SoakRun {
  private SoakRun() {}

  public static String run(String library, String content, String data, long frames)
      throws InterruptedException {
    System.load(library);
    final int width = 180;
    final int height = 320;
    HostDesk.alertAnswer = -2;  // never "Yes" to leaving the game
    if (!NativeGame.create(width, height, data, content, new String[] {"seed=11"})) {
      return "create refused";
    }
    AtomicBoolean running = new AtomicBoolean(true);
    long[] touches = {0};
    Thread render = new Thread(() -> {
      NativeGame.surfaceCreated();
      for (long f = 0; f < frames; ++f) NativeGame.frame();
      running.set(false);
      NativeGame.destroy();
    }, "GLThread");
    Thread input = new Thread(() -> {
      Random random = new Random(11);
      while (running.get()) {
        touches[0] += gesture(random, width, height);
        try {
          Thread.sleep(1);
        } catch (InterruptedException e) {
          return;
        }
      }
    }, "UIThread");
    Thread answers = new Thread(() -> {
      while (running.get()) {
        HostDesk.answerAll();
        Thread.yield();
      }
    }, "HostAnswers");
    render.start();
    input.start();
    answers.start();
    render.join();
    input.join();
    answers.join();
    return frames + " frames, " + touches[0] + " touches, " + HostDesk.calls().size()
        + " host calls";
  }

  /** One tap, drag, back key or trip to the background and back; returns the touches sent. */
  static int gesture(Random random, int width, int height) {
    float x = random.nextFloat() * width;
    float y = random.nextFloat() * height;
    int kind = random.nextInt(100);
    if (kind < 2) {
      NativeGame.back();
      return 0;
    }
    if (kind < 3) {
      NativeGame.pause();
      NativeGame.resume();
      return 0;
    }
    NativeGame.touch(NativeGame.TOUCH_BEGAN, 0, x, y);
    int moves = random.nextInt(12);
    for (int i = 0; i < moves; ++i) {
      x = Math.max(0, Math.min(width, x + random.nextFloat() * 40 - 20));
      y = Math.max(0, Math.min(height, y + random.nextFloat() * 40 - 20));
      NativeGame.touch(NativeGame.TOUCH_MOVED, 0, x, y);
    }
    NativeGame.touch(kind < 5 ? NativeGame.TOUCH_CANCELLED : NativeGame.TOUCH_ENDED, 0, x, y);
    return moves + 2;
  }
}
