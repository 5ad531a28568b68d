import com.tavelune.wedding.AdActivity;
import com.tavelune.wedding.HostProbe;

/**
 * Loads the real JNI library the way the Android host does (System.load runs JNI_OnLoad), then
 * checks both directions through the exported names: a dismissal of an unknown alert makes the
 * library bring the banner back through the JNI channel.
 */
public final class LibraryLoadCheck {
  public static void main(String[] args) {
    System.load(args[0]);
    HostProbe.drain();
    AdActivity.alertDidDismiss("no-such-alert", -1);
    AdActivity.Pause();
    AdActivity.Resume();
    AdActivity.RewardInterstitialPurchased("");
    String[] calls = HostProbe.drain();
    if (calls.length != 1 || !calls[0].equals("ShowBanner()")) {
      System.err.println("expected ShowBanner() from the library, got " + String.join(", ", calls));
      System.exit(1);
    }
    System.out.println("library loaded; both directions work");
  }
}
