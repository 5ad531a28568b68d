/*
 * Holds the process-wide host channel and trace function, and sends the bridge's calls through
 * them. Both live in one state behind a mutex; readers take a copy under the lock and use it after
 * letting go. A call first asks the channel whether the method exists, then writes its trace line,
 * then goes to the host.
 */
#include "host/host_channel.h"

#include <mutex>

#include "host/host_call.h"

namespace wedding {

namespace {

struct ChannelState {
  std::mutex mutex;
  std::shared_ptr<HostChannel> channel;
  std::function<void(const std::string&)> trace;
};

ChannelState& state() {
  static ChannelState s;
  return s;
}

std::function<void(const std::string&)> currentTrace() {
  std::lock_guard lock(state().mutex);
  // Returned by value so that the trace runs without the lock; it may then call setHostTrace
  // itself without a deadlock.
  return state().trace;
}

std::string traceArgument(const std::string& arg) {
  // Quotes and backslashes are escaped only inside a quoted argument: a"b stays as it is, while a
  // "b" becomes "a \"b\"".
  if (!arg.empty() && arg.find(' ') == std::string::npos) return arg;
  std::string quoted = "\"";
  for (char c : arg) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string bareClassName(const std::string& classPath) {
  auto slash = classPath.find_last_of('/');
  return slash == std::string::npos ? classPath : classPath.substr(slash + 1);
}

std::string adActivityClass() {
  return std::string(kHostPackage) + "/AdActivity";
}
std::string appActivityClass() {
  return std::string(kHostPackage) + "/AppActivity";
}

void setHostChannel(std::shared_ptr<HostChannel> channel) {
  std::lock_guard lock(state().mutex);
  state().channel = std::move(channel);
}

std::shared_ptr<HostChannel> currentHostChannel() {
  std::lock_guard lock(state().mutex);
  return state().channel;
}

void setHostTrace(std::function<void(const std::string&)> trace) {
  std::lock_guard lock(state().mutex);
  state().trace = std::move(trace);
}

std::string hostTraceLine(const HostCall& call) {
  // For example, ShowRewardAd of AdActivity with the argument coins gives "host
  // AdActivity.ShowRewardAd coins".
  std::string line = "host " + bareClassName(call.classPath) + "." + call.method;
  // Appended piece by piece: `" " + std::string` trips GCC 12's false -Wrestrict in release.
  for (const auto& arg : call.args) line.append(" ").append(traceArgument(arg));
  return line;
}

namespace host_bridge {

bool has(const std::string& classPath, const std::string& method, const std::string& signature) {
  auto channel = currentHostChannel();
  return channel && channel->hasMethod(classPath, method, signature);
}

// The trace sees exactly the calls that reach the host: a missing method is not traced.
std::optional<std::string> call(const std::string& classPath, const std::string& method,
                                const std::string& signature, std::vector<std::string> args) {
  auto channel = currentHostChannel();
  if (!channel || !channel->hasMethod(classPath, method, signature)) return std::nullopt;
  HostCall call{classPath, method, signature, std::move(args)};
  // Traced before the call is made, so a call that then throws in the host still has its line, and
  // lines of calls nested in it come after it.
  if (auto trace = currentTrace()) trace(hostTraceLine(call));
  return channel->call(call);
}

}  // namespace host_bridge

}  // namespace wedding
