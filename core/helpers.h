// Small node, effect and sound helpers that shorten scene code. They hold no state.
#pragma once
#include <memory>
#include <string>

#include "core/screen_fit.h"
#include "engine/action.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"

namespace wedding {

// Where nodes not in use wait, far outside the window: they are parked there instead of being
// removed, so their actions and pictures stay ready.
inline constexpr eng::Vec2 kParked{10000, 10000};

eng::Sprite* createBackground(eng::Node* parent, const std::string& file);
// createBackground showing the design frame plus the fit's gaps (gapX at the sides, gapY above
// and below), so that after the layer's fit scale the picture reaches every edge of the window.
// Backgrounds are drawn larger than the frame, centred on it, so taller and wider screens see
// more of the scenery; past the picture's own margins its edge rows stretch.
eng::Sprite* createTallBackground(eng::Node* parent, const std::string& file, const ScreenFit& fit);
// The same window on a background sprite's current picture (after a picture change).
void showFrameAndGaps(eng::Sprite* background, const ScreenFit& fit);
// "spa_panel.png" is the trays' board (660 x 270, the size the scenes place) with a raised back of
// kPanelHeadroom above it and wider sides, so trays and thumbnails resting on the board's top
// line stand inside the panel. Sets the anchor that puts the board's point (0.5, boardAnchorY)
// at the sprite's position, so the scenes' positions keep meaning what they did.
inline constexpr float kPanelHeadroom = 70;
void anchorOnBoard(eng::Sprite* panel, float boardAnchorY);
eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 position);
eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 position,
                          float scaleX, float scaleY);
eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 position,
                          int zOrder);
eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 position,
                          float scale);
std::shared_ptr<eng::Sprite> createTempSprite(const std::string& file, eng::Vec2 position);
eng::Label* createText(eng::Node* parent, const std::string& text, const std::string& font,
                       eng::Vec2 position, float size);

// One pulse around the scale `node` has now: shrink by `shrink` on both axes over `halfPeriod`
// seconds, then grow back over as long. The press feedback runs it once; StartPulse for ever.
eng::FiniteActionPtr scalePulse(const eng::Node* node, float shrink, float halfPeriod);
// The endless pulse of a button that asks to be pressed (the play and next buttons).
void startPulse(eng::Node* node, float shrink = 0.1f, float halfPeriod = 0.5f);

// Adds the particle effect `plist` to `parent` at `position` and z-order `z`; it removes itself
// once its particles are gone. Returns the effect (owned by `parent`).
eng::ParticleSystem* addBurst(eng::Node* parent, const std::string& plist, eng::Vec2 position,
                              int z = 0);

// A node whose picture could not be read has no size, so nothing could be tapped there: it gets
// `size` and a plain card of that size beneath it, with a line naming `what` it is, so the
// player can still go on.
// A node with a picture is left as it is.
void plainCardIfMissing(eng::Node* node, eng::Size size, const std::string& what);

// Whether `point` (in `reference`'s space) lies in `node`'s bounding box.
bool isTouching(const eng::Node* node, eng::Vec2 point, const eng::Node* reference);

// One of the eight "CommonSparcle%d.mp3" at random.
void playSparkle();

// Effects are played once at pitch 1.0, pan 0.0 and gain 1.0 unless looping is asked for.
unsigned playEffect(const std::string& file, bool loop = false);
void stopEffect(unsigned id);
void stopAllEffects();

// Drops every picture the texture cache holds, then the ones no node uses any more; pictures on
// screen stay alive with their sprites. Keeps texture memory low between scenes and before a
// window-sized render texture is made.
void emptyTextureCache();

// Window size in design units (640 by 1136 after launch).
eng::Size winSize();

}  // namespace wedding
