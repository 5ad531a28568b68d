/*
 * Mirrors a folder of the in-memory file system to IndexedDB through Emscripten's IDBFS. Mounting
 * reads the stored files in and then calls back into C++, which runs the ready callback. After
 * that, syncStoredFolder() compares a signature of the folder with the last one and starts a write
 * only when they differ.
 */
#include "web/web_storage.h"

#include <emscripten.h>

#include <filesystem>
#include <system_error>

#include "engine/log.h"

namespace {

// Holds the callback between the mount and the JavaScript completion, which passes back nothing
// but an ok flag.
std::function<void()>& readyCallback() {
  static std::function<void()> callback;
  return callback;
}

// What the folder holds, as one number that changes when a file is written or replaced.
unsigned long long folderSignature(const std::string& folder) {
  unsigned long long signature = 0;
  // With an error code a missing folder is walked as an empty one, which gives the signature 0.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::error_code e;
    const auto size = entry.is_regular_file(e) ? entry.file_size(e) : 0;
    const auto time = std::filesystem::last_write_time(entry.path(), e).time_since_epoch().count();
    // The multiplication makes each entry's place count, so equal sums spread differently over the
    // files still tend to give different numbers.
    signature = signature * 1099511628211ull + static_cast<unsigned long long>(size) +
                static_cast<unsigned long long>(time);
  }
  return signature;
}

}  // namespace

// Runs the callback on failure too, so the game starts with an empty folder instead of waiting for
// good.
extern "C" EMSCRIPTEN_KEEPALIVE void wedding_web_storage_ready(int ok) {
  if (!ok) eng::log("web: the browser's storage could not be read; progress starts afresh");
  if (auto callback = std::move(readyCallback())) callback();
}

// clang-format off
EM_JS(void, wedding_mount_idbfs, (const char* folder), {
  const path = UTF8ToString(folder);
  try { FS.mkdir(path); } catch (e) {}
  try { FS.mount(IDBFS, {}, path); } catch (e) { Module._wedding_web_storage_ready(0); return; }
  FS.syncfs(true, err => Module._wedding_web_storage_ready(err ? 0 : 1));
});

// One write at a time; a change during a write is written by one more pass after it.
EM_JS(void, wedding_sync_idbfs, (), {
  if (Module.weddingSyncing) { Module.weddingSyncAgain = true; return; }
  Module.weddingSyncing = true;
  const pass = () => FS.syncfs(false, err => {
    if (err) console.log("web: the browser's storage could not be written: " + err);
    if (Module.weddingSyncAgain) { Module.weddingSyncAgain = false; pass(); return; }
    Module.weddingSyncing = false;
  });
  pass();
});
// clang-format on

namespace eng::web {

void mountStoredFolder(const std::string& folder, std::function<void()> ready) {
  // Stored before mounting, because a failed mount reports back from inside the next call.
  readyCallback() = std::move(ready);
  wedding_mount_idbfs(folder.c_str());
}

namespace {
unsigned long long& lastSignature() {
  static unsigned long long signature = 0;
  return signature;
}
}  // namespace

void syncStoredFolder(const std::string& folder) {
  const unsigned long long now = folderSignature(folder);
  // The remembered signature starts at 0, so the first call on a folder with files normally writes
  // it once even if nothing changed.
  if (now == lastSignature()) return;
  lastSignature() = now;
  wedding_sync_idbfs();
}

}  // namespace eng::web
