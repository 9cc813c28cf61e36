#pragma once
// A real window under the test display (Xvfb in scripts/test): a clean engine, quality high,
// frames stepped with a fixed dt. Without a display the tests skip, saying why.
// Set CRUMPLE_RENDER_SHOTS to a folder to keep every captured frame there for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render.h"
#include "runtime/core/engine_loop.h"
#include "runtime/render/display.h"
#include "runtime/render/graphics.h"

namespace crumple::test {

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    void SetUp() override {
        Engine::Reset();
        Time::setTimeScale(1);
        Quality::Apply(2);
        try {
            Graphics::Open({.headless = false, .width = kWidth, .height = kHeight});
        } catch (const DisplayError& e) {
            GTEST_SKIP() << e.what();
        }
    }
    void TearDown() override {
        Engine::Reset();
        Graphics::Close();
        Quality::Apply(2);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Graphics::BeginFrame();
            Engine::Tick(1.0 / 60.0);
        }
    }
    // Draws one frame and returns it as a picture.
    static std::shared_ptr<Texture> Shot(const std::string& name) {
        Frames(1);
        std::string error;
        auto picture = ScreenCapture::CaptureScreenshotAsTexture(&error);
        EXPECT_TRUE(picture) << error;
        Keep(name, picture);
        return picture;
    }
    static void Keep(const std::string& name, const std::shared_ptr<Texture>& picture) {
        const char* dir = std::getenv("CRUMPLE_RENDER_SHOTS");
        if (!dir || !*dir || !picture) return;
        std::filesystem::create_directories(dir);
        picture->WritePng((std::filesystem::path(dir) / (name + ".png")).string());
    }
    static const RenderStats& Stats() { return Graphics::Backend()->stats(); }
};

}  // namespace crumple::test
