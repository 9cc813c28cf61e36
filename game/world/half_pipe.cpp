/*
 * Turns a few dimensions into a half-pipe's outline and builds two parts from it. CrossSection
 * gives the outline, Prepare hands it to a PieceBuilder as the top of a solid, and the copings are
 * placed from the same dimensions so that they meet the lips. Dimensions changed after Prepare
 * alter what CrossSection returns but not the parts already built.
 */
#include "game/world/half_pipe.h"

#include <cmath>
#include <numbers>

#include "game/world/piece_builder.h"
#include "game/world/world_fields.h"
#include "game/world/world_parts.h"
#include "platform/engine/component_class.h"

namespace crumple {
namespace {

constexpr int kCurveSteps = 16;
constexpr float kCopingRadius = 0.07f;

}  // namespace

// With the defaults (width 6, radius 4, deck 2.5) half is 3 and edge 9.5, so the line runs (-9.5,
// 4), (-7, 4), down to (-3, 0), across to (3, 0), up to (7, 4) and on to (9.5, 4). ProfileSolid
// needs this left-to-right order.
std::vector<Vector2> HalfPipe::CrossSection() const {
    const float half = width / 2, edge = half + radius + deck;
    std::vector<Vector2> line{{-edge, radius}};
    // Down the left transition from its lip to the bottom, then up the right one.
    for (int i = 0; i <= kCurveSteps; ++i) {
        float a = std::numbers::pi_v<float> / 2 * (1 - static_cast<float>(i) / kCurveSteps);
        line.push_back({-half - radius * std::sin(a), radius - radius * std::cos(a)});
    }
    // Starts at a = 0, so the step from the last left point to the first one here is the flat
    // bottom. At width 0 the two coincide, and Quad leaves out the empty faces between them.
    for (int i = 0; i <= kCurveSteps; ++i) {
        float a = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / kCurveSteps;
        line.push_back({half + radius * std::sin(a), radius - radius * std::cos(a)});
    }
    line.push_back({edge, radius});
    return line;
}

void HalfPipe::Prepare() {
    // The cross-section is laid across z and swept along x; the part is turned a quarter so
    // the channel runs along z.
    std::vector<Vector2> section = CrossSection();
    world::PieceBuilder pipe;
    pipe.ProfileSolid(section, -length / 2, length / 2);
    GameObject& shell = world::AddPart(gameObject(), "Pipe", pipe.Build("HalfPipe"), world::Surface(material), true);
    shell.transform().localRotation = Quaternion::Euler(0, 90, 0);
    world::PieceBuilder coping;
    for (float side : {-1.0f, 1.0f}) {
        // Laid out along z directly, so the coping needs none of the quarter turn the shell gets.
        float x = side * (width / 2 + radius);
        coping.Tube({x, radius, -length / 2}, {x, radius, length / 2}, kCopingRadius, 8);
    }
    world::AddPart(gameObject(), "Coping", coping.Build("HalfPipeCoping"), world::Surface(copingMaterial), false);
}

void HalfPipe::Describe(ComponentClass<HalfPipe>& c) {
    world::FloatField(c, "length", &HalfPipe::length, 2, 300);
    world::FloatField(c, "radius", &HalfPipe::radius, 1, 20);
    world::FloatField(c, "width", &HalfPipe::width, 0, 60);
    world::FloatField(c, "deck", &HalfPipe::deck, 0.5f, 20);
    world::SurfaceField(c, "material", &HalfPipe::material);
    world::SurfaceField(c, "copingMaterial", &HalfPipe::copingMaterial);
}

}  // namespace crumple
