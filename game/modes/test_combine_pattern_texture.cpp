/*
 * Builds a new texture from a surface and a repeating pattern and puts it on the renderer at
 * Start. Combine leaves both inputs unchanged and works on a copy of the surface, four bytes a
 * pixel, row after row.
 */
#include "game/modes/test_combine_pattern_texture.h"

#include "platform/render.h"

namespace crumple {
namespace {

// The three channels must match exactly, and 128 is the darkest grey that counts.
bool IsLightGrey(const std::uint8_t* p) { return p[0] == p[1] && p[1] == p[2] && p[0] > 127; }

}  // namespace

std::shared_ptr<Texture> TestCombinePatternTexture::Combine(const Texture& surface, const Texture& pattern) {
    auto out = std::make_shared<Texture>(surface.width(), surface.height(), surface.name);
    out->pixels() = surface.pixels();
    // An empty pattern returns the plain copy; the remainders below would otherwise divide by
    // zero.
    if (pattern.width() <= 0 || pattern.height() <= 0) return out;
    std::vector<std::uint8_t>& pixels = out->pixels();
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * surface.width() + x) * 4];
            std::size_t at = (static_cast<std::size_t>(y % pattern.height()) * pattern.width() + x % pattern.width()) * 4;
            const std::uint8_t* q = &pattern.pixels()[at];
            if (q[3] == 0 || !IsLightGrey(p)) continue;
            float k = q[3] / 255.0f;
            // Moves each channel towards the pattern by its alpha, the 0.5 rounding to nearest:
            // 200 against 100 at alpha 51 gives 180.
            for (int c = 0; c < 4; ++c) p[c] = static_cast<std::uint8_t>(p[c] + (q[c] - p[c]) * k + 0.5f);
        }
    }
    return out;
}

void TestCombinePatternTexture::Start() {
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial || !texture1 || !texture2) return;
    // Its own copy of the material: others sharing it keep their look.
    auto material = std::make_shared<Material>(*renderer->sharedMaterial);
    material->SetTexture("_MainTex", Combine(*texture1, *texture2));
    renderer->sharedMaterial = material;
}

}  // namespace crumple
