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

namespace {

// Whether `a` matches the frame at `box` at least as well as `b`, judged only where the two
// pictures differ (a gem's colour on look-alike rings; everything else they share).
bool CloserWhereTheyDiffer(const eng::Image& frame, PixelBox box, const eng::Image& a,
                           const eng::Image& b) {
  long toA = 0, toB = 0;
  for (int y = 0; y < box.height; ++y)
    for (int x = 0; x < box.width; ++x) {
      const eng::Color4B p = a.at(x, y), q = b.at(x, y);
      if (p.a < 250 || q.a < 250) continue;
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 60) continue;
      const eng::Color4B f = frame.at(box.x + x, box.y + y);
      toA += std::abs(f.r - p.r) + std::abs(f.g - p.g) + std::abs(f.b - p.b);
      toB += std::abs(f.r - q.r) + std::abs(f.g - q.g) + std::abs(f.b - q.b);
    }
  return toA <= toB;
}

}  // namespace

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

PictureMatch SightedHands::findAmongLookAlikes(const eng::Image& frame, const std::string& wanted,
                                               const std::vector<std::string>& family,
                                               PixelBox area) const {
  // Look-alikes drawn at a fractional scale match each other nearly as well as themselves, so
  // no score alone tells them apart, and the wanted one's best place may be a neighbour. The
  // area is cut into windows one and a half pictures wide, each holding at most one whole
  // picture; the wanted one's best place in each window is held against every other member
  // where the two differ, and a place goes to the wanted one when it is the closer there. Frame and
  // pictures are shrunk to about two design units a pixel first, where thin lines are smooth alike
  // and every place can be tried.
  const int block = std::max(1, static_cast<int>(std::lround(2 * unit())));
  const float ppu = unit() / static_cast<float>(block);
  const eng::Image small = Shrink(frame, block);
  const PixelBox a = area.empty() ? PixelBox{0, 0, frame.width, frame.height} : area;
  const PixelBox smallArea{a.x / block, a.y / block, a.width / block, a.height / block};
  std::vector<eng::Image> pictures;
  for (const std::string& name : family) pictures.push_back(Shrink(PictureNamed(name), 4));
  const size_t w =
      static_cast<size_t>(std::find(family.begin(), family.end(), wanted) - family.begin());
  PictureMatch found;
  if (w >= family.size()) return found;
  const int tw = std::max(1, static_cast<int>(std::lround(pictures[w].width * ppu / 0.5f)));
  for (int left = smallArea.x; left < smallArea.x + smallArea.width; left += (tw + 1) / 2) {
    const PixelBox window{left, smallArea.y, tw + tw / 2, smallArea.height};
    const PictureMatch place =
        FindPictureStepped(small, pictures[w], ppu, 1, window, 1e9, 1.0f, 0.5f);
    if (place.score >= 1e9) continue;
    const eng::Image shownWanted = Resized(pictures[w], place.box.width, place.box.height);
    bool wantedBest = true;
    for (size_t i = 0; i < pictures.size() && wantedBest; ++i) {
      if (i == w) continue;
      const eng::Image shownOther = Resized(pictures[i], place.box.width, place.box.height);
      wantedBest = CloserWhereTheyDiffer(small, place.box, shownWanted, shownOther);
    }
    if (wantedBest && place.score < found.score) found = place;
  }
  found.found = found.score <= 25;
  const float b = static_cast<float>(block);
  found.centre = {found.centre.x * b, found.centre.y * b};
  found.box = {found.box.x * block, found.box.y * block, found.box.width * block,
               found.box.height * block};
  return found;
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

::testing::AssertionResult SightedHands::openLevel(int level) {
  if (width() == 640) return openLevelBySight(level);
  eng::director().getStore().setIntegerForKey("UnlockLevel", level);
  eng::director().getStore().flush();
  showScene(level + 1);
  return ::testing::AssertionSuccess();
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
  // Every card shares its frame: the card is told apart from the other levels' cards.
  std::vector<std::string> cards;
  for (int l = 1; l <= 10; ++l) cards.push_back("Level_" + std::to_string(l) + ".png");
  for (int swipe = 0; swipe < 10; ++swipe) {
    frame = look();
    const PictureMatch m = findAmongLookAlikes(frame, cards[static_cast<size_t>(level - 1)], cards);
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
