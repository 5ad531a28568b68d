// The one application object the platform drives.
#include "engine/application.h"

namespace eng {
namespace {
Application* gInstance = nullptr;
}

Application::Application() {
  gInstance = this;
}

Application::~Application() {
  if (gInstance == this) gInstance = nullptr;
}

Application* Application::getInstance() {
  return gInstance;
}

SurfaceAttributes& Application::surfaceAttributes() {
  static SurfaceAttributes attributes;
  return attributes;
}

void Application::setWindowTitle(const char* title) {
  // Kept as a copy: callers may pass a temporary buffer.
  titleStorage_ = title ? title : "";
  title_ = titleStorage_.c_str();
}

void Application::setLaunchOptions(std::map<std::string, std::string> options) {
  launchOptions_ = std::move(options);
}

std::string Application::launchOption(const std::string& key) const {
  auto it = launchOptions_.find(key);
  return it == launchOptions_.end() ? std::string() : it->second;
}

}  // namespace eng
