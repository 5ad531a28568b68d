// How the bridge reaches the host: through the current channel, with the trace line for every
// call that arrives. Used by the host bridge and the native callbacks; scenes use the bridge.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "host/host_channel.h"

namespace wedding {

namespace host_bridge {

// JNI signatures the bridge uses.
inline constexpr const char* kVoid = "()V";
inline constexpr const char* kStringVoid = "(Ljava/lang/String;)V";
inline constexpr const char* kTwoStringsVoid = "(Ljava/lang/String;Ljava/lang/String;)V";
inline constexpr const char* kAlertSignature =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
    "String;)Ljava/lang/String;";

// Whether the host has the method (false without a channel).
bool has(const std::string& classPath, const std::string& method, const std::string& signature);
// Calls it. std::nullopt when there is no channel, the method is missing or the call failed.
std::optional<std::string> call(const std::string& classPath, const std::string& method,
                                const std::string& signature, std::vector<std::string> args = {});

}  // namespace host_bridge

}  // namespace wedding
