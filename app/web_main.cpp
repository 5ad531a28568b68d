// The game in a browser page: the in-game host (dialogs, the video card, sharing as a
// download) plays the host application's part, as on the desktop.
#include "app/app_delegate.h"
#include "host/desktop/desktop_host.h"
#include "web/web_app.h"

int main() {
  using namespace wedding;
  GameStartEntry();
  InstallDesktopHost({});
  return eng::web::run(*CurrentApp());
}
