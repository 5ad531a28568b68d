// The Android channel of the host bridge: outgoing calls to the Java host's static methods
// over JNI, the load entry, and the native callbacks exported under the host's package
// (com.tavelune.wedding). Built only into the JNI library.
#include <jni.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/log.h"
#include "host/host_channel.h"
#include "host/native_callbacks.h"
#include "host/native_start.h"

namespace wedding {

namespace {

// Set by JNI_OnLoad and null again after JNI_OnUnload; while it is null currentEnv gives no
// environment and host calls are skipped.
std::atomic<JavaVM*> gVm{nullptr};

// A native thread the channel attached is detached again when the thread ends.
struct AttachedThread {
  // True only for threads attached by currentEnv. Threads that Java started, or that other code
  // attached, must not be detached here.
  bool attached = false;
  ~AttachedThread() {
    if (JavaVM* vm = gVm.load(); attached && vm) vm->DetachCurrentThread();
  }
};

// A JNIEnv belongs to one thread, so it is asked for on every use and must not be stored or handed
// to another thread.
JNIEnv* currentEnv() {
  JavaVM* vm = gVm.load();
  if (!vm) return nullptr;
  JNIEnv* env = nullptr;
  jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (got == JNI_OK) return env;
  if (got != JNI_EDETACHED) return nullptr;
  // Constructed when a detached thread first gets here, so its destructor runs at the end of just
  // those threads.
  thread_local AttachedThread thread;
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
  thread.attached = true;
  return env;
}

// --- strings: UTF-8 on the native side, UTF-16 in Java (no modified-UTF-8 pitfalls) --------

std::u16string toUtf16(const std::string& s) {
  std::u16string out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // The leading bits give the number of continuation bytes, -1 for a byte that cannot start a
    // character. For C3 A9, C3 >> 5 is 6, so one byte follows; its low bits give 3, and (3 << 6) |
    // 0x29 is U+00E9.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    // A sequence cut off by the end of the string fails here, before a byte past the end is read.
    bool ok = extra >= 0 && i + extra < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      auto cc = static_cast<unsigned char>(s[i + k]);
      ok = (cc & 0xC0) == 0x80;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(u'\uFFFD');  // a broken byte becomes the replacement mark
      // Moves on by a single byte, so the rest of a broken sequence is judged afresh: E2 82 41
      // gives two marks and then "A".
      i += 1;
      continue;
    }
    // Above U+FFFF a surrogate pair is needed. U+1F600 less 0x10000 is 0xF600; its upper bits 0x3D
    // give D83D and its low ten bits 0x200 give DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += extra + 1;
  }
  return out;
}

// Expects a code point up to U+10FFFF that is not a surrogate, which toNative sees to. U+20AC
// takes the three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Copies a Java string (null reads as "") and releases its characters at once.
std::string toNative(JNIEnv* env, jstring text) {
  if (!text) return {};
  jsize length = env->GetStringLength(text);
  const jchar* chars = env->GetStringChars(text, nullptr);
  if (!chars) return {};
  std::string out;
  for (jsize i = 0; i < length; ++i) {
    char32_t cp = chars[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < length && chars[i + 1] >= 0xDC00 &&
        chars[i + 1] <= 0xDFFF) {
      // The reverse of the split in toUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is
      // U+1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (chars[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      // Half a surrogate pair has no valid UTF-8 form, so it turns into the replacement mark.
      cp = 0xFFFD;
    }
    appendUtf8(out, cp);
  }
  env->ReleaseStringChars(text, chars);
  return out;
}

// The result is a local reference that the caller must delete. NewString takes UTF-16 with a
// length, so embedded NULs and characters above U+FFFF pass unchanged, which NewStringUTF would
// not allow with plain UTF-8.
jstring toJava(JNIEnv* env, const std::string& s) {
  std::u16string wide = toUtf16(s);
  return env->NewString(reinterpret_cast<const jchar*>(wide.data()),
                        static_cast<jsize>(wide.size()));
}

// --- the channel ---------------------------------------------------------------------------

// Logs a pending Java exception (when asked) and clears it, so that the game goes on.
bool clearException(JNIEnv* env, const std::string& where, bool report) {
  if (!env->ExceptionCheck()) return false;
  jthrowable error = env->ExceptionOccurred();
  // Must come before the lookups below: most JNI functions may not be called while an exception is
  // pending.
  env->ExceptionClear();
  if (report && error) {
    std::string text = "(no description)";
    if (jclass cls = env->GetObjectClass(error)) {
      jmethodID toString = env->GetMethodID(cls, "toString", "()Ljava/lang/String;");
      auto desc = toString ? static_cast<jstring>(env->CallObjectMethod(error, toString)) : nullptr;
      // Looking up or running toString can throw in turn; that exception is dropped and the
      // placeholder text stays.
      if (env->ExceptionCheck()) env->ExceptionClear();
      if (desc) {
        text = toNative(env, desc);
        env->DeleteLocalRef(desc);
      }
      env->DeleteLocalRef(cls);
    }
    eng::log("host call %s threw %s; ignored", where.c_str(), text.c_str());
  }
  if (error) env->DeleteLocalRef(error);
  return true;
}

// A class reference local to the current native frame, let go when it goes out of scope.
struct LocalClass {
  JNIEnv* env = nullptr;
  jclass cls = nullptr;
  LocalClass(JNIEnv* e, jclass c) : env(e), cls(c) {}
  // A copy would delete the same local reference a second time.
  LocalClass(const LocalClass&) = delete;
  LocalClass& operator=(const LocalClass&) = delete;
  ~LocalClass() {
    if (cls) env->DeleteLocalRef(cls);
  }
  explicit operator bool() const { return cls != nullptr; }
};

// Host classes are cached: on Android a thread the game attached itself finds only system
// classes through FindClass. The cache holds weak references, so that it never keeps the
// host's class loader (and with it this library) from being collected.
class ClassCache {
 public:
  LocalClass find(JNIEnv* env, const std::string& path) {
    {
      std::lock_guard lock(guard);
      if (auto it = loaded.find(path); it != loaded.end()) {
        // A weak reference cannot be used directly, as its class may be collected at any moment.
        // NewLocalRef either pins the class for the caller or gives null when it is gone.
        auto strong = static_cast<jclass>(env->NewLocalRef(it->second));
        if (strong) return {env, strong};
        env->DeleteWeakGlobalRef(it->second);  // the class went with its loader
        loaded.erase(it);
      }
    }
    // Runs without the lock, since finding a class can run a Java class loader. Two threads may
    // therefore both get here for one path.
    jclass local = env->FindClass(path.c_str());
    // A failed lookup is not cached, so the next call tries again.
    if (clearException(env, path, false) || !local) return {env, nullptr};
    auto weak = static_cast<jclass>(env->NewWeakGlobalRef(local));
    std::lock_guard lock(guard);
    auto [it, inserted] = loaded.emplace(path, weak);
    // Another thread stored the class first: its entry stays, and the spare weak reference is
    // released.
    if (!inserted) env->DeleteWeakGlobalRef(weak);
    return {env, local};
  }

  // Needs a live environment, so it has to run while the VM is still known.
  void clear(JNIEnv* env) {
    std::lock_guard lock(guard);
    for (auto& [path, cls] : loaded) env->DeleteWeakGlobalRef(cls);
    loaded.clear();
  }

 private:
  std::mutex guard;
  std::unordered_map<std::string, jweak> loaded;
};

ClassCache& classes() {
  static ClassCache cache;
  return cache;
}

// Our signatures take only strings; the argument count must match or the call is refused.
int stringParameterCount(const std::string& signature) {
  // "()V" gives 0, two strings give 2, and "(I)V" gives -1, which matches no argument count.
  static const std::string kString = "Ljava/lang/String;";
  auto close = signature.find(')');
  if (signature.empty() || signature[0] != '(' || close == std::string::npos) return -1;
  std::string params = signature.substr(1, close - 1);
  int count = 0;
  for (size_t at = 0; at < params.size(); at += kString.size(), ++count)
    if (params.compare(at, kString.size(), kString) != 0) return -1;
  return count;
}

class JniChannel : public HostChannel {
 public:
  bool hasMethod(const std::string& classPath, const std::string& method,
                 const std::string& signature) override {
    JNIEnv* env = currentEnv();
    return env && lookup(env, classPath, method, signature);
  }

  std::optional<std::string> call(const HostCall& call) override {
    JNIEnv* env = currentEnv();
    if (!env) return std::nullopt;
    // Held until the call is over. The lookup below lets go of its own reference on return, and a
    // method id is valid only while its class stays loaded.
    LocalClass cls = classes().find(env, call.classPath);
    jmethodID id = lookup(env, call.classPath, call.method, call.signature);
    if (!cls || !id) return std::nullopt;
    // The JNI call reads as many values as the signature names; with fewer arguments it would read
    // past the end of the array.
    if (stringParameterCount(call.signature) != static_cast<int>(call.args.size())) {
      eng::log("host call %s%s does not fit its %zu arguments; skipped", call.method.c_str(),
               call.signature.c_str(), call.args.size());
      return std::nullopt;
    }
    return invoke(env, cls.cls, id, call);
  }

 private:
  static jmethodID lookup(JNIEnv* env, const std::string& classPath, const std::string& method,
                          const std::string& signature) {
    LocalClass cls = classes().find(env, classPath);
    if (!cls) return nullptr;
    jmethodID id = env->GetStaticMethodID(cls.cls, method.c_str(), signature.c_str());
    // A missing method leaves an exception pending, which has to be cleared before the next JNI
    // call. It is not logged, because asking for a method the host lacks is a normal case.
    if (clearException(env, method, false)) return nullptr;  // NoSuchMethodError: skipped
    return id;
  }

  static std::optional<std::string> invoke(JNIEnv* env, jclass cls, jmethodID id,
                                           const HostCall& call) {
    std::vector<jvalue> args(call.args.size());
    std::vector<jstring> locals;
    for (size_t i = 0; i < call.args.size(); ++i) {
      locals.push_back(toJava(env, call.args[i]));
      args[i].l = locals.back();
    }
    jstring answer = nullptr;
    // Just two return types are handled, String and void. A signature with another one would be
    // called as void, so it needs a branch of its own first.
    if (call.signature.ends_with(")Ljava/lang/String;"))
      answer = static_cast<jstring>(env->CallStaticObjectMethodA(cls, id, args.data()));
    else
      env->CallStaticVoidMethodA(cls, id, args.data());
    // Cleared before the answer is read, as toNative makes JNI calls of its own.
    bool threw = clearException(env, call.method, true);
    std::string result = threw ? "" : toNative(env, answer);  // a null answer reads as ""
    if (answer) env->DeleteLocalRef(answer);
    // A native thread that was attached has no Java frame to return to, so local references left
    // here would pile up until it is detached.
    for (jstring s : locals)
      if (s) env->DeleteLocalRef(s);
    if (threw) return std::nullopt;
    return result;
  }
};

}  // namespace

// --- load entry ----------------------------------------------------------------------------

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  // First, because currentEnv depends on it.
  gVm.store(vm);
  if (JNIEnv* env = currentEnv()) {
    // During JNI_OnLoad FindClass uses the class loader that loads this library, so the host
    // classes are found and cached now for threads that could not find them later. The returned
    // references are dropped at once; the cache entry is the purpose.
    classes().find(env, adActivityClass());
    classes().find(env, appActivityClass());
  }
  // Set before the start entry runs, so that code started from there already has a channel.
  setHostChannel(std::make_shared<JniChannel>());
  runNativeStartEntry();
  return JNI_VERSION_1_6;
}

// The host's class loader was collected: nothing may call into Java any more.
extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
  // The order matters: first the channel goes, so that new host calls find none; then the weak
  // references are released, which still needs the VM; the VM pointer is cleared last.
  setHostChannel(nullptr);
  if (JNIEnv* env = currentEnv()) classes().clear(env);
  gVm.store(nullptr);
  eng::log("library unloaded");
}

// --- native callbacks: com.tavelune.wedding.AdActivity and AppActivity ----------------------

extern "C" {

// Java finds these functions by their symbol, built from package, class and method name. Renaming
// one still compiles, but the host's native method then fails when it is called.
JNIEXPORT void JNICALL Java_com_tavelune_wedding_AdActivity_alertDidDismiss(JNIEnv* env, jclass,
                                                                            jstring alertId,
                                                                            jint buttonCode) {
  // The text is copied out of the Java string, so the native side does not depend on a reference
  // that ends with this call. A null id arrives as "".
  host_callbacks::alertDidDismiss(toNative(env, alertId), static_cast<int>(buttonCode));
}

JNIEXPORT void JNICALL
Java_com_tavelune_wedding_AdActivity_isInterstitialAvailable(JNIEnv*, jclass, jboolean ready) {
  // The host's answer to the bridge's call of the same name: that one takes nothing and returns
  // void, this one carries the result as a flag.
  host_callbacks::isInterstitialAvailable(ready == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_tavelune_wedding_AdActivity_RectCallback(JNIEnv*, jclass,
                                                                         jboolean loaded) {
  host_callbacks::rectCallback(loaded == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_tavelune_wedding_AdActivity_RewardPurchased(JNIEnv* env, jclass,
                                                                            jstring name) {
  host_callbacks::rewardPurchased(toNative(env, name));
}

JNIEXPORT void JNICALL Java_com_tavelune_wedding_AdActivity_RewardInterstitialPurchased(
    JNIEnv* env, jclass, jstring name) {
  host_callbacks::rewardInterstitialPurchased(toNative(env, name));
}

JNIEXPORT void JNICALL Java_com_tavelune_wedding_AdActivity_Pause(JNIEnv*, jclass) {
  host_callbacks::pause();
}

JNIEXPORT void JNICALL Java_com_tavelune_wedding_AdActivity_Resume(JNIEnv*, jclass) {
  host_callbacks::resume();
}

JNIEXPORT void JNICALL Java_com_tavelune_wedding_AppActivity_InternetCallback(JNIEnv*, jclass,
                                                                              jboolean online) {
  // This callback and the next are declared by AppActivity, not AdActivity; the class is part of
  // the symbol, so they cannot move without a change on the Java side.
  host_callbacks::internetCallback(online == JNI_TRUE);
}

JNIEXPORT void JNICALL Java_com_tavelune_wedding_AppActivity_ImagePicker(JNIEnv* env, jclass,
                                                                         jstring path) {
  // A null path reaches the callback as an empty string.
  host_callbacks::imagePicker(toNative(env, path));
}

}  // extern "C"

}  // namespace wedding
