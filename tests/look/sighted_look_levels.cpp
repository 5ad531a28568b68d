// The level screen as the player sees it: which card shows, bringing a card in, a closed card.
#include <algorithm>
#include <cmath>

#include "core/globals.h"
#include "engine/director.h"
#include "tests/look/sighted_look_player.h"

namespace wedding {

namespace {

constexpr int kLevels = 10;

std::string cardName(int level) {
  return "Level_" + std::to_string(level) + ".png";
}

}  // namespace

int SightedLookTest::levelShown(const eng::Image& frame, PictureMatch* where, double maxScore) {
  int best = 0;
  PictureMatch bestMatch;
  for (int level = 1; level <= kLevels; ++level) {
    // Cards are large: half the sharpness tells them apart.
    const PictureMatch match =
        findAt(frame, {"LevelScreen", cardName(level)}, {}, maxScore, kSharpness / 2);
    if (match.found && match.score < bestMatch.score) {
      best = level;
      bestMatch = match;
    }
  }
  if (where) *where = bestMatch;
  return best;
}

void SightedLookTest::openFromLevelScreen(int unlockLevel, int level, double settle) {
  eng::director().getStore().setIntegerForKey("UnlockLevel", unlockLevel);
  eng::director().getStore().flush();
  relaunch();
  showScene(kLevelScreen);
  driver().wait(2.5);  // the first visit's sweep is over
  ASSERT_TRUE(openLevelCard(level));
  driver().wait(settle);
}

bool SightedLookTest::openLevelCard(int level) {
  const float y = height() / 2.0f;
  for (int tries = 0; tries < 4; ++tries) {
    const eng::Image frame = look();
    PictureMatch card;
    const int shown = levelShown(frame, &card);
    if (shown == 0) {
      stuck(frame, "level-screen-no-card");
      return false;
    }
    if (shown == level) {
      touch(card.centre);
      driver().wait(0.6);  // the card's press, its burst, then the scene change
      return true;
    }
    // One swipe a page: right to left brings the next level in.
    const float dir = shown < level ? -1.0f : 1.0f;
    for (int page = 0; page < std::abs(level - shown); ++page) {
      swipe({width() / 2.0f - dir * 0.3f * width(), y}, {width() / 2.0f + dir * 0.3f * width(), y});
      driver().wait(0.6);
    }
  }
  stuck(look(), "level-screen-card-" + std::to_string(level));
  return false;
}

PictureMatch SightedLookTest::findLockedCard(const eng::Image& frame, int level) {
  // The card as the level screen draws it closed: the veil tinted black at 150 of 255 over the
  // card, the get-free sign on the veil at (275, 444) of the card (all built at two pixels a unit).
  eng::Image card = picture({"LevelScreen", cardName(level)});
  const eng::Image& veil = picture({"LevelScreen", "LevelLock.png"});
  const eng::Image& sign = picture({"LevelScreen", "level_getFree.png"});
  if (card.empty() || veil.width != card.width || veil.height != card.height) return {};
  for (size_t i = 0; i + 3 < card.pixels.size(); i += 4) {
    const float shade = 1.0f - veil.pixels[i + 3] / 255.0f * (150.0f / 255.0f);
    for (int c = 0; c < 3; ++c)
      card.pixels[i + c] = static_cast<uint8_t>(card.pixels[i + c] * shade);
  }
  const int left = 2 * 275 - sign.width / 2, top = card.height - 2 * 444 - sign.height / 2;
  for (int y = 0; y < sign.height; ++y) {
    for (int x = 0; x < sign.width; ++x) {
      const int cx = left + x, cy = top + y;
      if (cx < 0 || cy < 0 || cx >= card.width || cy >= card.height) continue;
      const uint8_t* s = &sign.pixels[(static_cast<size_t>(y) * sign.width + x) * 4];
      uint8_t* d = &card.pixels[(static_cast<size_t>(cy) * card.width + cx) * 4];
      const float a = s[3] / 255.0f;
      for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(s[c] * a + d[c] * (1 - a));
    }
  }
  const float sharpness = std::min(unit(), kSharpness / 2);
  const View view = viewOf(frame, {}, sharpness);
  return view.toWindow(
      FindPrepared(view.image, PreparePicture(card, sharpness, 1.0f, 2.0f, 200), {}, 16));
}

bool SightedLookTest::leaveByMenu() {
  const eng::Image frame = look();
  const PictureMatch menu =
      mustFind(frame, {"Common", "Btn_Menu.png"}, part(0, 0, 0.5f, 0.3f), "menu-button");
  if (!menu.found) return false;
  touch(menu.centre);
  driver().wait(0.5);
  if (!host().dismissLastAlert(-1)) {  // the host's own dialog: "Yes"
    ADD_FAILURE() << "the menu button asked nothing";
    return false;
  }
  driver().wait(1.0);
  return true;
}

}  // namespace wedding
