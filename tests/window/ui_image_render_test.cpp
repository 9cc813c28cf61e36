// Pictures on interface images, as they come out in the window.
#include <cstdlib>

#include "platform/ui.h"
#include "runtime/render/ui_layer.h"
#include "runtime/ui/ui_draw.h"
#include "tests/window/picture.h"
#include "tests/window/render_fixture.h"

namespace crumple::test {
namespace {

class UiImageRender : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        hook_ = UiLayer::AddHook(UiDraw::DrawCanvases);
    }
    void TearDown() override {
        UiLayer::RemoveHook(hook_);
        RenderTest::TearDown();
    }

    // A 1280x720 canvas (half size in the 640x360 window) on black, with `image` at its centre,
    // 800x400 canvas units: pixels 120..520 x 80..280.
    Image* BuildImage() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* back = GameObject::Create("Back", &canvas->transform());
        back->AddComponent<RectTransform>()->Stretch(0);
        back->AddComponent<Image>()->color = Color::black();
        GameObject* go = GameObject::Create("Picture", &canvas->transform());
        go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {800, 400});
        return go->AddComponent<Image>();
    }

    int hook_ = 0;
};

bool Near(Rgb c, Rgb want) { return std::abs(c.r - want.r) <= 3 && std::abs(c.g - want.g) <= 3 && std::abs(c.b - want.b) <= 3; }

TEST_F(UiImageRender, AnImageShowsItsPictureStretchedTintedFadedAndCutByItsFill) {
    Image* image = BuildImage();
    // Two pixels: orange on the left, blue on the right, stretched over the rectangle as is.
    auto picture = std::make_shared<Texture>(2, 1, "TwoTone");
    picture->SetPixel(0, 0, Color(200 / 255.0f, 100 / 255.0f, 40 / 255.0f));
    picture->SetPixel(1, 0, Color(40 / 255.0f, 160 / 255.0f, 220 / 255.0f));
    picture->filter = Texture::Filter::Point;
    picture->wrap = Texture::Wrap::Clamp;
    image->texture = picture;
    const long uploads = Stats().textureUploads;

    struct Case {
        const char* name;
        Color color;
        float fill;
        Rgb left, right;  // the middles of the two halves
    };
    // The picture's bytes reach the screen as they are (sRGB colour, not decoded to linear),
    // times the tint; alpha blends over the black; a half fill shows the picture's left half.
    const Case cases[] = {
        {"as_is", Color::white(), 1, {200, 100, 40}, {40, 160, 220}},
        {"tinted", Color(1, 0.5f, 1), 1, {200, 50, 40}, {40, 80, 220}},
        {"half_faded", Color(1, 1, 1, 0.5f), 1, {100, 50, 20}, {20, 80, 110}},
        {"half_filled", Color::white(), 0.5f, {200, 100, 40}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->color = c.color;
        image->fillAmount = c.fill;
        auto shot = Shot(std::string("ui_image_") + c.name);
        ASSERT_TRUE(shot);
        Rgb left = PixelAt(*shot, 220, 180), right = PixelAt(*shot, 420, 180);
        EXPECT_TRUE(Near(left, c.left)) << left.r << "," << left.g << "," << left.b;
        EXPECT_TRUE(Near(right, c.right)) << right.r << "," << right.g << "," << right.b;
        // The left colour fills its half and stays inside the rectangle.
        auto isLeft = [&](Rgb p) { return Near(p, c.left); };
        EXPECT_GT(CountPixels(*shot, isLeft, 120, 80, 320, 280), 200 * 200 - 800);
        EXPECT_EQ(CountPixels(*shot, isLeft, 0, 0, kWidth, 78) + CountPixels(*shot, isLeft, 0, 282, kWidth, kHeight), 0);
    }
    EXPECT_EQ(Stats().textureUploads, uploads + 1) << "uploaded once, not again each frame or for a new tint";

    image->texture = nullptr;  // a plain white rectangle again
    image->color = Color::white();
    auto plain = Shot("ui_image_plain");
    ASSERT_TRUE(plain);
    EXPECT_TRUE(Near(PixelAt(*plain, 220, 180), {255, 255, 255}));
}

}  // namespace
}  // namespace crumple::test
