#include "menus/level_screen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/item_strip.h"
#include "core/scene_flow.h"
#include "engine/action.h"
#include "engine/director.h"

namespace wedding {

namespace {

constexpr eng::Size kPageSize{640, 870};
constexpr eng::Vec2 kPageViewPosition{0, 100};
constexpr int kPageViewZ = 2;
constexpr uint8_t kLockOpacity = 150;
constexpr eng::Size kLevelCardSize{551, 776};
constexpr eng::Vec2 kGetFreePosition{275, 444};

// Runs a task every frame while on the running scene (the screen's own update comes and goes
// with the reward's polling).
class EveryFrame : public eng::Node {
 public:
  explicit EveryFrame(std::function<void()> task) : task_(std::move(task)) {}
  void update(float) override { task_(); }

 private:
  std::function<void()> task_;
};

// The page of the highest open level ("UnlockLevel" reaches 11 once level 10 has been started).
int highestOpenPage() {
  const int unlocked = eng::director().getStore().getIntegerForKey("UnlockLevel");
  return std::clamp(unlocked, 1, LevelScreen::kLevelCount) - 1;
}

}  // namespace

std::shared_ptr<eng::Scene> LevelScreen::createScene(const SceneContext& context) {
  return GameLayer::createSceneOf<LevelScreen>("LevelScreen", context);
}

eng::ui::Button* LevelScreen::levelButton(int level) const {
  // Slot 0 of the array is never filled, so numbers below 1 are refused along with those above 10.
  return level >= 1 && level <= kLevelCount ? levelButtons[level] : nullptr;
}

eng::Sprite* LevelScreen::lockBadge(int level) const {
  return level >= 1 && level <= kLevelCount ? lockBadges[level] : nullptr;
}

void LevelScreen::setup() {
  buildHomeButton();
  backgroundSprite = createTallBackground(this, "MainBG.jpg", fit());
  buildPageView();
  for (int level = 1; level <= kLevelCount; ++level) buildLevel(level);
  startPageAnimation();  // after the pages exist, so the first page shows from the first frame
  addChild(std::make_shared<EveryFrame>([this] {
    keepCardsNearTheOneShown();
    prepareChosenLevel();
  }))->scheduleUpdate();
}

void LevelScreen::buildHomeButton() {
  homeSprite = createSprite(this, "Btn_Home.png", eng::Vec2{}, 100);
  const eng::Size size = homeSprite->getContentSize();
  homeSprite->setPosition(0.6f * size.width, winSize().height - 0.6f * size.height + fit().gapY);
}

void LevelScreen::buildPageView() {
  auto view = eng::ui::PageView::create();
  view->setDirection(eng::ui::ScrollDirection::Horizontal);
  view->setAnchorPoint(eng::Vec2{0, 0});
  view->setContentSize(kPageSize);
  view->setPosition(kPageViewPosition);
  view->setTouchEnabled(true);
  view->setBounceEnabled(true);
  view->setSwallowTouches(true);
  view->setInnerContainerSize(eng::Size{kPageSize.width * kLevelCount, kPageSize.height});
  pages = addChild(view, kPageViewZ);
}

void LevelScreen::startPageAnimation() {
  eng::ui::PageView* view = pages;
  if (isFirst) {
    // First visit of the run: sweep from the last level back to the first.
    isFirst = false;
    view->setCurrentPageIndex(kLevelCount - 1);
    runAction(
        eng::seq(eng::delayTime(0.1f), eng::callFunc([view] { view->scrollToPage(0, 2.0f); })));
    return;
  }
  const int page = highestOpenPage();
  runAction(eng::seq(eng::delayTime(0.1f),
                     eng::callFunc([view, page] { view->scrollToPage(page, 0.1f); }),
                     eng::delayTime(0.2f), eng::callFunc([view] { view->setTouchEnabled(true); })));
}

void LevelScreen::buildLevel(int level) {
  auto button = createNumberedButton(formatNumbered("Level_%d.png", {level}), level,
                                     [this](eng::ui::Button*, int tapped) { selectLevel(tapped); });
  eng::ui::Button* raw = button.get();
  plainCardIfMissing(
      raw, kLevelCardSize,
      formatNumbered("level card %d", {level}));  // a level is chosen on its card: it must be there
  pages->addPage(button);
  levelButtons[level] = raw;

  const eng::Size size = raw->getContentSize();
  eng::Sprite* lock =
      createSprite(raw, "LevelLock.png", eng::Vec2{size.width / 2, size.height / 2});
  lock->setColor(eng::Color3B::kBlack);
  lock->setOpacity(kLockOpacity);
  createSprite(lock, "level_getFree.png", kGetFreePosition);
  if (isLevelOpen(level)) lock->setScale(0);  // scale 0 is what "open" means to the tap
  lockBadges[level] = lock;
}

void LevelScreen::selectLevel(int level) {
  eng::Sprite* badge = lockBadge(level);
  // Once a level is on its way in, other cards (the first visit's sweep still moves them under
  // the finger) choose nothing: the scene being opened is the first choice's.
  if (!badge || startedLevel) return;
  if (badge->getScaleX() == 0) {
    startLevel(level);
  } else {
    offeredLevel = level;  // the last closed level tapped is the one a reward opens
    reward.offer("Watch a video ad to unlock this for free");
  }
}

void LevelScreen::startLevel(int level) {
  eng::ui::Button* button = levelButtons[level];
  startedLevel = level;
  pages->setTouchEnabled(false);
  pressFeedback(button, "Tap Button New.mp3");
  button->setTouchEnabled(false);
  playEffect("ToolDone.mp3");
  addBurst(this, "ToolDone.plist", eng::Vec2{winSize().width / 2, winSize().height / 2}, 100000);
  // The level's scene is built in the next frame and its pictures upload in the frames after,
  // so the change itself only swaps the scenes.
  scheduleOnce([this](float) { chosen = prepareView(sceneOfLevel(startedLevel)); }, 0.0f,
               "PrepareLevel");
  scheduleOnce([this](float) { replaceScene(); }, 0.5f, "ReplaceScene");
}

void LevelScreen::openOfferedLevel() {
  if (eng::Sprite* badge = lockBadge(offeredLevel)) {
    badge->setScale(0);
    isLevelUnlocked[offeredLevel] = true;
  }
}

void LevelScreen::update(float) {
  reward.poll();
}

// A card is a large picture of its own (6.5 MiB on the GPU at 1080x2340): only the cards within
// a page of the view keep theirs; the others read theirs again when they scroll back in.
void LevelScreen::keepCardsNearTheOneShown() {
  // Once a level is chosen only what can still be seen keeps its storage: the level's own
  // pictures are uploading beside the screen's.
  const float kept = startedLevel ? 1.0f : 1.5f;
  const float shown = -pages->getInnerPosition().x / kPageSize.width;
  eng::TextureCache& cache = eng::director().getTextureCache();
  for (int level = 1; level <= kLevelCount; ++level) {
    if (std::abs(static_cast<float>(level - 1) - shown) < kept) continue;
    eng::ui::Button* card = levelButtons[level];
    for (eng::Sprite* s :
         {card->getRendererNormal(), card->getRendererPressed(), card->getRendererDisabled()})
      if (s) cache.giveUpStorage(s->getTexture());
  }
}

void LevelScreen::replaceScene() {
  nextView(sceneOfLevel(startedLevel), std::move(chosen));
}

// Two pictures a frame: a page costs a few milliseconds to upload.
void LevelScreen::prepareChosenLevel() {
  if (eng::Scene* scene = chosen.scene())
    eng::director().getTextureCache().uploadPicturesOf(*scene, 2);
}

bool LevelScreen::touchBegan(eng::Vec2 point) {
  if (homeSprite->getBoundingBox().containsPoint(point)) {
    pressFeedback(homeSprite);
    disableTouch();
    runAction(eng::seq(eng::delayTime(0.4f), eng::callFunc([] { nextView(kMainScreen); })));
  }
  return true;
}

void LevelScreen::keyBack() {
  disableKeyback();
  disableTouch();
  stopAllEffects();
  nextView(kMainScreen);
}

}  // namespace wedding
