#include "support/sighted_hands.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/director.h"
#include "engine/store.h"

namespace wedding {

namespace {

// Content folders, in the order the game searches them.
const char* const kFolders[] = {"Common",      "MehndiView", "HandClean", "SpaView",
                                "LevelScreen", "MainScreen", "Particles", "Makeup",
                                "GirlDressup", "PhotoShoot", "Icon_Ad"};

}  // namespace

const std::vector<WindowShape>& SightedShapes() {
  static const std::vector<WindowShape> shapes{
      {640, 1136}, {1080, 2340}, {1440, 3200}, {1536, 2048}};
  return shapes;
}

const eng::Image& PictureNamed(const std::string& name) {
  static std::map<std::string, eng::Image> read;
  auto it = read.find(name);
  if (it != read.end()) return it->second;
  eng::Image picture;
  for (const char* folder : kFolders) {
    picture = BuiltPicture(folder, name);
    if (!picture.empty()) break;
  }
  return read.emplace(name, std::move(picture)).first->second;
}

void SightedHands::launchAt(WindowShape s) {
  shape = s;
  launchOptions["seed"] = "7";
  launch(s.width, s.height);
}

eng::Image SightedHands::look() {
  ++looksTaken;
  return CurrentFrame();
}

PixelBox SightedHands::band(float top, float bottom) const {
  const int y0 = static_cast<int>(top * static_cast<float>(shape.height));
  const int y1 = static_cast<int>(bottom * static_cast<float>(shape.height));
  return {0, y0, shape.width, y1 - y0};
}

PixelBox SightedHands::around(eng::Vec2 centre, float halfUnits) const {
  const int half = static_cast<int>(halfUnits * unit());
  return {static_cast<int>(centre.x) - half, static_cast<int>(centre.y) - half, 2 * half, 2 * half};
}

PictureMatch SightedHands::find(const eng::Image& frame, const std::string& picture, PixelBox area,
                                float scaleOnScreen, double maxScore) const {
  const eng::Image& built = PictureNamed(picture);
  EXPECT_FALSE(built.empty()) << "no built picture " << picture;
  return FindPicture(frame, built, unit(), area, maxScore, scaleOnScreen);
}

PictureMatch SightedHands::findPulsing(const eng::Image& frame, const std::string& picture,
                                       PixelBox area) const {
  PictureMatch best;
  for (float scale : {1.0f, 0.95f, 0.9f, 0.85f, 0.8f}) {
    const PictureMatch m = find(frame, picture, area, scale);
    if (m.score < best.score) best = m;
  }
  return best;
}

void SightedHands::downAt(eng::Vec2 at) {
  fingerAt = at;
  driver().down(at.x, at.y);
}

void SightedHands::moveTo(eng::Vec2 at) {
  fingerAt = at;
  driver().move(at.x, at.y);
}

void SightedHands::lift() {
  driver().up(fingerAt.x, fingerAt.y);
}

void SightedHands::tapAt(eng::Vec2 at) {
  downAt(at);
  lift();
  driver().step();
}

::testing::AssertionResult SightedHands::openLevelBySight(int level) {
  eng::director().getStore().setIntegerForKey("UnlockLevel", level);
  eng::director().getStore().flush();
  driver().wait(2.5);  // the title's buttons have slid in
  eng::Image frame = look();
  const PictureMatch play = find(frame, "MainPlay.png");
  if (!play.found) return stuck(frame, "no play button on the title screen");
  tapAt(play.centre);
  driver().wait(3.0);  // the level screen's first sweep back to level 1
  const std::string card = "Level_" + std::to_string(level) + ".png";
  for (int swipe = 0; swipe < 10; ++swipe) {
    frame = look();
    // Every card shares its frame: only a close match is this level's art.
    const PictureMatch m = find(frame, card, {}, 1.0f, 6);
    if (m.found) {
      tapAt(m.centre);
      driver().wait(1.0);
      return ::testing::AssertionSuccess();
    }
    // The next page comes from the right.
    const float y = 0.5f * static_cast<float>(shape.height);
    downAt({0.8f * static_cast<float>(shape.width), y});
    for (int step = 1; step <= 12; ++step)
      moveTo({(0.8f - 0.05f * static_cast<float>(step)) * static_cast<float>(shape.width), y});
    lift();
    driver().wait(1.0);
  }
  return stuck(frame, "level " + std::to_string(level) + "'s card never showed");
}

::testing::AssertionResult SightedHands::stuck(const eng::Image& frame, const std::string& what) {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  std::replace(name.begin(), name.end(), '/', '_');
  const std::filesystem::path path =
      std::filesystem::path(WEDDING_BINARY_DIR) / "reference-failures" / "stuck" / (name + ".png");
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  frame.savePng(path.string(), false);
  return ::testing::AssertionFailure() << what << "; the frame is " << path;
}

std::string SightedHands::reference(const std::string& activity, const std::string& step) const {
  return activity + "/" + ShapeName(shape.width, shape.height) + "/" + step;
}

}  // namespace wedding
