import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/** A recorded player session: the window, the seed, the frames, the touches and what happened. */
final class SessionTape {
  /** One input: a touch (phase, x, y in window pixels) or the back key, before frame `frame`. */
  static final class Input {
    final long frame;
    final boolean backKey;
    final int phase;
    final float x;
    final float y;

    Input(long frame, boolean backKey, int phase, float x, float y) {
      this.frame = frame;
      this.backKey = backKey;
      this.phase = phase;
      this.x = x;
      this.y = y;
    }
  }

  int width;
  int height;
  String seed = "";
  long frames;
  int unlockLevel;
  final List<String> calls = new ArrayList<>();
  final List<Input> inputs = new ArrayList<>();

  static SessionTape read(Path path) throws IOException {
    SessionTape tape = new SessionTape();
    for (String line : Files.readAllLines(path)) {
      String[] w = line.split(" ");
      switch (w[0]) {
        case "window":
          tape.width = Integer.parseInt(w[1]);
          tape.height = Integer.parseInt(w[2]);
          break;
        case "seed":
          tape.seed = w[1];
          break;
        case "frames":
          tape.frames = Long.parseLong(w[1]);
          break;
        case "unlock":
          tape.unlockLevel = Integer.parseInt(w[1]);
          break;
        case "call":
          tape.calls.add(line.substring(5));
          break;
        case "touch":
          tape.inputs.add(new Input(Long.parseLong(w[1]), false, Integer.parseInt(w[2]),
              Float.parseFloat(w[3]), Float.parseFloat(w[4])));
          break;
        case "back":
          tape.inputs.add(new Input(Long.parseLong(w[1]), true, 0, 0, 0));
          break;
        default:
          throw new IOException("bad tape line: " + line);
      }
    }
    return tape;
  }
}
