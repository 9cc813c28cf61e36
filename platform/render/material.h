#pragma once
// How a surface looks: a colour, textures by slot name and a few switches. Materials are
// shared by renderers (std::shared_ptr); a per-object look (a car's own paint) is a copy:
//   auto own = std::make_shared<Material>(*shared);
//
// Texture slots the renderer reads:
//   "_MainTex"     colour texture, multiplied with `color`
//   "_DetailMask"  scratch mask: where it is white the paint is scraped to bare metal
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math.h"
#include "platform/render/texture.h"

namespace crumple {

class Material {
public:
    enum class Shading {
        Lit,          // sun, lamps, shadows and fog
        Unlit,        // its colour as it is (lamp glass, markers); still fogged
        Transparent,  // lit, blended by colour alpha, drawn after the opaque surfaces
    };

    explicit Material(std::string name = "Material") : name(std::move(name)) {}

    std::string name;
    Shading shading = Shading::Lit;
    Color color = Color::white();
    Color emission = Color::black();  // added light of its own (lamps, glowing parts)
    float smoothness = 0.2f;          // 0 matte .. 1 glossy highlight
    // Faceted look: light by each triangle's own normal instead of the mesh's normals.
    bool flatShading = false;
    // The colour bare metal shows where the scratch mask is white.
    Color scratchColor{0.62f, 0.63f, 0.65f, 1};
    // Texture coordinates are multiplied by this (ground tiling).
    Vector2 textureScale{1, 1};

    void SetTexture(std::string_view slot, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view slot) const;
    bool HasTexture(std::string_view slot) const { return GetTexture(slot) != nullptr; }
    const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& textures() const { return textures_; }

private:
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace crumple
