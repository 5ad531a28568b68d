// The application's life cycle as the platform drives it.
#pragma once
#include <map>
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
  // Options the host hands over at launch (on the desktop, the command line's), read by the
  // application in applicationDidFinishLaunching; an option never given reads as "".
  void setLaunchOptions(std::map<std::string, std::string> options);
  std::string launchOption(const std::string& key) const;

 private:
  std::string titleStorage_;
  const char* title_ = "";
  std::map<std::string, std::string> launchOptions_;
};

}  // namespace eng
