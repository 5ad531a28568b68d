// The application object: launch, background and foreground.
#pragma once
#include "engine/application.h"

namespace wedding {

class AppDelegate : public eng::Application {
 public:
  AppDelegate();
  ~AppDelegate() override;
  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};

// The native start entry: creates the one application object (replacing an earlier one).
void gameStartEntry();
AppDelegate* currentApp();

}  // namespace wedding
