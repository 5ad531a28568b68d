// The face drawn from its picture page looks as its pictures do drawn one by one as plain
// sprites: in the makeup scene and on the dress, an item a player taps in the makeup strip
// lands in its place, a row whose picture is missing stays empty beside the others, and two
// faces showing the same items share a page until one of them changes.
#include <gtest/gtest.h>

#include "core/bride_look.h"
#include "core/globals.h"
#include "engine/director.h"
#include "engine/picture_page.h"
#include "engine/render_texture.h"
#include "look/dressed_figure.h"
#include "look/face_stack.h"
#include "tests/look/look_nodes.h"
#include "tests/look/makeup_player.h"
#include "tests/support/content_without.h"

using namespace wedding;

namespace {

// The face as it used to be drawn: a plain sprite per row, showing what that row shows, in
// a layer placed as the stack's layer is. Rows that show nothing get no sprite.
std::shared_ptr<eng::Layer> plainFace(const eng::Node* face) {
  auto layer = eng::Layer::create();
  layer->setPosition(face->getPosition());
  layer->setScale(face->getScale());
  for (const auto& child : face->getChildren()) {
    const auto* row = dynamic_cast<const eng::Sprite*>(child.get());
    if (!row || !row->isVisible()) continue;
    const auto* onPage = dynamic_cast<const eng::PageSprite*>(row);
    const std::string picture = onPage ? onPage->picture() : row->getSpriteFrame().name;
    if (picture.empty()) continue;
    auto* sprite = layer->addChild(eng::Sprite::create(picture));
    sprite->setPosition(row->getPosition());
  }
  return layer;
}

// `layer` drawn as placed in its parent, `pixelScale` pixels a design unit (premultiplied).
eng::Image draw(eng::Node* layer, float pixelScale) {
  auto target = eng::RenderTexture::create(640, 1136, pixelScale);
  target->beginWithClear({0, 0, 0, 0});
  target->visit(layer);
  target->end();
  eng::Image image = target->readPixels();
  for (size_t i = 0; i < image.pixels.size(); i += 4)
    for (int c = 0; c < 3; ++c)
      image.pixels[i + c] =
          static_cast<uint8_t>((image.pixels[i + c] * image.pixels[i + 3] + 127) / 255);
  return image;
}

int largestGap(const eng::Image& a, const eng::Image& b) {
  if (a.pixels.size() != b.pixels.size()) return 256;
  int gap = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i)
    gap = std::max(gap, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
  return gap;
}

int opaquePixels(const eng::Image& image) {
  int n = 0;
  for (size_t i = 3; i < image.pixels.size(); i += 4) n += image.pixels[i] == 255;
  return n;
}

// The page against the plain sprites: equal but for rounding. Filtering from the page may
// round a layer's pixel a level the other way, and a layer blended over that can add one more.
void expectSameFace(eng::Node* face, const std::string& what) {
  auto plain = plainFace(face);
  for (float scale : {1.0f, 1.6875f}) {
    const eng::Image fromPage = draw(face, scale);
    EXPECT_LE(largestGap(fromPage, draw(plain.get(), scale)), 2) << what << " at " << scale;
    EXPECT_GT(opaquePixels(fromPage), 1000) << what << " at " << scale;  // a face was drawn
  }
}

class FacePageTest : public MakeupTest {};

struct FaceCase {
  const char* base;
  bool dressed;
};

TEST_F(FacePageTest, TheFaceFromItsPageLooksAsItsPicturesDrawnOneByOne) {
  launch();
  // The widest and the tallest hair, and items of other sizes here and there.
  const std::pair<int, int> looks[][4] = {{{1, 10}, {3, 9}, {9, 10}, {11, 5}},
                                          {{1, 4}, {7, 2}, {10, 10}, {8, 10}}};
  for (const auto& look : looks) {
    resetGlobals();
    for (auto [category, item] : look) brideLook().choose(category, item);
    for (const FaceCase c : {FaceCase{kMakeupBase, false}, FaceCase{kFaceBase, true}}) {
      auto* holder = eng::director().getRunningScene()->addChild(eng::Layer::create(), 500);
      if (c.dressed) {
        DressedFigure figure = buildDressedFigure(holder);
        expectSameFace(figure.face.layer, c.base);
      } else {
        FaceStack face = buildFaceStack(holder->addChild(eng::Layer::create()), c.base);
        expectSameFace(face.layer, c.base);
      }
      eng::director().getRunningScene()->removeChild(holder);
    }
  }
}

TEST_F(FacePageTest, AnItemTappedInTheStripShowsOnTheFaceInItsPlace) {
  openMakeup();
  const FaceNodes face = FaceOf(makeup());
  const eng::Image before = draw(face.layer, 1.0f);
  openCategory(6);
  tapItem(3);
  EXPECT_EQ(face.category[6]->picture(), "MV_Use63.png");
  const eng::Image after = draw(face.layer, 1.0f);
  EXPECT_GT(largestGap(before, after), 40);  // the lips changed colour
  expectSameFace(face.layer, "lips 3");
  tapItem(8);  // a second change of the same row replaces the first wholly
  expectSameFace(face.layer, "lips 8");
}

TEST_F(FacePageTest, ARowWhosePictureIsMissingStaysEmptyBesideTheOthers) {
  launch();
  const std::string root = ContentWithout({"MV_Use61.png", "MV_Use91.png"}, writablePath());
  eng::director().getFileSystem().setAssetRoot(root);
  eng::director().getTextureCache().removeAllTextures();
  showScene(kMakeup);
  driver().wait(1.5);
  ASSERT_EQ(sceneName(), "Makeup");
  EXPECT_TRUE(logged("MV_Use61.png"));
  EXPECT_TRUE(logged("MV_Use91.png"));
  const FaceNodes face = FaceOf(makeup());
  EXPECT_EQ(face.category[6]->picture(), "");
  EXPECT_EQ(face.category[9]->picture(), "");
  EXPECT_EQ(face.category[2]->picture(), "MV_Use21.png");
  expectSameFace(face.layer, "without lips and head jewellery");
}

// The photo shoot's figure is built while dress-up's is still alive, from the same record: it
// draws from dress-up's page. A jewel put on in dress-up then shows there alone.
TEST_F(FacePageTest, AFaceShowingTheSameItemsSharesThePageAndAChangeStaysOnItsOwnFace) {
  launch();
  resetGlobals();
  brideLook().choose(1, 4);
  brideLook().choose(9, 1);
  eng::Node* scene = eng::director().getRunningScene();
  auto* dressupHolder = scene->addChild(eng::Layer::create(), 500);
  auto* photoHolder = scene->addChild(eng::Layer::create(), 500);
  const int jewellery[] = {9};
  DressedFigure dressup = buildDressedFigure(dressupHolder, jewellery);
  expectSameFace(dressup.face.layer, "dress-up");
  DressedFigure photo = buildDressedFigure(photoHolder);
  EXPECT_TRUE(photo.face.page->sharesWith(*dressup.face.page));
  expectSameFace(photo.face.layer, "the photo shoot");
  dressup.face.show(9, 10);  // the largest head jewel
  EXPECT_FALSE(photo.face.page->sharesWith(*dressup.face.page));
  EXPECT_EQ(dressup.face.category[9]->picture(), "MV_Use910.png");
  EXPECT_EQ(photo.face.category[9]->picture(), "MV_Use91.png");
  expectSameFace(photo.face.layer, "the photo shoot after the change");
  expectSameFace(dressup.face.layer, "dress-up after the change");
  EXPECT_GT(largestGap(draw(dressup.face.layer, 1.0f), draw(photo.face.layer, 1.0f)), 40);
  // A face that may change its jewel shares a page with one that may not, until the jewel
  // changes: then its page grows.
  brideLook().choose(9, 2);
  auto* fixedHolder = scene->addChild(eng::Layer::create(), 500);
  DressedFigure fixed = buildDressedFigure(fixedHolder);
  auto* otherHolder = scene->addChild(eng::Layer::create(), 500);
  DressedFigure other = buildDressedFigure(otherHolder, jewellery);
  EXPECT_TRUE(other.face.page->sharesWith(*fixed.face.page));
  other.face.show(9, 10);
  EXPECT_FALSE(other.face.page->sharesWith(*fixed.face.page));
  EXPECT_EQ(other.face.category[9]->picture(), "MV_Use910.png");
  expectSameFace(other.face.layer, "the largest jewel");
  expectSameFace(fixed.face.layer, "jewel 2");
  for (eng::Node* holder : {dressupHolder, photoHolder, fixedHolder, otherHolder})
    scene->removeChild(holder);
}

}  // namespace
