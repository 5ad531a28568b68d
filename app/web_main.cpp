// The game in a browser page: the in-game host (dialogs, the video card, sharing as a
// download) plays the host application's part, as on the desktop. Each scene's content is
// fetched when the game first asks for the scene.
#include "app/app_delegate.h"
#include "core/scene_flow.h"
#include "host/desktop/desktop_host.h"
#include "web/web_app.h"
#include "web/web_content.h"

int main() {
  using namespace wedding;
  gameStartEntry();
  installDesktopHost({});
  setContentGate([](int sceneNo, std::function<void()> ready) {
    return eng::web::needContent(sceneNo, std::move(ready));
  });
  return eng::web::run(*currentApp());
}
