// The host bridge against a real JVM: the game's calls arrive in Java with their arguments in
// order, the Java side calls every native callback (one from a second Java thread), and a Java
// method that throws leaves the game running.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/globals.h"
#include "engine/director.h"
#include "host/host_bridge.h"
#include "host/host_channel.h"
#include "support/game_fixture.h"

using namespace wedding;

namespace {

// The JNI naming rule for a static native of a class in our package.
std::string exportedName(const std::string& cls, const std::string& method) {
  // Gluing the parts together is enough only for names without an underscore, which JNI would
  // write as "_1", and for natives that are not overloaded, which would need a signature suffix.
  // AdActivity and Pause give Java_com_tavelune_wedding_AdActivity_Pause.
  return "Java_com_tavelune_wedding_" + cls + "_" + method;
}

struct NativeBinding {
  const char* cls;
  const char* method;
  const char* signature;
};

// The signatures have to agree with the Java declarations. RegisterNatives looks up name and
// signature together, so a parameter type changed on one side only ends in Jvm::error and fails
// SetUp.
const NativeBinding kNatives[] = {
    {"AdActivity", "alertDidDismiss", "(Ljava/lang/String;I)V"},
    {"AdActivity", "isInterstitialAvailable", "(Z)V"},
    {"AdActivity", "RectCallback", "(Z)V"},
    {"AdActivity", "RewardPurchased", "(Ljava/lang/String;)V"},
    {"AdActivity", "RewardInterstitialPurchased", "(Ljava/lang/String;)V"},
    {"AdActivity", "Pause", "()V"},
    {"AdActivity", "Resume", "()V"},
    {"AppActivity", "InternetCallback", "(Z)V"},
    {"AppActivity", "ImagePicker", "(Ljava/lang/String;)V"},
};

// One VM per process, made the first time a test needs it. The natives are bound from the
// exported symbols (found by their JNI names), and the load entry runs as the VM would run it.
struct Jvm {
  JavaVM* vm = nullptr;
  // Belongs to the thread that created the VM, the one running the tests. Another thread must not
  // use this pointer.
  JNIEnv* env = nullptr;
  // Taken once, after JNI_OnLoad, and installed again by SetUp for each test.
  std::shared_ptr<HostChannel> channel;
  // Empty means that the VM is up and every native is bound. SetUp checks it before touching env.
  std::string error;

  Jvm() {
    std::string classPath = std::string("-Djava.class.path=") + HOST_JVM_CLASSES;
    // The option keeps a bare pointer into classPath, so that string has to stay alive until
    // JNI_CreateJavaVM returns. -Xcheck:jni has the VM check the JNI calls made to it, and -Xrs
    // cuts down its own use of signals, which the test process shares.
    JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                              {const_cast<char*>("-Xcheck:jni"), nullptr},
                              {const_cast<char*>("-Xrs"), nullptr}};
    // Zeroing the struct leaves ignoreUnrecognized false, so an option the VM doesn't know stops
    // it from starting.
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 3;
    args.options = options;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
      error = "the JVM did not start";
      return;
    }
    // The loop doesn't stop at a failure. With several bad entries, error names the last one.
    // JNI_OnLoad is then not run and channel stays null.
    for (const auto& n : kNatives) bind(n);
    if (!error.empty()) return;
    JNI_OnLoad(vm, nullptr);
    channel = currentHostChannel();
  }

  void bind(const NativeBinding& n) {
    // dlsym sees only dynamic symbols, so the natives have to be exported from the test program or
    // from a library it has loaded. Being linked in is not enough.
    void* fn = dlsym(RTLD_DEFAULT, exportedName(n.cls, n.method).c_str());
    if (!fn) {
      error = "no exported " + exportedName(n.cls, n.method);
      return;
    }
    jclass cls = env->FindClass((std::string("com/tavelune/wedding/") + n.cls).c_str());
    JNINativeMethod method{const_cast<char*>(n.method), const_cast<char*>(n.signature), fn};
    // The null test comes first so that RegisterNatives never receives a missing class. Either
    // failure leaves a Java exception pending, which must be cleared before the loop's next
    // FindClass.
    if (!cls || env->RegisterNatives(cls, &method, 1) != JNI_OK) {
      env->ExceptionClear();
      error = std::string("the Java host declares no native ") + n.method + n.signature;
    }
    if (cls) env->DeleteLocalRef(cls);
  }
};

Jvm& jvm() {
  static Jvm* instance = new Jvm();  // never destroyed: a VM cannot be made twice
  return *instance;
}

class JvmBridge : public GameFixture {
 protected:
  // The VM and the static state of HostProbe outlive a single test, so both flags are reset here
  // and the last drain throws away calls left from the test before or from the launch. The error
  // check comes first because env is of no use without a VM.
  void SetUp() override {
    ASSERT_TRUE(jvm().error.empty()) << jvm().error;
    launch();
    setHostChannel(jvm().channel);  // the game talks to Java from here on
    call("setInterstitialReady", "(Z)V", false);
    call("setAlertsThrow", "(Z)V", false);
    drain();
  }

  JNIEnv* env() { return jvm().env; }

  // The arguments travel through C varargs, where nothing checks them against the signature:
  // "(Z)V" needs one boolean, "()V" none. A failed ASSERT leaves only this helper, and the test
  // body carries on.
  template <class... A>
  void call(const char* method, const char* signature, A... args) {
    jclass probe = env()->FindClass("com/tavelune/wedding/HostProbe");
    jmethodID id = env()->GetStaticMethodID(probe, method, signature);
    ASSERT_NE(id, nullptr) << method;
    env()->CallStaticVoidMethod(probe, id, args...);
    ASSERT_FALSE(env()->ExceptionCheck()) << method;
    env()->DeleteLocalRef(probe);
  }
  void callWithString(const char* method, const std::string& text, int code) {
    jstring s = env()->NewStringUTF(text.c_str());
    call(method, "(Ljava/lang/String;I)V", s, static_cast<jint>(code));
    env()->DeleteLocalRef(s);
  }

  // The characters are copied before they are released, as the pointer is invalid afterwards. JNI
  // hands them over as modified UTF-8, which equals plain UTF-8 for ASCII text such as a simple
  // id.
  std::string javaString(jstring s) {
    const char* chars = env()->GetStringUTFChars(s, nullptr);
    std::string out(chars);
    env()->ReleaseStringUTFChars(s, chars);
    return out;
  }

  std::string lastAlertId() {
    jclass probe = env()->FindClass("com/tavelune/wedding/HostProbe");
    jmethodID id = env()->GetStaticMethodID(probe, "lastAlertId", "()Ljava/lang/String;");
    auto s = static_cast<jstring>(env()->CallStaticObjectMethod(probe, id));
    if (env()->ExceptionCheck()) return "";
    std::string out = javaString(s);
    env()->DeleteLocalRef(s);
    env()->DeleteLocalRef(probe);
    return out;
  }

  // The calls Java recorded since the last drain.
  std::vector<std::string> drain() {
    // The text is fetched as bytes because JNI's own string functions use modified UTF-8, where a
    // character such as the bride emoji takes six bytes instead of four and would not equal the
    // literals in the tests.
    jclass probe = env()->FindClass("com/tavelune/wedding/HostProbe");
    jmethodID id = env()->GetStaticMethodID(probe, "drainUtf8", "()[B");
    auto bytes = static_cast<jbyteArray>(env()->CallStaticObjectMethod(probe, id));
    // A throw in Java becomes an entry no test expects, so the comparison fails with a readable
    // reason.
    if (env()->ExceptionCheck()) return {"(drain threw)"};
    std::string text(static_cast<size_t>(env()->GetArrayLength(bytes)), '\0');
    env()->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()),
                              reinterpret_cast<jbyte*>(text.data()));
    env()->DeleteLocalRef(bytes);
    env()->DeleteLocalRef(probe);
    std::vector<std::string> out;
    // Splits at line feeds: "a\nb" gives "a" (0 to 1) and "b" (2 to 3), then at is 4, past the
    // size of 3, and the loop ends. Empty text gives an empty list, not a list with one empty
    // string.
    for (size_t at = 0; !text.empty() && at <= text.size();) {
      size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      out.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    return out;
  }

  eng::KeyValueStore& store() { return eng::director().getStore(); }
};

TEST_F(JvmBridge, EveryCallOfTheGameArrivesWithItsArgumentsInOrder) {
  call("setInterstitialReady", "(Z)V", true);
  // A start value that the callback's tag + b can't produce, so an answer that never came would
  // show.
  int answered = -5;
  HostBridge::showRewardVideo("video");
  EXPECT_TRUE(HostBridge::isShowFullScreenAdAvailable());  // answered through the callback
  HostBridge::showFullScreenAd();
  HostBridge::showBannerAd();
  HostBridge::hideBannerAd();
  HostBridge::showRectAd();
  HostBridge::hideRectAd();
  // The buttons change places on the way: "No", "Yes", "" arrive in Java as ""|Yes|No. Showing an
  // alert also hides the banner first, which accounts for the second HideBanner() in the list.
  HostBridge::showWithCallback("Quit", "Do you want to quit the game?", "No", "Yes", "", 7848,
                               [&](int tag, HostBridge::ButtonType b) { answered = tag + b; });
  HostBridge::updateApp();
  openShare("Wedding.png");
  openRate();
  EXPECT_EQ(drain(),
            (std::vector<std::string>{
                "ShowRewardAd(video)", "isInterstitialAvailable()", "ShowFullScreenAd()",
                "ShowBanner()", "HideBanner()", "ShowRectBanner()", "HideRectBanner()",
                "HideBanner()", "showNativeAlert(Quit|Do you want to quit the game?||Yes|No)",
                "inAppUpdate()", "SaveImageAndroidJNI(Wedding.png)", "openRatePage()"}));
  EXPECT_FALSE(env()->ExceptionCheck());

  ASSERT_EQ(HostBridge::pendingAlertCount(), 1u);
  callWithString("dismissHere", lastAlertId(), -1);  // the game's own thread: runs at once
  // Code -1 reaches the callback as button value 1, so answered is 7849. The dismissal also brings
  // the banner back, the one call left to drain.
  EXPECT_EQ(answered, 7848 + 1);
  EXPECT_EQ(drain(), (std::vector<std::string>{"ShowBanner()"}));
}

TEST_F(JvmBridge, TheCallsNoSceneMakesArriveToo) {
  // A single button lands in the last of the three button places, hence "|||OK".
  HostBridge::show("Note", "Saved", "OK");
  HostBridge::showRewardInterstitial("bonus");
  HostBridge::checkFullScreenAdAvailable();
  HostBridge::openURL("https://rate.example/w");
  HostBridge::saveImageToJni("Wedding.png");
  HostBridge::shareImageToJni("Wedding.png");
  HostBridge::openGallery();
  HostBridge::showNotification("Wedding", "Your bride is ready");
  HostBridge::showInappRating();
  // This query and the check after it use the same Java method, so isNetworkConnected() is
  // expected twice.
  EXPECT_TRUE(HostBridge::isInternetConnectionAvailable());
  HostBridge::checkInternetConnection();
  EXPECT_EQ(drain(), (std::vector<std::string>{
                         "HideBanner()", "showNativeAlert(Note|Saved|||OK)",
                         "ShowRewardInterstitialAd(bonus)", "isInterstitialAvailable()",
                         "openURL(https://rate.example/w)", "SaveToGallery(Wedding.png)",
                         "ShareDialog(Wedding.png)", "openGalleryCpp()",
                         "DisplayNotification(Wedding|Your bride is ready)", "showInappRating()",
                         "isNetworkConnected()", "isNetworkConnected()"}));
  EXPECT_EQ(HostBridge::pendingAlertCount(), 0u);  // no callback: nothing stored
}

TEST_F(JvmBridge, MissingJavaMethodsAreSkippedAndQueriesFallBack) {
  HostBridge::createAds();
  EXPECT_FALSE(HostBridge::isRectAdShown());
  // With no Java method to ask, the answer follows this stored key: false before it is set, true
  // after.
  store().setBoolForKey("IsRectLoaded", true);
  EXPECT_TRUE(HostBridge::isRectAdShown());
  EXPECT_FALSE(env()->ExceptionCheck());
  EXPECT_TRUE(drain().empty());
}

TEST_F(JvmBridge, TextOutsideAsciiCrossesIntact) {
  // The literal is split after \xa9 because a hex escape takes in every hex digit that follows,
  // and the "e" would become part of it.
  HostBridge::showNotification(
      "Mari\xc3\xa9"
      "e",
      "\xf0\x9f\x91\xb0 ready");
  EXPECT_EQ(drain(), (std::vector<std::string>{"DisplayNotification(Mari\xc3\xa9"
                                               "e|\xf0\x9f\x91\xb0 ready)"}));
}

TEST_F(JvmBridge, AThrowingJavaMethodLeavesTheGameRunning) {
  // Java records the call before it throws, so it still appears in the drain below. The openRate()
  // after it shows that no pending exception blocks the next call.
  HostBridge::keyBackPressed();
  EXPECT_FALSE(env()->ExceptionCheck());
  EXPECT_TRUE(logged("host call keyBackPressed threw java.lang.RuntimeException: host failure"));
  openRate();
  EXPECT_EQ(drain(), (std::vector<std::string>{"keyBackPressed()", "openRatePage()"}));

  call("setAlertsThrow", "(Z)V", true);
  showYesNoAlert("Quit", "Do you want to quit the game?", 7848, [] {});
  EXPECT_FALSE(env()->ExceptionCheck());
  // A failed alert can never be dismissed, so its callback must not stay stored.
  EXPECT_EQ(HostBridge::pendingAlertCount(), 0u);
  EXPECT_TRUE(logged("showNativeAlert failed"));
  driver().wait(0.5);
  EXPECT_FALSE(sceneName().empty());
}

TEST_F(JvmBridge, JavaCallsEveryCallbackAndTheKeysAreRightAfterwards) {
  // Has to be false at the start, or the check at the end would prove nothing.
  ASSERT_FALSE(isCheckUnlock.load());
  call("callEveryCallback", "()V");
  // No frame is stepped after the Java call, so these callbacks have to write their keys without
  // waiting for the main loop.
  EXPECT_TRUE(store().getBoolForKey("isInterstitialAvailable"));
  EXPECT_TRUE(store().getBoolForKey("IsRectLoaded"));
  EXPECT_TRUE(store().getBoolForKey("IsInterNetConnection"));
  const std::string path =
      "/sdcard/DCIM/mari\xc3\xa9"
      "e \xf0\x9f\x91\xb0.jpg";
  EXPECT_EQ(store().getStringForKey("FatchedPhotoName"), path);
  EXPECT_TRUE(store().getBoolForKey("IsPhotoFatched"));
  EXPECT_TRUE(logged("onActivityResult2==" + path));
  EXPECT_TRUE(store().getBoolForKey("bonus"));
  EXPECT_TRUE(store().getBoolForKey("video"));  // granted on the second Java thread
  EXPECT_TRUE(isCheckUnlock.load());
}

TEST_F(JvmBridge, DismissalFromAJavaThreadRunsOnTheMainThread) {
  std::thread::id ranOn;
  int runs = 0;
  showYesNoAlert("Back", "m", 2225, [&] {
    ranOn = std::this_thread::get_id();
    ++runs;
  });
  std::string id = lastAlertId();
  // Drops the calls made by showing the alert, so that the last check sees only what the dismissal
  // causes.
  drain();
  callWithString("dismissFromThread", id, -1);
  // The dismissal is only queued so far. The callback runs inside the next step, on the thread
  // that drives the game.
  EXPECT_EQ(runs, 0);
  driver().step(1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(drain(), (std::vector<std::string>{"ShowBanner()"}));
}

TEST_F(JvmBridge, PauseAndResumeFromAJavaThreadWaitForTheMainThread) {
  call("pauseFromThread", "()V");
  EXPECT_FALSE(eng::director().isPaused());
  driver().step(1);
  EXPECT_TRUE(eng::director().isPaused());
  call("resumeFromThread", "()V");
  // Also shows that a paused director still runs queued work, without which the resume could never
  // take effect.
  driver().step(1);
  EXPECT_FALSE(eng::director().isPaused());
}

// A thread the VM has never seen is attached for the call and detached when it ends.
TEST_F(JvmBridge, CallsFromAnUnattachedThreadArrive) {
  // The join makes sure the call has been recorded before the drain reads the list.
  std::thread([] { HostBridge::showBannerAd(); }).join();
  EXPECT_EQ(drain(), (std::vector<std::string>{"ShowBanner()"}));
}

}  // namespace
