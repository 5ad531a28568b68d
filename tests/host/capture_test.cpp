// The picture capture: design-size PNG with alpha, drawn unscaled, hidden nodes absent, the
// hand-off 0.3 s later, and the busy button.
#include "host/capture.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "core/game_layer.h"
#include "core/globals.h"
#include "core/scene_flow.h"
#include "engine/director.h"
#include "engine/texture.h"
#include "support/game_fixture.h"

using namespace wedding;

namespace {

constexpr eng::Color4B kRed{200, 30, 30, 255};

// A screen with a share button: the lower half is red, a green marker is hidden while
// capturing, and a tap anywhere shares unless the button is still busy.
class ShareScene : public GameLayer {
 public:
  eng::Node* marker = nullptr;
  eng::Node* button = nullptr;

 protected:
  void setup() override {
    addChild(eng::LayerColor::create(kRed, 640, 568));
    marker = addChild(eng::LayerColor::create({20, 200, 40, 255}, 100, 100));
    marker->setPosition(100, 100);
    button = addChild(eng::LayerColor::create({20, 20, 200, 255}, 80, 80));
    button->setPosition(500, 1000);
  }
  bool touchBegan(eng::Vec2) override {
    if (button->getNumberOfRunningActions() > 0) return true;
    CaptureRequest request;
    request.busyButton = button;
    request.busySeconds = 2.5f;
    request.sceneLayer = this;
    request.fit = fit();
    request.drawList = {this};
    request.hidden = {marker, button};
    capturePicture(request);
    return true;
  }
};

struct Png {
  int width = 0, height = 0, channelsInFile = 0;
  std::vector<unsigned char> rgba;
  eng::Color4B at(int x, int yFromTop) const {
    const unsigned char* p = &rgba[(static_cast<size_t>(yFromTop) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

Png readPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  Png png;
  const eng::Image image = eng::Image::decode(bytes);
  png.width = image.width;
  png.height = image.height;
  png.rgba = image.pixels;
  // The colour type in the header: 6 is RGBA, 2 is RGB.
  if (bytes.size() > 25) png.channelsInFile = bytes[25] == 6 ? 4 : bytes[25] == 2 ? 3 : 0;
  return png;
}

class Capture : public GameFixture {
 protected:
  void SetUp() override {
    launch(1080, 2340);
    registerScene(kPhotoShoot, [this](const SceneContext& context) {
      auto scene = GameLayer::createSceneOf<ShareScene>("ShareScene", context);
      layer = static_cast<ShareScene*>(scene->getChildren().front().get());
      return scene;
    });
    showScene(kPhotoShoot);
    host().clear();
    picture = writablePath() + "/Wedding.png";
  }
  int shares() { return host().count("SaveImageAndroidJNI"); }
  ShareScene* layer = nullptr;
  std::string picture;
};

TEST_F(Capture, DesignSizePictureWithAlphaDrawnUnscaledWithoutHiddenNodes) {
  ASSERT_NE(layer, nullptr);
  tapDesign({320, 800});
  driver().wait(0.35);  // the file is written off the frame; complete when handed over
  ASSERT_EQ(shares(), 1);
  Png png = readPng(picture);
  ASSERT_EQ(png.width, 640);
  ASSERT_EQ(png.height, 1136);
  EXPECT_EQ(png.channelsInFile, 4);
  // Unscaled: the red half reaches the picture's bottom edge and ends at its middle.
  EXPECT_EQ(png.at(320, 1130), kRed);
  EXPECT_EQ(png.at(320, 1136 - 560), kRed);
  EXPECT_EQ(png.at(320, 1136 - 580).a, 0);   // nothing drawn above: transparent
  EXPECT_EQ(png.at(150, 1136 - 150), kRed);  // the hidden marker is absent
  EXPECT_EQ(png.at(540, 1136 - 1040).a, 0);  // so is the hidden button
  // Afterwards the screen is as before.
  EXPECT_TRUE(layer->marker->isVisible());
  EXPECT_TRUE(layer->button->isVisible());
  EXPECT_FLOAT_EQ(layer->getScaleX(), fit().scaleX);
  EXPECT_FLOAT_EQ(layer->getScaleY(), fit().scaleY);
  eng::Image screen = eng::director().screenshot();
  eng::Vec2 marker = toWindow(layer->convertToWorldSpace({150, 150}));
  eng::Color4B seen = screen.at(static_cast<int>(marker.x), static_cast<int>(marker.y));
  EXPECT_GT(seen.g, 150);
  EXPECT_LT(seen.r, 80);
}

TEST_F(Capture, HandsThePictureOverAfterThreeTenthsOfASecond) {
  tapDesign({320, 800});
  driver().wait(0.25);
  EXPECT_EQ(shares(), 0);
  driver().wait(0.1);
  ASSERT_EQ(shares(), 1);
  EXPECT_EQ(host().calls().back().args, (std::vector<std::string>{"Wedding.png"}));
}

TEST_F(Capture, SecondTapWithinTheBusyTimeDoesNothing) {
  tapDesign({320, 800});
  driver().wait(0.35);  // the first picture is written and handed over
  std::filesystem::remove(picture);
  driver().wait(0.65);
  tapDesign({320, 800});
  driver().wait(0.5);
  EXPECT_FALSE(std::filesystem::exists(picture));
  EXPECT_EQ(shares(), 1);
  driver().wait(1.1);  // the busy time has passed
  tapDesign({320, 800});
  driver().wait(0.4);
  EXPECT_TRUE(std::filesystem::exists(picture));
  EXPECT_EQ(shares(), 2);
}

// A node the screen had hidden itself stays hidden after the capture.
TEST_F(Capture, NodesHiddenBeforeStayHidden) {
  layer->marker->setVisible(false);
  tapDesign({320, 800});
  EXPECT_FALSE(layer->marker->isVisible());
  EXPECT_TRUE(layer->button->isVisible());
}

// A save that fails (here a folder where the picture goes, which no write can replace) says so
// in a line and tells the host nothing was saved; the host is never handed the file name.
TEST_F(Capture, AFailedSaveIsToldAndNothingIsShared) {
  std::filesystem::create_directories(picture);
  tapDesign({320, 800});
  driver().wait(0.5);
  EXPECT_TRUE(logged("CapturePicture: \"Wedding.png\" could not be saved; nothing is shared"));
  EXPECT_EQ(shares(), 0);
  ASSERT_EQ(host().count("showNativeAlert"), 1);
  EXPECT_EQ(host().calls().back().args[1], "The picture could not be saved.");
}

// A FIFO in the picture's place: the save replaces it at once instead of waiting for a reader.
// (A watchdog opens the FIFO's other end if the save hangs, so a fault fails rather than hangs.)
TEST_F(Capture, AFifoWherePictureGoesNeverBlocks) {
  ASSERT_EQ(::mkfifo(picture.c_str(), 0644), 0);
  std::atomic<bool> done{false}, rescued{false};
  std::thread watchdog([&] {
    for (int i = 0; i < 400 && !done; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (done) return;
    rescued = true;
    const int fd = ::open(picture.c_str(), O_RDONLY | O_NONBLOCK);
    char sink[4096];
    for (int i = 0; i < 2000; ++i) {
      if (fd >= 0 && ::read(fd, sink, sizeof sink) <= 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (fd >= 0) ::close(fd);
  });
  tapDesign({320, 800});
  done = true;
  watchdog.join();
  EXPECT_FALSE(rescued) << "the save waited for a reader of the FIFO";
  driver().wait(0.4);
  EXPECT_TRUE(std::filesystem::is_regular_file(picture));
  EXPECT_EQ(readPng(picture).width, 640);
  EXPECT_EQ(shares(), 1);
}

}  // namespace
