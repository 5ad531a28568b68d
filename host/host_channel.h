// One outgoing channel to the host application: a static method by class path, name and JNI
// signature, with string arguments. Implemented over JNI (Android, test JVM), by the desktop
// host in-process, and by a recording channel for tests.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wedding {

struct HostCall {
  std::string classPath;  // e.g. kHostPackage + "/AdActivity"
  std::string method;     // e.g. "showNativeAlert"
  std::string signature;  // JNI signature, e.g. "()V"
  std::vector<std::string> args;
};

class HostChannel {
 public:
  virtual ~HostChannel() = default;
  // Whether the host has this static method (lookup only).
  virtual bool hasMethod(const std::string& classPath, const std::string& method,
                         const std::string& signature) = 0;
  // Calls it; returns the string result for methods that return one. std::nullopt when the
  // method is missing (or threw).
  virtual std::optional<std::string> call(const HostCall& call) = 0;
};

// Java package path of the two host classes, with '/' separators.
inline constexpr const char* kHostPackage = "com/tavelune/wedding";
std::string adActivityClass();   // kHostPackage + "/AdActivity"
std::string appActivityClass();  // kHostPackage + "/AppActivity"
// The bare class name of a class path: "com/tavelune/wedding/AdActivity" -> "AdActivity".
std::string bareClassName(const std::string& classPath);

// The channel every host call goes through (set by app/ at start; tests set a recording one).
void setHostChannel(std::shared_ptr<HostChannel> channel);

// The current channel, shared so that a call in flight keeps it alive while another thread
// swaps it (tests replace the channel between cases).
std::shared_ptr<HostChannel> currentHostChannel();

// Receives one line per call that reaches the host: "host CLASS.METHOD ARGS" (class = the bare
// class name, arguments separated by spaces, quoted when empty or when they contain a space).
// Empty function: no trace.
void setHostTrace(std::function<void(const std::string&)> trace);
// The trace line for a call (exposed for tests of the format).
std::string hostTraceLine(const HostCall& call);

}  // namespace wedding
