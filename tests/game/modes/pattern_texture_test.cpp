// The pattern printed on a surface's light grey parts, on a live renderer.
#include <gtest/gtest.h>

#include "game/modes/test_combine_pattern_texture.h"
#include "platform/render.h"
#include "tests/support/engine_fixture.h"

namespace crumple::test {
namespace {

// Runs the pattern component once in a small scene and reads back, pixel by pixel, the texture it
// leaves on its renderer. The surface and the pattern are one-row pictures, so each column is one
// case. A second renderer shares the original material and shows whether the change stays with the
// first. At the end the combining function is called directly with a pattern narrower than the
// surface.
class PatternTextureTest : public EngineTest {};

// The pattern is mixed in by its alpha, in all four channels. White under red at alpha 0.5 keeps
// red at 1, has green and blue halved to 0.5, and gets alpha 0.5 * 1 + 0.5 * 0.5 = 0.75.
TEST_F(PatternTextureTest, ThePatternGoesOnLightGreyOnlyByItsAlpha) {
    // One surface pixel per case, the pattern a 2x1 picture repeated along the row.
    struct Case {
        Color surface;
        Color expected;
        const char* why;
    };
    const Color red{1, 0, 0, 1};
    const Case cases[] = {
        {{0.8f, 0.8f, 0.8f, 1}, red, "light grey under an opaque pattern pixel"},
        {{0.8f, 0.8f, 0.8f, 1}, {0.8f, 0.8f, 0.8f, 1}, "light grey under a clear one"},
        {{0.4f, 0.4f, 0.4f, 1}, {0.4f, 0.4f, 0.4f, 1}, "dark grey"},
        {{0.9f, 0.8f, 0.8f, 1}, {0.9f, 0.8f, 0.8f, 1}, "coloured"},
        {{1, 1, 1, 1}, {1, 0.5f, 0.5f, 0.75f}, "white under a half-clear red pixel"},
    };
    const int n = static_cast<int>(std::size(cases));
    auto surface = std::make_shared<Texture>(n, 1, "Paint");
    for (int i = 0; i < n; ++i) surface->SetPixel(i, 0, cases[i].surface);
    // Opaque red, clear, opaque red, clear, then a half-clear red on its own.
    auto pattern = std::make_shared<Texture>(4, 1, "Stripes");
    pattern->SetPixel(0, 0, red);
    pattern->SetPixel(1, 0, Color::clear());
    pattern->SetPixel(2, 0, red);
    pattern->SetPixel(3, 0, Color::clear());
    // As wide as the surface, so each case meets the pattern pixel of its own column. A further
    // case needs a further pixel here, or it would get the first one again.
    auto wide = std::make_shared<Texture>(5, 1, "Stripes");
    for (int i = 0; i < 4; ++i) wide->SetPixel(i, 0, pattern->GetPixel(i, 0));
    wide->SetPixel(4, 0, {1, 0, 0, 0.5f});

    auto shared = std::make_shared<Material>("Body");
    MeshRenderer* renderer = nullptr;
    MeshRenderer* other = nullptr;
    // Both textures are set while the scene is being built, before the component wakes and can use
    // them.
    LoadSceneNow("Map", [&] {
        GameObject* go = GameObject::Create("Container");
        go->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Box({1, 1, 1});
        renderer = go->AddComponent<MeshRenderer>();
        renderer->sharedMaterial = shared;
        auto* combine = go->AddComponent<TestCombinePatternTexture>();
        combine->texture1 = surface;
        combine->texture2 = wide;
        other = GameObject::Create("Other")->AddComponent<MeshRenderer>();
        other->sharedMaterial = shared;
    });
    Frames(1);
    // Read through the renderer and not through shared: the component gives its renderer another
    // material, and shared must stay without a texture.
    std::shared_ptr<Texture> shown = renderer->sharedMaterial->GetTexture("_MainTex");
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->width(), n);
    for (int i = 0; i < n; ++i) {
        Color got = shown->GetPixel(i, 0);
        for (float d : {got.r - cases[i].expected.r, got.g - cases[i].expected.g, got.b - cases[i].expected.b,
                        got.a - cases[i].expected.a}) {
            EXPECT_NEAR(d, 0, 0.01f) << cases[i].why;
        }
    }
    EXPECT_FALSE(other->sharedMaterial->HasTexture("_MainTex")) << "the shared material is left alone";

    // A pattern smaller than the surface repeats.
    std::shared_ptr<Texture> repeated = TestCombinePatternTexture::Combine(*surface, *pattern);
    EXPECT_EQ(repeated->GetPixel(4, 0), red) << "the pattern's first pixel again";
}

}  // namespace
}  // namespace crumple::test
