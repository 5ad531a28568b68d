// Frame dumps: a recorded frame, written and read back, draws the same pixels as the live frame
// with our renderer (pictures, a render texture's content, blend functions, opacity, a scissor,
// a design size that is not the pixel size); a damaged file gives a clear error, never a crash.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/frame_dump.h"
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "engine/ui.h"
#include "tests/engine/test_graphics_support.h"

namespace {

using graphics_test::GraphicsTest;

// Drives one scene through the whole dump path: a recorder watches a live frame, the dump goes to
// a file, and the bytes are read back and drawn by the same renderer. The tests build on the
// helpers here, either comparing pixels after a round trip or damaging the bytes before parsing.
class FrameDumpTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    eng::director().setDesignResolution({60, 60});  // 5/3 pixels a unit: edges fall between
    eng::Image disc = graphics_test::solid(16, 16, {250, 120, 30, 255});
    // Texels more than about 6.3 from (8, 8) turn translucent: (2, 8) gives 36 and stays opaque,
    // (1, 8) gives 49 and gets alpha 90. Blending errors then show up in the pixels as well as
    // position errors.
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if ((x - 8) * (x - 8) + (y - 8) * (y - 8) > 40) disc.pixels[(y * 16 + x) * 4 + 3] = 90;
    writePicture("disc.png", disc);
    writePicture("solid.png", graphics_test::solid(8, 8, {20, 200, 90, 255}));
    // The pictures must be on disk by now, since the scene's sprites ask for them by file name.
    buildScene();
  }

  void buildScene() {
    scene_->addChild(eng::LayerColor::create({40, 40, 120, 255}));
    // The render texture is filled here, before the recorded frame, so the dump has to carry its
    // content as a picture; no file holds it.
    auto painted = eng::RenderTexture::create(30, 30);
    painted->beginWithClear({0.9f, 0.9f, 0.2f, 0.6f});
    auto stamp = eng::Sprite::create("disc.png");
    stamp->setPosition(10, 12);
    painted->visit(stamp.get());
    painted->end();
    painted->setPosition(20, 40);
    scene_->addChild(painted);
    // Every sprite differs in place, turn, size and opacity: i = 0 is the solid square at (8, 12),
    // unturned and opaque, while i = 5 is the disc at (53, 37), turned 165 degrees, at scale 2 and
    // opacity 105.
    for (int i = 0; i < 6; ++i) {
      auto s = eng::Sprite::create(i % 2 ? "disc.png" : "solid.png");
      s->setPosition(8.0f + 9 * i, 12.0f + 5 * i);
      s->setRotation(float(i * 33));
      s->setScale(1.0f + 0.2f * i);
      s->setOpacity(uint8_t(255 - 30 * i));
      // One additive sprite between normally blended ones makes the blend function change in
      // mid-frame and change back.
      if (i == 3) s->setBlendFunc(eng::BlendFunc::kAdditive);
      scene_->addChild(std::move(s));
    }
    auto strip = eng::ui::ScrollView::create();
    strip->setContentSize({25, 14});
    strip->setInnerContainerSize({60, 14});
    strip->setPosition({31, 3});
    // Items sit at x 6, 19, 32 and 45 in a view 25 wide, so the row runs past the view and has to
    // be cut by the scissor.
    for (int i = 0; i < 4; ++i) {
      auto item = eng::Sprite::create("disc.png");
      item->setPosition(6.0f + 13 * i, 7);
      strip->addItem(std::move(item));
    }
    scene_->addChild(strip);
  }

  // The recorder must exist before the frame is drawn, and its dump is taken once that single
  // frame is done. The pixels handed back in live come from the very frame recorded, so the two
  // can be compared exactly.
  eng::FrameDump record(eng::Image& live) {
    eng::FrameRecorder recorder(eng::director().getRenderer());
    live = frame();
    EXPECT_TRUE(recorder.done());
    return recorder.take();
  }

  // Binds the window's framebuffer first, because the pixels are read back from the window.
  // Drawing goes through the director's own renderer, so its stats afterwards describe the replay.
  eng::Image replay(const eng::FrameDump& dump) {
    eng::DumpReplay replay(dump);
    driver_->platform().bindWindowFramebuffer();
    replay.draw(eng::director().getRenderer());
    return driver_->platform().readWindowPixels();
  }

  // Gives the file's raw bytes, so that damage is done to what the writer really produces.
  std::vector<uint8_t> dumpBytes() {
    eng::Image live;
    const std::string path = root_ + "/frame.dump";
    EXPECT_TRUE(eng::writeFrameDump(path, record(live)));
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
};

TEST_F(FrameDumpTest, ReplayedFromItsFileDrawsTheLiveFramesPixels) {
  eng::Image live;
  const eng::FrameDump recorded = record(live);
  // Read before the replay, which uses the same renderer and replaces these stats.
  const int liveDrawCalls = eng::director().getRenderer().stats().drawCalls;
  const std::string path = root_ + "/frame.dump";
  ASSERT_TRUE(eng::writeFrameDump(path, recorded));
  eng::FrameDump dump;
  std::string error;
  ASSERT_TRUE(eng::readFrameDump(path, dump, error)) << error;

  EXPECT_EQ(dump.pixelWidth, kWidth);
  EXPECT_EQ(dump.design.width, 60);
  EXPECT_EQ(dump.pictures.size(), 3u);  // disc, solid square, the render texture
  EXPECT_EQ(int(dump.drawCalls), liveDrawCalls);
  // Guards the scene itself: without a clipped and an additive draw in the dump, equal pixels
  // would prove nothing about either.
  bool clipped = false, additive = false;
  for (const eng::DumpDraw& d : dump.draws) {
    clipped |= d.clipped;
    additive |= d.blend == eng::BlendFunc::kAdditive;
  }
  EXPECT_TRUE(clipped);
  EXPECT_TRUE(additive);

  const eng::Image again = replay(dump);
  // The loop below indexes both images by the live one's size, so unequal sizes must stop the test
  // here.
  ASSERT_EQ(again.pixels.size(), live.pixels.size());
  int worst = 0, differing = 0;
  for (size_t i = 0; i < live.pixels.size(); ++i) {
    const int d = std::abs(int(live.pixels[i]) - int(again.pixels[i]));
    worst = std::max(worst, d);
    differing += d != 0;
  }
  // No tolerance: one channel off by one fails, and the count tells a stray pixel from a wholly
  // wrong picture.
  EXPECT_EQ(worst, 0) << differing << " channel values differ";
  EXPECT_EQ(eng::director().getRenderer().stats().drawCalls, liveDrawCalls);
}

TEST_F(FrameDumpTest, DamagedFilesAreRefusedWithAReason) {
  const std::vector<uint8_t> good = dumpBytes();
  // Keeps the fixed offsets patched below, and the step back from the end, inside the buffer.
  ASSERT_GT(good.size(), 200u);
  // Overwrites four bytes of a fresh copy, so each case carries one fault and the good bytes stay
  // as they were.
  auto patched = [&good](size_t at, uint32_t value) {
    std::vector<uint8_t> b = good;
    std::memcpy(&b[at], &value, 4);
    return b;
  };
  // The last draw's record fills the final 44 bytes; the cases patch its picture at +0 and its
  // blend at +4.
  const size_t lastDraw = good.size() - 44;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  // Offsets follow the file's layout: version at 8, window size from 12, picture count at 28,
  // vertex count at 32. Cutting at 30 therefore ends the file inside the picture count.
  const std::vector<Case> cases = {
      {"empty", {}, "not a frame dump"},
      {"garbage", std::vector<uint8_t>(300, 0xA7), "not a frame dump"},
      {"newer version", patched(8, 7), "version 7"},
      {"header cut", {good.begin(), good.begin() + 30}, "cut short"},
      {"half the file", {good.begin(), good.begin() + long(good.size() / 2)}, "cut short"},
      {"last byte gone", {good.begin(), good.end() - 1}, "cut short"},
      {"huge picture count", patched(28, 0x7fffffff), "cut short"},
      {"huge vertex count", patched(32, 0x7fffffff), "cut short"},
      {"zero window", patched(12, 0), "window size"},
      {"impossible picture", patched(52, 1u << 20), "impossible size"},
      {"missing picture", patched(lastDraw, 99), "missing picture"},
      {"bad blend", patched(lastDraw + 4, 0x8000), "blend factor"},
      {"vertices past the end", patched(lastDraw + 16, 0xfffffff0u), "past the vertex list"},
      {"trailing bytes",
       [&good] {
         std::vector<uint8_t> b = good;
         b.push_back(0);
         return b;
       }(),
       "bytes follow"},
  };
  for (const Case& c : cases) {
    eng::FrameDump dump;
    // A leftover value, so the check for 0 below proves that a refusal clears the dump.
    dump.pixelWidth = 5;
    std::string error;
    EXPECT_FALSE(eng::parseFrameDump(c.bytes, dump, error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    EXPECT_TRUE(dump.draws.empty() && dump.pictures.empty() && dump.pixelWidth == 0) << c.what;
  }
  eng::FrameDump dump;
  std::string error;
  // The unpatched bytes still parse, so the refusals above come from the damage alone.
  EXPECT_TRUE(eng::parseFrameDump(good, dump, error)) << error;
  EXPECT_FALSE(eng::readFrameDump(root_ + "/missing.dump", dump, error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

}  // namespace
