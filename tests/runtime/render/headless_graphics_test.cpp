// A headless run's graphics: no window, no GL, but a screen size, the main camera's aspect,
// a real font for interface frames run by hand, and clear answers from screen capture.
#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/camera.h"
#include "platform/render.h"
#include "runtime/render/graphics.h"
#include "runtime/render/ui_layer.h"
#include "tests/support/engine_fixture.h"

namespace crumple {
namespace {

// Graphics opens after the engine fixture is built and closes before it is torn down. The screen
// size outlives a test, so the destructor restores it; otherwise the 1000 by 500 used below would
// reach later tests.
class HeadlessGraphics : public test::EngineTest {
protected:
    HeadlessGraphics() { Graphics::Open({.headless = true}); }
    ~HeadlessGraphics() override {
        Graphics::Close();
        Screen::SetHeadlessSize(Screen::kHeadlessWidth, Screen::kHeadlessHeight);
    }
    void Frame() {
        Graphics::BeginFrame();
        Frames(1);
    }
};

TEST_F(HeadlessGraphics, FramesDrawNoInterfaceYetAnInterfaceFrameRunsOnTheLogicalScreen) {
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    ImVec2 display{}, textSize{};
    int calls = 0;
    // The hook writes to locals by reference, so it must be removed before they go out of scope.
    int hook = UiLayer::AddHook([&] {
        ++calls;
        display = ImGui::GetIO().DisplaySize;
        textSize = UiLayer::Font(20)->CalcTextSizeA(20, 1e9f, 0, "Жми");
    });
    Frame();
    Frame();
    EXPECT_EQ(calls, 0) << "nothing shows a headless frame, so nothing is drawn for it";
    // The frames are still counted although no hook ran in them.
    EXPECT_EQ(Graphics::Backend()->stats().frames, 2);
    UiLayer::RunFrame(1.0f / 30);
    UiLayer::RemoveHook(hook);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(display.x, 1280);
    EXPECT_FLOAT_EQ(display.y, 720);
    EXPECT_GT(textSize.x, 20) << "Cyrillic text has width: the glyphs are loaded";
}

// The count goes on from 1 to 3, so the backend outlives the reset. It would stay at 1 if the
// render step were not registered with the engine again.
TEST_F(HeadlessGraphics, TheRenderStepComesBackAfterAnEngineReset) {
    Frame();
    Engine::Reset();
    Frame();
    Frame();
    EXPECT_EQ(Graphics::Backend()->stats().frames, 3);
}

TEST_F(HeadlessGraphics, TheMainCamerasAspectFollowsTheScreen) {
    // Changed after graphics opened and before the camera exists: the aspect is set by the frame
    // itself, 1000 / 500 = 2.
    Screen::SetHeadlessSize(1000, 500);
    GameObject* go = GameObject::Create("Camera");
    go->tag = "MainCamera";
    Camera* camera = go->AddComponent<Camera>();
    Frame();
    EXPECT_FLOAT_EQ(camera->aspect, 2);
}

TEST_F(HeadlessGraphics, ScreenCaptureSaysThereIsNoPicture) {
    Frame();
    std::string error;
    EXPECT_FALSE(ScreenCapture::CaptureToFile("/tmp/never.png", &error));
    EXPECT_NE(error.find("headless"), std::string::npos) << error;
    GameObject* go = GameObject::Create("Camera");
    EXPECT_FALSE(ScreenCapture::RenderToTexture(*go->AddComponent<Camera>(), 1280, 720, &error));
    EXPECT_NE(error.find("headless"), std::string::npos) << error;
}

// Uses no fixture, so graphics is closed here, and the error must name that cause and not the
// headless one.
TEST(Graphics, ClosedGraphicsCannotCaptureEither) {
    std::string error;
    EXPECT_FALSE(ScreenCapture::CaptureScreenshotAsTexture(&error));
    EXPECT_NE(error.find("not open"), std::string::npos) << error;
}

}  // namespace
}  // namespace crumple
