// The native start entry the host's load entry calls. The application registers the function
// that creates its application object, so the host bridge never depends on the application.
#pragma once

namespace wedding {

using NativeStart = void (*)();

void setNativeStartEntry(NativeStart start);
// Runs the registered start entry; logs and does nothing when none is registered.
void runNativeStartEntry();

}  // namespace wedding
