// A stand-in for the game's progress writes, for the kill test: it starts the way the game
// does (the store in the data folder, then the launch's first-run defaults and repair) and then
// raises "UnlockLevel" again and again exactly as the scene flow does (set, then flush).
//
//   progress_writer DIR write   prints "start N", then "writing N" / "wrote N" around each save
//   progress_writer DIR check   prints "start N" and stops (what a restart reads)
#include <cstdio>
#include <cstring>

#include "core/progress.h"
#include "engine/director.h"
#include "engine/log.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: progress_writer DIR write|check\n");
    return 2;
  }
  eng::setLogSink([](eng::LogLevel, const std::string&, const std::string&) {});
  eng::director().getFileSystem().setWritablePath(argv[1]);
  eng::director().openStore();
  wedding::secureProgress();
  auto& store = eng::director().getStore();
  int level = store.getIntegerForKey("UnlockLevel");
  std::printf("start %d\n", level);
  std::fflush(stdout);
  if (std::strcmp(argv[2], "write") != 0) return 0;
  for (;;) {
    level = level % wedding::kLastUnlockLevel + 1;
    std::printf("writing %d\n", level);
    std::fflush(stdout);
    store.setIntegerForKey("UnlockLevel", level);
    if (!store.flush()) return 1;
    std::printf("wrote %d\n", level);
    std::fflush(stdout);
  }
}
