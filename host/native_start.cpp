/*
 * Keeps one start function for the whole process; registering again replaces it, and running calls
 * it on the caller's thread.
 */
#include "host/native_start.h"

#include "engine/log.h"

namespace wedding {

namespace {
NativeStart registeredStart = nullptr;
}

void setNativeStartEntry(NativeStart start) {
  registeredStart = start;
}

void runNativeStartEntry() {
  if (!registeredStart) {
    eng::logLine(eng::LogLevel::Error, "main", "no native start entry is registered");
    return;
  }
  registeredStart();
}

}  // namespace wedding
