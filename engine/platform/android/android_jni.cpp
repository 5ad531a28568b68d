// The entry points a Java host calls: static native methods of com.tavelune.wedding.NativeGame.
// Which thread calls which is written beside each method in hosted_game.h.
#include <jni.h>

#include <map>
#include <string>

#include "android/hosted_game.h"

namespace {

// Turns each Java call into one call on the single HostedGame that game() returns. Strings and
// option arrays are copied into standard types first, so no JNI reference is kept after a call
// returns, and a null string or array becomes an empty one. Results go back as JNI_TRUE or
// JNI_FALSE, or as a jlong for the frame count. The exported names spell out the Java package,
// class and method, so renaming either side breaks the lookup.
std::string toNative(JNIEnv* env, jstring text) {
  if (!text) return {};
  const char* chars = env->GetStringUTFChars(text, nullptr);
  if (!chars) return {};
  std::string value = chars;
  env->ReleaseStringUTFChars(text, chars);
  return value;
}

// "key=value" strings; an entry without "=" is a flag that reads as "1".
std::map<std::string, std::string> toOptions(JNIEnv* env, jobjectArray entries) {
  std::map<std::string, std::string> options;
  if (!entries) return options;
  const jsize count = env->GetArrayLength(entries);
  for (jsize i = 0; i < count; ++i) {
    auto entry = static_cast<jstring>(env->GetObjectArrayElement(entries, i));
    std::string text = toNative(env, entry);
    // Frees the reference inside the loop, because local references otherwise pile up until the
    // native method returns and the table for them is limited.
    if (entry) env->DeleteLocalRef(entry);
    // Only the first "=" splits, so "a=b=c" gives key "a" with value "b=c", and "a=" gives "a"
    // with an empty value.
    const size_t eq = text.find('=');
    std::string key = eq == std::string::npos ? text : text.substr(0, eq);
    std::string value = eq == std::string::npos ? std::string("1") : text.substr(eq + 1);
    // A key given twice keeps its last value.
    options.insert_or_assign(std::move(key), std::move(value));
  }
  return options;
}

eng::android::HostedGame& game() {
  return eng::android::hostedGame();
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_tavelune_wedding_NativeGame_create(JNIEnv* env, jclass,
                                                                       jint width, jint height,
                                                                       jstring writablePath,
                                                                       jstring contentPath,
                                                                       jobjectArray launchOptions) {
  eng::android::HostConfig config;
  config.width = width;
  config.height = height;
  config.writablePath = toNative(env, writablePath);
  config.contentPath = toNative(env, contentPath);
  config.launchOptions = toOptions(env, launchOptions);
  // Only records the settings; the game itself launches in the first surfaceCreated.
  return game().create(config) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_tavelune_wedding_NativeGame_surfaceCreated(JNIEnv*, jclass) {
  // True once the game has launched, also for a surface that arrives after the launch.
  return game().surfaceCreated() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_tavelune_wedding_NativeGame_surfaceChanged(JNIEnv*, jclass,
                                                                           jint width,
                                                                           jint height) {
  game().surfaceChanged(width, height);
}

JNIEXPORT void JNICALL Java_com_tavelune_wedding_NativeGame_surfaceLost(JNIEnv*, jclass) {
  game().surfaceLost();
}

JNIEXPORT jboolean JNICALL Java_com_tavelune_wedding_NativeGame_frame(JNIEnv*, jclass) {
  // False means no step ran because the game has not launched.
  return game().frame() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_tavelune_wedding_NativeGame_touch(JNIEnv*, jclass, jint phase,
                                                                  jint pointerId, jfloat x,
                                                                  jfloat y) {
  // The phase number passes through unchanged; HostedGame maps it and drops one it does not know.
  game().touch(phase, pointerId, x, y);
}

JNIEXPORT void JNICALL Java_com_tavelune_wedding_NativeGame_back(JNIEnv*, jclass) {
  game().back();
}

JNIEXPORT void JNICALL Java_com_tavelune_wedding_NativeGame_pause(JNIEnv*, jclass) {
  game().pause();
}

JNIEXPORT void JNICALL Java_com_tavelune_wedding_NativeGame_resume(JNIEnv*, jclass) {
  game().resume();
}

JNIEXPORT jboolean JNICALL Java_com_tavelune_wedding_NativeGame_screenshot(JNIEnv* env, jclass,
                                                                           jstring path) {
  return game().screenshot(toNative(env, path)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jlong JNICALL Java_com_tavelune_wedding_NativeGame_frames(JNIEnv*, jclass) {
  return static_cast<jlong>(game().frames());
}

JNIEXPORT void JNICALL Java_com_tavelune_wedding_NativeGame_destroy(JNIEnv*, jclass) {
  // Afterwards create is accepted again.
  game().destroy();
}

}  // extern "C"
