// A page made at run time for pictures that show one at a time in fixed places (the variants
// of a face's makeup): one texture cut into slots, each sized for the largest picture it may
// show, so that the sprites showing its slots all draw from one texture, in one batch.
// A picture shown is copied into its slot when the page next draws: straight from its stored
// bytes while it has no texture on the GPU (none is made), else drawn in from its texture,
// which then goes unless something else still shows it. The page
// remembers what each slot holds and copies it all in again when the GL context is new.
// A page asked to show certain pictures starts with slots just their size, and grows to its
// full slots (the pictures fetched again) the first time a larger one of them is shown. Pages
// asked to show the pictures another page shows share its texture and copy nothing; the
// first of them to show something else then takes a texture of its own, copied from the
// shared one (or a grown one), so each keeps showing its own.
//
// Use:
//   auto page = eng::PicturePage::create({{"lips1.png", "lips2.png"}, {"eyes1.png"}});
//   auto* lips = parent->addChild(eng::PageSprite::create(page, 0));
//   lips->show("lips2.png");  // placed exactly where a sprite of "lips2.png" would draw it
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/sprite.h"
#include "engine/texture.h"

namespace eng {

namespace packing {
struct Box;
}
class PageSprite;

class PicturePage {
 public:
  // Slot i is sized for the largest (trimmed) of `slotPictures[i]`, by the content index or
  // the files' headers; the slots are packed into as small a page as can be found.
  static std::shared_ptr<PicturePage> create(
      const std::vector<std::vector<std::string>>& slotPictures);
  // A page whose slot i shows `shown[i]` (one of `slotPictures[i]`): the texture of a live page
  // showing just those is shared; otherwise a new page with slots the size of those pictures,
  // to grow as `create` would have made it when a larger one is shown.
  static std::shared_ptr<PicturePage> showing(
      const std::vector<std::vector<std::string>>& slotPictures,
      const std::vector<std::string>& shown);
  PicturePage();
  ~PicturePage();
  PicturePage(const PicturePage&) = delete;
  PicturePage& operator=(const PicturePage&) = delete;

  size_t slotCount() const;
  // Puts picture `fileName` in `slot`, replacing what it held (nothing to do when it shows it
  // already); the copy is drawn when the page is next drawn (pictures asked for together
  // decode side by side meanwhile). A picture that is missing, unreadable or larger than the
  // slot leaves the slot empty (and is named in a log line): then false.
  bool show(size_t slot, const std::string& fileName);
  // The slot's picture as a frame of the page: its own size, offset and original size, so a
  // sprite shows it where the picture itself would be. No rect while the slot is empty.
  SpriteFrame frame(size_t slot) const;
  const std::string& picture(size_t slot) const;  // "" while the slot is empty
  const TexturePtr& texture() const;
  bool sharesWith(const PicturePage& other) const;  // draws from the same texture
  // Called before the page's sprites draw: copies in the pictures shown since, each into its
  // cleared slot; under a new GL context the page gets a new texture with every slot's
  // picture copied in again.
  void keepCurrent();

  struct Store;  // the texture and slots pages draw from (shared by pages showing the same)

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  static std::shared_ptr<Store> adopt(std::shared_ptr<Store> store);
  static std::shared_ptr<Store> newStore(const std::vector<packing::Box>& sizes);
  static TexturePtr newPageTexture(const Store& store);
  void ownStore();
  friend class PageSprite;
  void attach(PageSprite* sprite);
  void detach(PageSprite* sprite);
  void refreshSprites();  // their frames, after the page took another store
  void grow();
  bool fetch(size_t slot, const std::string& fileName);
  bool place(size_t slot, const std::string& fileName, SpriteFrame picture);
  void makeGlObjects();
  bool fillFromStored(size_t slot);
  void drawIn(size_t slot);
  void copy(size_t slot);
};

// A sprite showing one slot of a picture page.
class PageSprite : public Sprite {
 public:
  static std::shared_ptr<PageSprite> create(std::shared_ptr<PicturePage> page, size_t slot);
  ~PageSprite() override;
  // Puts `fileName` in the slot and shows it; false (nothing shown) when it could not be.
  bool show(const std::string& fileName);
  const std::string& picture() const;  // "" while nothing is shown
  PicturePage* page() const { return page_.get(); }

  void draw(Renderer& renderer, const AffineTransform& world) override;

 private:
  friend class PicturePage;
  std::shared_ptr<PicturePage> page_;
  size_t slot_ = 0;
};

}  // namespace eng
