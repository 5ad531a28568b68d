// Our engine on the peer kit's synthetic frame (its scene.h: 20 textures, 200 sprites drawn
// back to front at 1080x2340, rotations nudged every frame), timed by the kit's own loop, so
// its line reads like the SDL2, SFML and raw GLES2 lines of the kit's run.sh.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/renderer.h"
#include "engine/sprite.h"
#include "headless/headless.h"
#include "scene.h"

namespace {

// The kit's textures are premultiplied; the engine takes straight alpha and premultiplies.
eng::Image straightImage(const scene::Tex& t) {
  eng::Image image;
  image.width = t.w;
  image.height = t.h;
  image.pixels = t.rgba;
  for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    const unsigned a = image.pixels[i + 3];
    for (int c = 0; c < 3; ++c)
      image.pixels[i + c] =
          a == 0 ? 0 : uint8_t(std::min(255u, (image.pixels[i + c] * 255u + a / 2) / a));
  }
  return image;
}

}  // namespace

int main() {
  eng::headless::Driver driver({.width = scene::W, .height = scene::H});
  eng::director().setDesignResolution({float(scene::W), float(scene::H)});
  auto root = eng::Scene::create();
  eng::director().runWithScene(root);
  driver.step();

  std::vector<eng::TexturePtr> textures;
  for (const scene::Tex& t : scene::makeTextures())
    textures.push_back(eng::Texture::fromImage(straightImage(t)));
  std::vector<scene::Sprite> sprites = scene::makeSprites();
  std::vector<eng::Sprite*> nodes;
  for (const scene::Sprite& s : sprites) {
    auto sprite = eng::Sprite::createWithTexture(textures[size_t(s.tex)]);
    sprite->setPosition(s.x, scene::H - s.y);  // the kit's y runs down
    sprite->setScale(s.sx, s.sy);
    sprite->setOpacity(s.alpha);
    nodes.push_back(root->addChild(std::move(sprite)));
  }

  eng::Renderer& renderer = eng::director().getRenderer();
  long draws = 0;
  auto frame = [&] {
    scene::update(sprites);
    for (size_t i = 0; i < sprites.size(); ++i) nodes[i]->setRotation(sprites[i].rot);
    eng::director().drawCurrentFrame();  // the headless present waits for the frame
    draws = renderer.stats().drawCalls;
    scene::submitted();  // so submit_ms includes the rasteriser here; compare median_ms
    driver.platform().finish();
  };
  frame();
  scene::run("wedding_engine", frame, draws);
  return 0;
}
