/*
 * Creates the sprite first, since the taller texture rectangle is worked out from its content
 * size.
 */
#include "menus/menu_background.h"

#include "core/globals.h"
#include "core/helpers.h"

eng::Sprite* CreateMenuBackground(eng::Node* parent, const std::string& file) {
  eng::Sprite* background = createBackground(parent, file);
  const eng::Size picture = background->getContentSize();
  // With iGapY 50, a 1136-high picture gets a rectangle from -50 to 1186.
  background->setTextureRect(
      eng::Rect(0, -iGapY, picture.width, picture.height + 2 * iGapY));
  return background;
}
