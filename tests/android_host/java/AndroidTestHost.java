import com.tavelune.wedding.HostDesk;
import com.tavelune.wedding.NativeGame;
import java.awt.image.BufferedImage;
import java.io.File;
import java.lang.ref.WeakReference;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import javax.imageio.ImageIO;

/**
 * A host application of our own for the native library, the way a phone's activity drives it:
 * a render thread steps the frames, a UI thread sends touches and keys, and an answer thread
 * answers alerts and rewarded videos.
 *
 * <p>session LIB CONTENT DATA TAPE SHOT RECORDED: plays a recorded session through the library and
 * checks that it ends as recorded (the same host calls, the same progress, the same picture).
 *
 * <p>soak CLASSES LIB CONTENT DATA FRAMES: random touches, keys and answers for FRAMES frames from
 * a class loader of its own, which is then let go so that the library unloads.
 */
public final class AndroidTestHost {
  public static void main(String[] args) throws Exception {
    if (args.length == 7 && args[0].equals("session")) {
      System.exit(playSession(args) ? 0 : 1);
    } else if (args.length == 6 && args[0].equals("soak")) {
      System.exit(soakAndUnload(args) ? 0 : 1);
    }
    System.err.println("usage: session LIB CONTENT DATA TAPE SHOT RECORDED"
        + " | soak CLASSES LIB CONTENT DATA FRAMES");
    System.exit(2);
  }

  static boolean playSession(String[] a) throws Exception {
    System.load(a[1]);
    SessionTape tape = SessionTape.read(Paths.get(a[4]));
    if (!NativeGame.create(tape.width, tape.height, a[3], a[2], new String[] {"seed=" + tape.seed})) {
      System.err.println("create refused");
      return false;
    }
    FrameLockstep lockstep = new FrameLockstep();
    boolean[] shotTaken = {false};
    Thread render = new Thread(() -> {
      if (!NativeGame.surfaceCreated()) {
        lockstep.stop();
        return;
      }
      try {
        for (long f = 0; f < tape.frames; ++f) {
          if (!lockstep.awaitRenderTurn(f)) return;
          NativeGame.frame();
          lockstep.frameDone(f);
        }
      } catch (InterruptedException e) {
        return;
      }
      shotTaken[0] = NativeGame.screenshot(a[5]);
      NativeGame.destroy();
    }, "GLThread");
    Thread answers = new Thread(() -> {
      try {
        for (long f = 0; f < tape.frames; ++f) {
          if (!lockstep.awaitAnswerTurn(f)) return;
          HostDesk.answerAll();
          lockstep.answered(f);
        }
      } catch (InterruptedException e) {
        // the session is over
      }
    }, "HostAnswers");
    Thread input = new Thread(() -> sendInputs(tape, lockstep), "UIThread");
    render.start();
    answers.start();
    input.start();
    render.join();
    lockstep.stop();
    input.join();
    answers.join();
    return checkSession(tape, a, shotTaken[0]);
  }

  static void sendInputs(SessionTape tape, FrameLockstep lockstep) {
    int next = 0;
    try {
      for (long f = 0; f < tape.frames; ++f) {
        if (!lockstep.awaitInputTurn(f)) return;
        for (; next < tape.inputs.size() && tape.inputs.get(next).frame == f; ++next) {
          SessionTape.Input in = tape.inputs.get(next);
          if (in.backKey) {
            NativeGame.back();
          } else {
            NativeGame.touch(in.phase, 0, in.x, in.y);
          }
        }
        lockstep.inputsSent(f);
      }
    } catch (InterruptedException e) {
      // the session is over
    }
  }

  static boolean checkSession(SessionTape tape, String[] a, boolean shotTaken) throws Exception {
    boolean ok = true;
    List<String> calls = HostDesk.calls();
    if (!calls.equals(tape.calls)) {
      System.err.println("host calls differ from the recording:\n  got      " + calls
          + "\n  recorded " + tape.calls);
      ok = false;
    }
    int unlock = storedUnlockLevel(Paths.get(a[3], "store.json"));
    if (unlock != tape.unlockLevel) {
      System.err.println("UnlockLevel " + unlock + ", recorded " + tape.unlockLevel);
      ok = false;
    }
    double difference = shotTaken ? meanDifference(new File(a[5]), new File(a[6])) : 255;
    if (difference > 3.0) {
      System.err.println("end picture differs from the recording by " + difference);
      ok = false;
    }
    if (ok) {
      System.out.printf("session replayed: %d frames, %d inputs, %d host calls as recorded,"
          + " UnlockLevel %d, picture within %.2f%n", tape.frames, tape.inputs.size(),
          calls.size(), unlock, difference);
    }
    return ok;
  }

  static int storedUnlockLevel(Path store) throws Exception {
    Matcher m = Pattern.compile("\"UnlockLevel\"\\s*:\\s*(-?\\d+)").matcher(Files.readString(store));
    return m.find() ? Integer.parseInt(m.group(1)) : -1;
  }

  static double meanDifference(File one, File two) throws Exception {
    BufferedImage a = ImageIO.read(one);
    BufferedImage b = ImageIO.read(two);
    if (a == null || b == null || a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight()) {
      return 255;
    }
    double sum = 0;
    for (int y = 0; y < a.getHeight(); ++y) {
      for (int x = 0; x < a.getWidth(); ++x) {
        int p = a.getRGB(x, y);
        int q = b.getRGB(x, y);
        for (int shift = 0; shift < 24; shift += 8) {
          sum += Math.abs(((p >> shift) & 255) - ((q >> shift) & 255));
        }
      }
    }
    return sum / (3.0 * a.getWidth() * a.getHeight());
  }

  static boolean soakAndUnload(String[] a) throws Exception {
    URL classes = new File(a[1]).toURI().toURL();
    URLClassLoader loader = new URLClassLoader(new URL[] {classes},
        ClassLoader.getPlatformClassLoader());
    Class<?> soak = loader.loadClass("SoakRun");
    Method run = soak.getMethod("run", String.class, String.class, String.class, long.class);
    String summary = (String) run.invoke(null, a[2], a[3], a[4], Long.parseLong(a[5]));
    WeakReference<ClassLoader> gone = new WeakReference<>(loader);
    loader.close();
    loader = null;
    soak = null;
    run = null;
    for (int i = 0; i < 50 && gone.get() != null; ++i) {
      System.gc();
      Thread.sleep(100);
    }
    if (gone.get() != null) {
      System.err.println("the host's class loader was not collected: the library stays loaded");
      return false;
    }
    System.out.println("soak done: " + summary + "; class loader collected, library unloaded");
    return true;
  }
}
