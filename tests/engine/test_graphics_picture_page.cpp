// Picture pages: slots packed apart inside the page, a slot shown by a sprite draws the very
// pixels its picture's own sprite draws, a bad picture leaves only its own slot empty, the
// page fills itself again under a new GL context, and pages showing the same pictures share a
// texture until one of them shows something else.
#include <GLES2/gl2.h>

#include "engine/picture_page.h"
#include "engine/sprite.h"
#include "graphics/gl_context.h"
#include "graphics/page_packing.h"
#include "graphics/picture_stored.h"
#include "tests/engine/test_graphics_support.h"

namespace {

using eng::Color4B;
using graphics_test::GraphicsTest;

bool overlap(const eng::packing::Box& a, const eng::packing::Box& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct PackCase {
  const char* name;
  std::vector<eng::packing::Box> sizes;
  int maxSide;
  bool fits;
};

TEST(PicturePagePacking, BoxesLieApartInsideAPageNoLargerThanAllowed) {
  const PackCase cases[] = {
      {"one", {{0, 0, 30, 20}}, 64, true},
      {"mixed",
       {{0, 0, 50, 10}, {0, 0, 10, 50}, {0, 0, 25, 25}, {0, 0, 7, 3}, {0, 0, 40, 12}},
       128,
       true},
      {"an empty slot", {{0, 0, 20, 20}, {}, {0, 0, 5, 9}}, 64, true},
      {"tight", {{0, 0, 32, 32}, {0, 0, 32, 32}, {0, 0, 32, 32}, {0, 0, 32, 32}}, 64, true},
      {"too wide", {{0, 0, 65, 2}}, 64, false},
      {"too many", {{0, 0, 40, 40}, {0, 0, 40, 40}, {0, 0, 40, 40}}, 64, false},
  };
  for (const PackCase& c : cases) {
    eng::packing::Packed packed;
    ASSERT_EQ(eng::packing::pack(c.sizes, c.maxSide, packed), c.fits) << c.name;
    if (!c.fits) continue;
    EXPECT_LE(packed.width, c.maxSide) << c.name;
    EXPECT_LE(packed.height, c.maxSide) << c.name;
    ASSERT_EQ(packed.boxes.size(), c.sizes.size()) << c.name;
    long long area = 0;
    for (size_t i = 0; i < c.sizes.size(); ++i) {
      const eng::packing::Box& b = packed.boxes[i];
      EXPECT_EQ(b.width, c.sizes[i].width) << c.name << " " << i;
      EXPECT_EQ(b.height, c.sizes[i].height) << c.name << " " << i;
      EXPECT_GE(b.x, 0) << c.name;
      EXPECT_GE(b.y, 0) << c.name;
      EXPECT_LE(b.x + b.width, packed.width) << c.name;
      EXPECT_LE(b.y + b.height, packed.height) << c.name;
      area += static_cast<long long>(b.width) * b.height;
      for (size_t j = 0; j < i; ++j) {
        if (b.width > 0 && packed.boxes[j].width > 0) {
          EXPECT_FALSE(overlap(b, packed.boxes[j])) << c.name << " " << i << "/" << j;
        }
      }
    }
    if (std::string(c.name) == "tight") {
      EXPECT_EQ(area, packed.width * packed.height);
    }
  }
}

// Two pictures of different sizes with hard edges and a soft one, shown in slots of a page and
// by plain sprites at the same places, one beside the other.
class PicturePageTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    eng::Image a = graphics_test::solid(21, 13, {200, 30, 60, 255});
    graphics_test::paint(a, 0, 0, 7, 13, {20, 200, 90, 128});
    graphics_test::paint(a, 15, 4, 21, 9, {0, 0, 0, 0});
    writePicture("a.png", a);
    eng::Image b = graphics_test::solid(9, 17, {40, 60, 250, 200});
    graphics_test::paint(b, 3, 3, 6, 14, {250, 250, 20, 255});
    writePicture("b.png", b);
    writePicture("small.png", graphics_test::solid(4, 4, {255, 255, 255, 255}));
    page_ = eng::PicturePage::create({{"small.png", "a.png"}, {"b.png", "small.png"}});
  }
  // Page sprites at (25, 30) and (70, 60), rotated and scaled so filtering reads neighbours.
  void placePageSprites(const std::string& first, const std::string& second) {
    placePageSprites(page_);
    for (size_t slot = 0; slot < 2; ++slot) {
      pageSprites_[slot]->show(slot == 0 ? first : second);
      place(pageSprites_[slot], slot);  // by its size, when straight
    }
  }
  // Sprites of the first two slots of `page` (in place of any placed before), as they are.
  void placePageSprites(const std::shared_ptr<eng::PicturePage>& page) {
    for (eng::PageSprite* s : pageSprites_) scene_->removeChild(s);
    pageSprites_.clear();
    for (size_t slot = 0; slot < 2; ++slot)
      pageSprites_.push_back(static_cast<eng::PageSprite*>(
          place(scene_->addChild(eng::PageSprite::create(page, slot)), slot)));
  }
  eng::Sprite* place(eng::Sprite* sprite, size_t slot) {
    if (straight_) {  // unturned, unscaled, texel corners on pixel corners
      const eng::Size size = sprite->getContentSize();
      sprite->setPosition(eng::Vec2{slot == 0 ? 10.0f : 55.0f, slot == 0 ? 10.0f : 50.0f} +
                          eng::Vec2{size.width / 2, size.height / 2});
      return sprite;
    }
    sprite->setPosition(slot == 0 ? eng::Vec2{25.3f, 30.6f} : eng::Vec2{70.2f, 60.7f});
    sprite->setRotation(slot == 0 ? 17.0f : -33.0f);
    sprite->setScale(slot == 0 ? 2.3f : 1.7f);
    return sprite;
  }
  // The window with the page's sprites, and with plain sprites of `first` and `second` (an
  // empty name: none) in their places.
  eng::Image withPage() {
    for (eng::PageSprite* s : pageSprites_) s->setVisible(true);
    return frame();
  }
  eng::Image withPlainSprites(const std::string& first, const std::string& second) {
    for (eng::PageSprite* s : pageSprites_) s->setVisible(false);
    std::vector<eng::Sprite*> plain;
    const std::string names[2] = {first, second};
    for (size_t slot = 0; slot < 2; ++slot)
      if (!names[slot].empty())
        plain.push_back(place(scene_->addChild(eng::Sprite::create(names[slot])), slot));
    eng::Image image = frame();
    for (eng::Sprite* s : plain) scene_->removeChild(s);
    return image;
  }
  static int largestGap(const eng::Image& a, const eng::Image& b) {
    int gap = 0;
    for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
      gap = std::max(gap, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
    return a.pixels.size() == b.pixels.size() ? gap : 256;
  }

  std::shared_ptr<eng::PicturePage> page_;
  std::vector<eng::PageSprite*> pageSprites_;
  bool straight_ = false;
};

TEST_F(PicturePageTest, SlotsDrawThePixelsOfTheirPicturesOwnSprites) {
  placePageSprites("a.png", "b.png");
  const eng::Image page = withPage();
  EXPECT_EQ(largestGap(page, withPlainSprites("a.png", "b.png")), 0);
  EXPECT_NE(largestGap(page, withPlainSprites("", "")), 0);  // something was drawn
  // Another picture in the same slot replaces the first wholly.
  pageSprites_[0]->show("small.png");
  EXPECT_EQ(largestGap(withPage(), withPlainSprites("small.png", "b.png")), 0);
  EXPECT_EQ(page_->picture(0), "small.png");
}

TEST_F(PicturePageTest, AMissingOrBrokenPictureLeavesItsSlotEmptyAndTheOtherDrawn) {
  writeFile("broken.png", "not a picture at all");
  for (const char* bad : {"missing.png", "broken.png"}) {
    placePageSprites("a.png", "b.png");
    withPage();
    EXPECT_FALSE(pageSprites_[1]->show(bad)) << bad;
    EXPECT_TRUE(logged(bad)) << bad;
    EXPECT_EQ(page_->picture(1), "") << bad;
    EXPECT_EQ(largestGap(withPage(), withPlainSprites("a.png", "")), 0) << bad;
  }
}

TEST_F(PicturePageTest, APictureLargerThanItsSlotIsNamedAndLeftOut) {
  writePicture("large.png", graphics_test::solid(40, 40, {9, 9, 9, 255}));
  placePageSprites("a.png", "b.png");
  EXPECT_FALSE(pageSprites_[0]->show("large.png"));
  EXPECT_TRUE(logged("picture larger than its page slot: large.png"));
  EXPECT_EQ(largestGap(withPage(), withPlainSprites("", "b.png")), 0);
}

// Neighbouring texels all differ, with a transparent band, so a texel read from the wrong
// place shows.
eng::Image pattern(int width, int height) {
  eng::Image image = graphics_test::solid(width, height, {0, 0, 0, 255});
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &image.pixels[(static_cast<size_t>(y) * width + x) * 4];
      p[0] = static_cast<uint8_t>(x * 37 + y * 11);
      p[1] = static_cast<uint8_t>(y * 53 + x * 5);
      p[2] = static_cast<uint8_t>((x ^ y) * 29);
      if (x % 9 == 4) p[0] = p[1] = p[2] = p[3] = 0;
    }
  return image;
}

// Pictures with stored twins, as the built content has them: an atlas page tall enough for
// several strips, with a frame across a strip's end and one in the page's corner, and a
// picture of its own. They go into the page from their stored bytes, and look as their own
// sprites do, the texels around them (the page's neighbours, or the clamped edge) included.
TEST_F(PicturePageTest, StoredPicturesLookInTheirSlotsAsTheirOwnSpritesDo) {
  const std::pair<const char*, eng::Image> files[] = {{"sheet.png", pattern(600, 250)},
                                                      {"solo.png", pattern(30, 20)}};
  for (const auto& [name, image] : files) {
    writePicture(name, image);
    const auto bytes = eng::picture::stored::encode(image.width, image.height, image.pixels, false);
    ASSERT_FALSE(bytes.empty());
    writeFile(std::string(name) + ".pix", std::string(bytes.begin(), bytes.end()));
  }
  writeFile("content.json", R"({"contentScale": 1.0,
    "stored": {"sheet.png": "sheet.png.pix", "solo.png": "solo.png.pix"},
    "frames": {
      "inner.png": {"atlas": "sheet.png", "rect": [290, 95, 21, 27], "offset": [0, 0],
                    "original": [21, 27]},
      "corner.png": {"atlas": "sheet.png", "rect": [579, 230, 21, 20], "offset": [0, 0],
                     "original": [21, 20]}}})");
  eng::director().getTextureCache().reloadContentIndex();
  // Turned and scaled, filtering may round a level apart in a page of another size; drawn
  // straight, each pixel is one texel, which must be the picture's own.
  for (const bool straight : {false, true}) {
    straight_ = straight;
    const int allowed = straight ? 0 : 1;
    eng::director().getTextureCache().removeAllTextures();  // none uploaded yet
    page_ = eng::PicturePage::create({{"inner.png", "solo.png"}, {"corner.png"}});
    placePageSprites("inner.png", "corner.png");
    const eng::Image first = withPage();  // before the plain sprites upload the pictures
    EXPECT_LE(largestGap(first, withPlainSprites("inner.png", "corner.png")), allowed);
    EXPECT_GT(largestGap(first, withPlainSprites("", "")), 100);
    pageSprites_[0]->show("solo.png");
    place(pageSprites_[0], 0);
    const eng::Image second = withPage();
    EXPECT_LE(largestGap(second, withPlainSprites("solo.png", "corner.png")), allowed);
  }
}

// What a lost context takes away: every GL name, the page's texture among them. The platform
// then hands the director a new context, which gets a new renderer.
void loseTheContext(unsigned pageTexture) {
  GLuint name = pageTexture;
  glDeleteTextures(1, &name);
  for (GLuint buffer = 1; buffer < 1024; ++buffer)
    if (glIsBuffer(buffer)) glDeleteBuffers(1, &buffer);
  eng::director().attachPlatform(&eng::director().getPlatform());
}

TEST_F(PicturePageTest, UnderANewContextThePageFillsItselfAgain) {
  placePageSprites("a.png", "small.png");
  const eng::Image before = withPage();
  const uint64_t generation = eng::gl::contextGeneration();
  loseTheContext(page_->texture()->glName());
  ASSERT_NE(eng::gl::contextGeneration(), generation);
  EXPECT_EQ(largestGap(withPage(), before), 0);
  EXPECT_EQ(largestGap(withPage(), withPlainSprites("a.png", "small.png")), 0);
  pageSprites_[1]->show("b.png");  // and goes on working
  EXPECT_EQ(largestGap(withPage(), withPlainSprites("a.png", "b.png")), 0);
}

// Two pages showing the same pictures share one texture; once each shows something else in
// another slot, each draws its own pictures, whichever draws first (the second's copy from
// the shared texture must not see the first's change).
TEST_F(PicturePageTest, PagesShowingTheSamePicturesShareATextureUntilOneShowsAnother) {
  const std::vector<std::vector<std::string>> slots{{"small.png", "a.png"}, {"b.png", "small.png"}};
  for (const bool firstDrawsFirst : {true, false}) {
    auto first = eng::PicturePage::showing(slots, {"a.png", "b.png"});
    placePageSprites(first);
    EXPECT_EQ(largestGap(withPage(), withPlainSprites("a.png", "b.png")), 0);
    auto second = eng::PicturePage::showing(slots, {"a.png", "b.png"});
    EXPECT_TRUE(second->sharesWith(*first));
    EXPECT_EQ(second->picture(1), "b.png");
    placePageSprites(second);
    EXPECT_EQ(largestGap(withPage(), withPlainSprites("a.png", "b.png")), 0);
    second->show(1, "small.png");
    EXPECT_FALSE(second->sharesWith(*first));
    first->show(0, "small.png");
    const std::pair<std::shared_ptr<eng::PicturePage>, std::pair<const char*, const char*>>
        pages[2] = {{first, {"small.png", "b.png"}}, {second, {"a.png", "small.png"}}};
    for (int round = 0; round < 2; ++round)
      for (int i = 0; i < 2; ++i) {
        const auto& [page, shows] = pages[firstDrawsFirst ? i : 1 - i];
        placePageSprites(page);
        EXPECT_EQ(largestGap(withPage(), withPlainSprites(shows.first, shows.second)), 0)
            << shows.first << " " << shows.second << " first draws first " << firstDrawsFirst;
      }
    placePageSprites(page_);
  }
}

// A page made to show small pictures has slots just their size; a larger picture one of its
// slots may show makes it grow, the other slot's picture kept. A page sharing the small one's
// texture goes on showing the small pictures, and a picture no slot may show stays out.
TEST_F(PicturePageTest, APageGrowsWhenAPictureItMayShowNeedsMoreRoom) {
  const std::vector<std::vector<std::string>> slots{{"small.png", "a.png"}, {"b.png", "small.png"}};
  auto grower = eng::PicturePage::showing(slots, {"small.png", "small.png"});
  placePageSprites(grower);
  EXPECT_EQ(largestGap(withPage(), withPlainSprites("small.png", "small.png")), 0);
  auto keeper = eng::PicturePage::showing(slots, {"small.png", "small.png"});
  EXPECT_TRUE(keeper->sharesWith(*grower));
  EXPECT_TRUE(grower->show(0, "a.png"));
  EXPECT_FALSE(keeper->sharesWith(*grower));
  EXPECT_TRUE(grower->show(1, "b.png"));
  EXPECT_EQ(largestGap(withPage(), withPlainSprites("a.png", "b.png")), 0);
  writePicture("large.png", graphics_test::solid(40, 40, {9, 9, 9, 255}));
  EXPECT_FALSE(grower->show(0, "large.png"));
  EXPECT_TRUE(logged("picture larger than its page slot: large.png"));
  EXPECT_EQ(largestGap(withPage(), withPlainSprites("", "b.png")), 0);
  placePageSprites(keeper);
  EXPECT_EQ(largestGap(withPage(), withPlainSprites("small.png", "small.png")), 0);
  placePageSprites(page_);
}

}  // namespace
