// The application's life cycle as the platform drives it.
#pragma once
#include <string>

namespace eng {

struct SurfaceAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, samples = 0;
};

class Application {
 public:
  Application();
  virtual ~Application();
  static Application* getInstance();
  virtual void initGLContextAttrs() {}  // the game fills surfaceAttributes()
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  static SurfaceAttributes& surfaceAttributes();
  // Name of the window the platform creates when none exists yet.
  void setWindowTitle(const char* title);
  const char* windowTitle() const { return title_; }

 private:
  std::string titleStorage_;
  const char* title_ = "";
};

}  // namespace eng
