#include "web/web_content.h"

#include <emscripten.h>

#include <map>
#include <utility>
#include <vector>

namespace eng::web {

namespace {

struct Requests {
  std::map<int, std::vector<std::function<void()>>> waiting;
  std::vector<int> arrived;
  bool packageCame = false;
};

Requests& requests() {
  static Requests r;
  return r;
}

}  // namespace
}  // namespace eng::web

// The page's answer to a request (packages.js); the game goes on at the next frame, inside the
// main loop, rather than from the browser's network callback.
extern "C" EMSCRIPTEN_KEEPALIVE void wedding_web_content_ready(int key) {
  eng::web::requests().arrived.push_back(key);
}

// Any package that came, asked for or fetched in the background.
extern "C" EMSCRIPTEN_KEEPALIVE void wedding_web_package_came() {
  eng::web::requests().packageCame = true;
}

// clang-format off
EM_JS(int, wedding_content_need, (int key), {
  return Module.weddingContent ? Module.weddingContent.need(key) : 1;
});
// clang-format on

namespace eng::web {

bool needContent(int key, std::function<void()> ready) {
  if (wedding_content_need(key)) return true;
  requests().waiting[key].push_back(std::move(ready));
  return false;
}

bool takePackageCame() {
  return std::exchange(requests().packageCame, false);
}

void runArrivedContent() {
  Requests& r = requests();
  std::vector<int> keys = std::exchange(r.arrived, {});
  for (int key : keys) {
    auto it = r.waiting.find(key);
    if (it == r.waiting.end()) continue;
    std::vector<std::function<void()>> calls = std::move(it->second);
    r.waiting.erase(it);
    for (auto& call : calls) call();
  }
}

}  // namespace eng::web
