/*
 * Keeps a table of named looks, each with the size of its pattern and a function that fills in a
 * material, and builds a look only when it is first asked for. SurfaceMaterial finds the recipe,
 * runs it, sets the texture scale from the tile size and stores the result, so later calls for
 * that name return the same object. The name list, the name check and the error texts are drawn
 * from the same table, so a new entry there shows up in all of them.
 */
#include "game/world/surface_materials.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

#include "platform/render/procedural_textures.h"

namespace crumple {
namespace {

constexpr int kSize = 256;  // pixels along each side of every surface texture

using Tex = std::shared_ptr<Texture>;
using PT = ProceduralTextures;

// The function sets everything but the texture scale, which SurfaceMaterial works out from
// tileMetres.
struct Recipe {
    const char* name;
    float tileMetres;  // the pattern repeats every this many metres
    std::function<void(Material&)> make;
};

// A lit material with its pattern.
void Textured(Material& m, Tex texture, float smoothness) {
    m.SetTexture("_MainTex", std::move(texture));
    m.smoothness = smoothness;
}

// The passes run in order over the same texture, so later ones lie on top of earlier ones. The
// last argument of each is its seed; a fixed number gives the same surface in every run, and a
// different one for each pass keeps the patterns from following one another.
Tex Asphalt() {
    Tex t = PT::Noise(kSize, {0.20f, 0.20f, 0.21f}, {0.33f, 0.33f, 0.34f}, 8, 4, 11);
    PT::Speckle(*t, 0.08f, {0.45f, 0.45f, 0.44f}, 12);
    PT::Speckle(*t, 0.05f, {0.10f, 0.10f, 0.11f}, 13);
    PT::Grain(*t, 0.05f, 4, 14);  // patches of older and newer surface, faint so the tiles do not show
    return t;
}

Tex Concrete() {
    Tex t = PT::Noise(kSize, {0.55f, 0.55f, 0.53f}, {0.72f, 0.71f, 0.68f}, 6, 4, 21);
    PT::Speckle(*t, 0.04f, {0.45f, 0.45f, 0.43f}, 22);
    // Drawn before the grain, so the joint is weathered along with the slab. One joint each way on
    // a 4 m tile makes slabs 4 m square.
    PT::Grid(*t, 1, 1, 2.5f, {0.35f, 0.35f, 0.34f, 0.8f});  // a joint between slabs
    PT::Grain(*t, 0.08f, 3, 23);
    return t;
}

Tex Pavement() {
    Tex t = PT::Noise(kSize, {0.58f, 0.57f, 0.55f}, {0.70f, 0.69f, 0.66f}, 8, 3, 31);
    // The slab size rests on the 2 m tile in the recipe table: 2 m over 4 is half a metre. Change
    // one and the other must follow.
    PT::Grid(*t, 4, 4, 2.0f, {0.38f, 0.37f, 0.36f, 0.9f});  // paving slabs half a metre square
    return t;
}

Tex Grass() {
    // Little contrast at the scale of the whole tile, or the repeat shows as a checker.
    Tex t = PT::Noise(kSize, {0.23f, 0.39f, 0.13f}, {0.33f, 0.49f, 0.19f}, 8, 4, 41);
    PT::Speckle(*t, 0.18f, {0.45f, 0.62f, 0.26f}, 42);
    PT::Speckle(*t, 0.12f, {0.14f, 0.26f, 0.08f}, 43);
    PT::Grain(*t, 0.05f, 4, 44);
    return t;
}

Tex Dirt() {
    Tex t = PT::Noise(kSize, {0.37f, 0.28f, 0.18f}, {0.50f, 0.38f, 0.26f}, 8, 4, 51);
    PT::Speckle(*t, 0.07f, {0.62f, 0.55f, 0.45f}, 52);  // pebbles
    PT::Speckle(*t, 0.06f, {0.22f, 0.16f, 0.10f}, 53);
    return t;
}

Tex Sand() {
    Tex t = PT::Noise(kSize, {0.78f, 0.69f, 0.49f}, {0.86f, 0.78f, 0.58f}, 8, 4, 61);
    PT::Speckle(*t, 0.10f, {0.66f, 0.57f, 0.40f}, 62);
    return t;
}

Tex Gravel() {
    Tex t = PT::Noise(kSize, {0.42f, 0.41f, 0.39f}, {0.58f, 0.57f, 0.54f}, 32, 3, 71);
    PT::Speckle(*t, 0.2f, {0.30f, 0.29f, 0.28f}, 72);
    PT::Speckle(*t, 0.15f, {0.70f, 0.68f, 0.64f}, 73);
    return t;
}

Tex Metal() {
    Tex t = PT::Noise(kSize, {0.55f, 0.57f, 0.60f}, {0.66f, 0.68f, 0.71f}, 4, 3, 81);
    PT::Grid(*t, 2, 1, 2.0f, {0.30f, 0.31f, 0.33f, 0.9f});  // plate seams
    PT::Grain(*t, 0.05f, 8, 82);
    return t;
}

Tex RustyMetal() {
    // Rust in patches over grey paint: a high-contrast noise pushed towards its extremes.
    Tex t = PT::Noise(kSize, {0.50f, 0.27f, 0.12f}, {0.50f, 0.50f, 0.48f}, 4, 5, 91);
    for (int y = 0; y < t->height(); ++y) {
        for (int x = 0; x < t->width(); ++x) {
            Color c = t->GetPixel(x, y);
            // Green tells the two colours apart, as red is 0.50 in both. It is stretched about
            // 0.36: below about 0.277 a pixel is all rust, above about 0.443 all paint, and 0.40
            // gives 0.74, mostly paint. Only the narrow band between them blends, which gives the
            // patches their edges.
            float k = std::clamp((c.g - 0.36f) * 6.0f + 0.5f, 0.0f, 1.0f);
            t->SetPixel(x, y, {0.46f + (0.50f - 0.46f) * k, 0.22f + (0.50f - 0.22f) * k, 0.10f + (0.48f - 0.10f) * k, 1});
        }
    }
    // The specks and seams come after the loop, which would otherwise recolour them by their green
    // as if they were rust or paint.
    PT::Speckle(*t, 0.08f, {0.30f, 0.14f, 0.06f}, 92);
    PT::Grid(*t, 2, 1, 2.0f, {0.22f, 0.15f, 0.10f, 0.9f});
    PT::Grain(*t, 0.1f, 6, 93);
    return t;
}

Tex Brick() {
    Tex t = PT::Bricks(kSize, 16, 6, {0.55f, 0.22f, 0.14f}, {0.70f, 0.34f, 0.22f}, {0.72f, 0.70f, 0.64f}, 101);
    PT::Grain(*t, 0.08f, 4, 102);
    return t;
}

Tex Glass() {
    // A dark pane that catches the sky: a soft gradient of reflections, and a thin frame.
    Tex t = PT::Noise(kSize, {0.10f, 0.15f, 0.20f}, {0.28f, 0.36f, 0.44f}, 2, 2, 111);
    PT::Grid(*t, 1, 1, 4.0f, {0.18f, 0.19f, 0.20f, 1});
    return t;
}

Tex Wood() {
    Tex t = PT::Planks(kSize, 8, {0.45f, 0.30f, 0.17f}, {0.60f, 0.43f, 0.26f}, 121);
    PT::Grain(*t, 0.06f, 4, 122);
    return t;
}

Tex Water() { return PT::Noise(kSize, {0.08f, 0.22f, 0.30f}, {0.16f, 0.36f, 0.44f}, 4, 4, 131); }

// Uses both seed and seed + 1, so callers leave a gap of two: white takes 191 and yellow 193. The
// wear darkens each channel to 82 percent, 0.92 to about 0.75.
Tex Paint(Color colour, std::uint32_t seed) {
    // Road paint: even, with a little wear where tyres go over it.
    Tex t = PT::Noise(kSize, colour, {colour.r * 0.82f, colour.g * 0.82f, colour.b * 0.82f}, 16, 2, seed);
    PT::Speckle(*t, 0.04f, {0.3f, 0.3f, 0.3f}, seed + 1);
    return t;
}

Tex Kerb() {
    Tex t = PT::Bands(kSize, 2, {0.78f, 0.12f, 0.10f}, {0.92f, 0.92f, 0.90f});
    PT::Grain(*t, 0.08f, 8, 141);
    return t;
}

Tex Rubber() { return PT::Noise(kSize, {0.07f, 0.07f, 0.08f}, {0.14f, 0.14f, 0.15f}, 16, 2, 151); }

Tex Plaster() {
    Tex t = PT::Noise(kSize, {0.74f, 0.71f, 0.64f}, {0.84f, 0.82f, 0.76f}, 8, 4, 161);
    PT::Grain(*t, 0.06f, 2, 162);
    return t;
}

Tex Bark() {
    Tex t = PT::Planks(kSize, 16, {0.28f, 0.20f, 0.13f}, {0.36f, 0.27f, 0.18f}, 171);
    PT::Speckle(*t, 0.1f, {0.18f, 0.13f, 0.09f}, 172);
    return t;
}

Tex Leaves() {
    Tex t = PT::Noise(kSize, {0.12f, 0.28f, 0.09f}, {0.30f, 0.50f, 0.18f}, 16, 3, 181);
    PT::Speckle(*t, 0.15f, {0.40f, 0.58f, 0.22f}, 182);
    PT::Speckle(*t, 0.15f, {0.06f, 0.16f, 0.05f}, 183);
    return t;
}

// Made on the first call and constant after that, so pointers to its entries stay good. Filling
// the table only stores the functions; no texture is made until one of them is run.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"asphalt", 6, [](Material& m) { Textured(m, Asphalt(), 0.15f); }},
        {"concrete", 4, [](Material& m) { Textured(m, Concrete(), 0.1f); }},
        {"pavement", 2, [](Material& m) { Textured(m, Pavement(), 0.1f); }},
        {"grass", 8, [](Material& m) { Textured(m, Grass(), 0.05f); }},
        {"dirt", 7, [](Material& m) { Textured(m, Dirt(), 0.05f); }},
        {"sand", 8, [](Material& m) { Textured(m, Sand(), 0.05f); }},
        {"gravel", 3, [](Material& m) { Textured(m, Gravel(), 0.05f); }},
        {"metal", 2, [](Material& m) { Textured(m, Metal(), 0.6f); }},
        {"rusty_metal", 3, [](Material& m) { Textured(m, RustyMetal(), 0.25f); }},
        {"brick", 1.3f, [](Material& m) { Textured(m, Brick(), 0.08f); }},
        {"glass", 3, [](Material& m) { Textured(m, Glass(), 0.95f); }},
        {"wood", 1.6f, [](Material& m) { Textured(m, Wood(), 0.15f); }},
        {"water", 10, [](Material& m) { Textured(m, Water(), 0.9f); }},
        {"paint_white", 2, [](Material& m) { Textured(m, Paint({0.92f, 0.92f, 0.90f}, 191), 0.2f); }},
        {"paint_yellow", 2, [](Material& m) { Textured(m, Paint({0.95f, 0.76f, 0.12f}, 193), 0.2f); }},
        {"kerb", 2, [](Material& m) { Textured(m, Kerb(), 0.15f); }},
        {"rubber", 1, [](Material& m) { Textured(m, Rubber(), 0.1f); }},
        {"plaster", 3, [](Material& m) { Textured(m, Plaster(), 0.05f); }},
        {"bark", 1, [](Material& m) { Textured(m, Bark(), 0.05f); }},
        {"leaves", 2, [](Material& m) { Textured(m, Leaves(), 0.1f); }},
        {"lamp", 1, [](Material& m) {
             // The glowing head of a street lamp: bright whatever the light around it.
             m.shading = Material::Shading::Unlit;
             // This look has no texture, so its colour comes from these values alone.
             m.color = {1.0f, 0.93f, 0.75f, 1};
             m.emission = {0.3f, 0.25f, 0.15f, 1};
         }},
    };
    return recipes;
}

// Names must match exactly, capitals included. Gives null for an unknown name, which each caller
// turns into its own kind of answer.
const Recipe* FindRecipe(std::string_view name) {
    for (const Recipe& r : Recipes()) {
        if (name == r.name) return &r;
    }
    return nullptr;
}

std::string KnownNames() {
    std::string text;
    for (const std::string& n : SurfaceMaterialNames()) text += (text.empty() ? "" : ", ") + n;
    return text;
}

}  // namespace

const std::vector<std::string>& SurfaceMaterialNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const Recipe& r : Recipes()) list.emplace_back(r.name);
        return list;
    }();
    return names;
}

// Only looks in the table, so checking a name does not build its texture.
bool IsSurfaceMaterial(std::string_view name) { return FindRecipe(name) != nullptr; }

std::shared_ptr<Material> SurfaceMaterial(std::string_view name) {
    // The map keeps a share in each material, so one stays alive even when no mesh uses it.
    // Changing a returned material changes it for every user of that name. The less<> comparison
    // lets a string_view be looked up without making a string first.
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> built;
    if (auto it = built.find(name); it != built.end()) return it->second;
    const Recipe* recipe = FindRecipe(name);
    if (!recipe) {
        throw std::invalid_argument("unknown surface material \"" + std::string(name) + "\" (known: " + KnownNames() + ")");
    }
    auto material = std::make_shared<Material>(recipe->name);
    recipe->make(*material);
    // Coordinates are in metres, so this turns them into repeats: brick gets 1 / 1.3, about 0.77,
    // and a wall 13 m long shows the pattern ten times.
    material->textureScale = {1 / recipe->tileMetres, 1 / recipe->tileMetres};
    // Stored only once it is complete: if the recipe throws, nothing is kept and the next call
    // starts afresh.
    built.emplace(recipe->name, material);
    return material;
}

// Checks the name while the file is read, so a misspelt one is reported as a field error there and
// not later, when a mesh asks for the material.
std::string ReadSurfaceMaterialName(const FieldValue& value) {
    std::string name = value.String();
    if (!IsSurfaceMaterial(name)) {
        throw FieldError("unknown surface material \"" + name + "\" (known: " + KnownNames() + ")");
    }
    return name;
}

}  // namespace crumple
