// Screen capture: the last frame to a file, a camera into a picture of any size.
#include <fstream>

#include "runtime/render/graphics.h"
#include "tests/window/box_scene.h"
#include "tests/window/picture.h"
#include "tests/window/render_fixture.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {
namespace {

using CaptureRender = RenderTest;

TEST_F(CaptureRender, LastFrameGoesToAPngFileAndAnUnwritablePathIsNamed) {
    // The returned struct can be dropped: it only points at the objects and does not own them.
    BuildBoxScene(1);
    std::string error;
    // Asked before the test has run a frame, so there is nothing to save yet.
    EXPECT_FALSE(ScreenCapture::CaptureToFile(TempDir().file("early.png"), &error));
    EXPECT_NE(error.find("no frame"), std::string::npos) << error;

    Frames(2);
    TempDir dir;
    ASSERT_TRUE(ScreenCapture::CaptureToFile(dir.file("shot.png"), &error)) << error;
    std::ifstream in(dir.file("shot.png"), std::ios::binary);
    // A PNG file starts with one non-text byte and then the letters PNG, hence the offset of 1
    // below. The zeros make a file that is too short fail the comparison.
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");

    // The folders do not exist in the fresh directory, and the message must contain the whole path
    // that failed.
    std::string bad = dir.file("no/such/folder/shot.png");
    EXPECT_FALSE(ScreenCapture::CaptureToFile(bad, &error));
    EXPECT_NE(error.find(bad), std::string::npos) << error;
}

TEST_F(CaptureRender, ACameraRendersIntoAPictureOfTheAskedSizeWhateverTheWindow) {
    BoxScene scene = BuildBoxScene(1);
    Frames(1);
    std::string error;
    auto photo = ScreenCapture::RenderToTexture(*scene.camera->GetComponent<Camera>(), 1280, 720, &error);
    ASSERT_TRUE(photo) << error;
    Keep("photo_1280x720", photo);
    EXPECT_EQ(photo->width(), 1280);
    EXPECT_EQ(photo->height(), 720);
    EXPECT_GT(CountPixels(*photo, IsPaintRed), 3000);
    // The top 30 rows hold 38400 pixels; more than 34560 of them, nine tenths, must be sky.
    EXPECT_GT(CountPixels(*photo, IsSkyBlue, 0, 0, 1280, 30), 1280 * 30 * 9 / 10);

    // The window's own frame is untouched by it.
    auto frame = ScreenCapture::CaptureScreenshotAsTexture(&error);
    ASSERT_TRUE(frame) << error;
    EXPECT_EQ(frame->width(), kWidth);
    // A width of zero yields no picture, and the error quotes the size asked for.
    EXPECT_FALSE(ScreenCapture::RenderToTexture(*scene.camera->GetComponent<Camera>(), 0, 720, &error));
    EXPECT_NE(error.find("0x720"), std::string::npos) << error;
}

TEST_F(CaptureRender, ACameraWithATargetPictureRedrawsItEveryFrameBesideTheWindowsView) {
    BoxScene scene = BuildBoxScene(1);
    GameObject* above = GameObject::Create("MapCamera");
    above->transform().localPosition = {0, 40, 0};
    // Aimed a hair off the vertical: looking straight down would run parallel to the up axis and
    // leave the camera's roll undefined.
    above->transform().LookAt({0, 0, 0.01f});
    auto* camera = above->AddComponent<Camera>();
    // From 40 up, 20 degrees cover about 14 units of ground, roughly 9 pixels per unit in the 128
    // pixel picture, so the car is small but countable.
    camera->fieldOfView = 20;
    camera->targetTexture = std::make_shared<Texture>(128, 128, "MapView");
    Frames(2);
    // Noted before one more frame; a higher version afterwards shows that the texture was drawn
    // again.
    std::uint64_t version = camera->targetTexture->version();
    Keep("map_view_128", camera->targetTexture);
    EXPECT_GT(CountPixels(*camera->targetTexture, IsPaintRed), 20) << "the car's roof, seen from above";
    EXPECT_EQ(CountPixels(*camera->targetTexture, IsSkyBlue, 0, 0, 128, 20), 0) << "looking down there is no sky";
    Frames(1);
    EXPECT_GT(camera->targetTexture->version(), version);

    std::string error;
    auto frame = ScreenCapture::CaptureScreenshotAsTexture(&error);
    ASSERT_TRUE(frame) << error;
    EXPECT_GT(CountPixels(*frame, IsSkyBlue, 0, 0, kWidth, 30), kWidth * 30 * 9 / 10) << "the window still shows the main camera";
}

TEST_F(CaptureRender, SkippedFramesAreNotDrawnButAPictureAlwaysShowsThePresent) {
    BoxScene scene = BuildBoxScene(1);
    Graphics::SetDrawEvery(5);
    // Counts are compared as differences, since frames may have been drawn before this point.
    long drawn = Stats().frames;
    Frames(10);
    EXPECT_EQ(Stats().frames - drawn, 2) << "one frame in five";

    // The car leaves the view after the last drawn frame: the picture still shows it gone.
    scene.cars[0].root->transform().localPosition = {0, -50, 0};
    Frames(1);
    // Read after the undrawn frame, so the one extra frame expected below belongs to the capture
    // alone.
    drawn = Stats().frames;
    std::string error;
    auto picture = ScreenCapture::CaptureScreenshotAsTexture(&error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(CountPixels(*picture, IsPaintRed), 0);
    EXPECT_EQ(Stats().frames, drawn + 1);
    ASSERT_TRUE(ScreenCapture::CaptureScreenshotAsTexture(&error)) << error;
    EXPECT_EQ(Stats().frames, drawn + 1) << "a second picture of the same frame draws nothing more";
    // The interval is set on Graphics itself, not on this scene, so it is put back for whatever
    // runs next.
    Graphics::SetDrawEvery(1);
}

}  // namespace
}  // namespace crumple::test
