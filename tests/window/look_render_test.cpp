// What materials, effects, post-processing and the interface add to the picture.
#include <imgui.h>

#include <cstdlib>

#include "runtime/render/ui_layer.h"
#include "tests/window/box_scene.h"
#include "tests/window/picture.h"
#include "tests/window/render_fixture.h"

namespace crumple::test {
namespace {

using LookRender = RenderTest;

// Red must lead blue by more than 90, which keeps white and grey out: (250, 160, 60) counts as
// flame, (255, 255, 255) does not.
bool IsFlame(Rgb c) { return c.r > 200 && c.g > 110 && c.r > c.b + 90 && c.g > c.b + 30; }
bool IsTyreDark(Rgb c) { return c.r + c.g + c.b < 160; }
bool IsMagenta(Rgb c) { return c.r > 240 && c.g < 20 && c.b > 240; }
bool IsWhite(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }

TEST_F(LookRender, ScratchMaskScrapesThePaintToBareMetal) {
    BoxScene scene = BuildBoxScene(1);
    // The baseline has to be taken before the mask goes on, since both pictures come from the same
    // car.
    auto clean = Shot("paint_clean");
    scene.cars[0].paint->SetTexture("_DetailMask", ProceduralTextures::ScratchMask(3));
    auto scratched = Shot("paint_scratched");
    ASSERT_TRUE(clean && scratched);
    // Bare metal: light, neutral grey where the paint was red.
    auto metal = [](Rgb c) { return c.r > 90 && c.r - std::max(c.g, c.b) < 70; };
    // Counting stays inside the car's body on screen, because grey surroundings would also pass as
    // metal. The metal test wants red less than 70 above the stronger of green and blue: (150,
    // 140, 130) passes with 10, red paint at (200, 40, 40) fails with 160.
    PixelRect body = BodyOnScreen(scene, scene.cars[0], kWidth, kHeight);
    auto metalOnBody = [&](const Texture& t) { return CountPixels(t, metal, body.x0, body.y0, body.x1, body.y1); };
    EXPECT_GT(metalOnBody(*scratched), metalOnBody(*clean) + 150);
    EXPECT_GT(CountPixels(*scratched, IsPaintRed), CountPixels(*clean, IsPaintRed) / 2) << "scratches, not a new paint job";
}

TEST_F(LookRender, FireSmokeAndSkidMarksShowAndQualityZeroTurnsThemOff) {
    BoxScene scene = BuildBoxScene(1);
    auto plain = Shot("effects_none");

    // As a child of the car's root, the fire takes its position relative to the car.
    GameObject* fireAt = GameObject::Create("Fire", &scene.cars[0].root->transform());
    fireAt->transform().localPosition = {0, 1.2f, 1.4f};
    auto* fire = fireAt->AddComponent<ParticleEffect>(ParticleKind::Fire);
    fire->Play();
    auto* marks = GameObject::Create("SkidMarks")->AddComponent<SkidMarks>();
    int last = -1;
    // Each call gets the previous call's result, which joins the marks into one strip; the first
    // gets -1, having nothing to join. Steps of 0.25 from -3 to 6 make 37 marks.
    for (float x = -3; x <= 6; x += 0.25f) last = marks->AddSkidMark({x, 0, -4}, Vector3::up(), 1, last);
    Frames(30);
    auto burning = Shot("effects_fire_and_skids");
    ASSERT_TRUE(plain && burning);
    EXPECT_GT(CountPixels(*burning, IsFlame), CountPixels(*plain, IsFlame) + 150);
    EXPECT_GT(CountPixels(*burning, IsTyreDark), CountPixels(*plain, IsTyreDark) + 300) << "the skid strip darkens the road";

    // Low quality: nothing new is emitted and no new marks are laid.
    Quality::Apply(0);
    // The flames already in the air need these frames to burn out, as the count below must be
    // exactly zero.
    Frames(60);
    EXPECT_EQ(fire->particleCount(), 0);
    // Here -1 as the result means that the mark was refused.
    EXPECT_EQ(marks->AddSkidMark({0, 0, -5}, Vector3::up(), 1, -1), -1);
    auto low = Shot("effects_quality_low");
    EXPECT_LE(CountPixels(*low, IsFlame), CountPixels(*plain, IsFlame) + 20);
}

TEST_F(LookRender, SaturationMinusHundredGivesAGreyPictureAndTheVignetteDarkensTheCorners) {
    BoxScene scene = BuildBoxScene(1);
    auto* volume = scene.camera->AddComponent<PostProcessVolume>();
    // The vignette is off for the first picture, so that the pair differs only by it.
    volume->vignette.enabled = false;
    auto flat = Shot("grading_no_vignette");
    volume->vignette.enabled = true;
    volume->vignette.intensity = 0.6f;
    auto vignetted = Shot("grading_vignette");
    ASSERT_TRUE(flat && vignetted);
    auto brightness = [](const Texture& t, int x, int y) {
        Rgb c = PixelAt(t, x, y);
        return c.r + c.g + c.b;
    };
    // The sum of the three channels runs from 0 to 765. A pixel beside a corner must lose more
    // than 30 of it, while the centre may shift by 6 at most, so a picture darkened all over would
    // fail.
    EXPECT_LT(brightness(*vignetted, 2, kHeight - 3), brightness(*flat, 2, kHeight - 3) - 30);
    EXPECT_NEAR(brightness(*vignetted, kWidth / 2, kHeight / 2), brightness(*flat, kWidth / 2, kHeight / 2), 6);

    volume->colorGrading.saturation = -100;
    auto grey = Shot("grading_grey");
    ASSERT_TRUE(grey);
    // Every pixel of the frame must be grey within IsGrey's tolerance of 3. The lambda is needed
    // because a std::function taking only an Rgb cannot use IsGrey's default second argument.
    EXPECT_EQ(CountPixels(*grey, [](Rgb c) { return IsGrey(c); }), kWidth * kHeight);
    EXPECT_EQ(CountPixels(*grey, IsPaintRed), 0);
}

TEST_F(LookRender, InterfaceHooksDrawOverTheViewWithLatinAndCyrillicText) {
    BuildBoxScene(1);
    int calls = 0;
    // The hook counts its own calls, which shows below that it ran once for one picture and not
    // again after its removal.
    int hook = UiLayer::AddHook([&] {
        ++calls;
        ImDrawList* dl = ImGui::GetForegroundDrawList();
        dl->AddRectFilled({10, 10}, {110, 60}, IM_COL32(255, 0, 255, 255));
        dl->AddText(UiLayer::Font(40), 40, {10, 80}, IM_COL32(255, 255, 255, 255), "Crash Жжж");
    });
    auto shot = Shot("interface_hook");
    // Removal comes before the assertion, because a failed ASSERT_TRUE returns at once and would
    // leave a registered hook holding a reference to the dead local counter.
    UiLayer::RemoveHook(hook);
    ASSERT_TRUE(shot);
    EXPECT_EQ(calls, 1);
    // The rectangle is 100 by 50, so 5000 pixels are expected, give or take 150. The counted
    // region reaches 20 pixels past its right edge and 10 below, so a rectangle drawn too large
    // shows up as well.
    EXPECT_NEAR(CountPixels(*shot, IsMagenta, 0, 0, 130, 70), 100 * 50, 150);
    // Both words are drawn: white strokes on each half of the text line.
    EXPECT_GT(CountPixels(*shot, IsWhite, 10, 80, 110, 125), 120);
    EXPECT_GT(CountPixels(*shot, IsWhite, 125, 80, 260, 125), 120);
    ImFont* font = UiLayer::Font(40);
    // White strokes alone don't prove the Cyrillic text, since a missing letter may be drawn as a
    // fallback glyph; this lookup returns null instead of the fallback.
    EXPECT_NE(font->FindGlyphNoFallback(0x0416), nullptr) << "Cyrillic Zhe is in the atlas";

    auto after = Shot("interface_hook_removed");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(CountPixels(*after, IsMagenta), 0);
}

}  // namespace
}  // namespace crumple::test
