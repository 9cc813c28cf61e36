/*
 * Builds a ramp by sweeping a side-on outline across its width. TopLine turns the chosen profile
 * into (z, y) points, and Prepare uses that one line for the deck and, raised by the wall height,
 * for both walls, so they follow the deck's shape. Prepare settles the profile before it asks for
 * the line, since it may swap a kicker for a wedge.
 */
#include "game/world/ramp.h"

#include <cmath>

#include "game/world/piece_builder.h"
#include "game/world/world_fields.h"
#include "game/world/world_parts.h"
#include "platform/engine/component_class.h"

namespace crumple {
namespace {

constexpr float kWallThickness = 0.3f;
constexpr int kCurveSteps = 14;

}  // namespace

std::vector<Vector2> Ramp::TopLine() const {
    std::vector<Vector2> line;
    switch (profile) {
        case Profile::Wedge:
            line = {{0, 0}, {length, height}};
            break;
        case Profile::Kicker: {
            // A circle's arc from the ground, flat at the foot, through the lip at (length, height).
            float radius = (length * length + height * height) / (2 * height);
            for (int i = 0; i <= kCurveSteps; ++i) {
                float z = length * static_cast<float>(i) / kCurveSteps;
                // At height equal to length the radius equals the length, and rounding could put a
                // tiny negative under the root.
                line.push_back({z, radius - std::sqrt(std::max(0.0f, radius * radius - z * z))});
            }
            // Sets the lip exactly, free of the rounding in the arc.
            line.back().y = height;
            break;
        }
        case Profile::TableTop:
            line = {{0, 0}, {length, height}, {length + tableLength, height},
                    {length + tableLength + landingLength, 0}};
            break;
    }
    return line;
}

void Ramp::Prepare() {
    // Past this the lip would lie beyond the circle's quarter turn, where one z no longer gives
    // the right y. Equal values still work and end in a vertical lip.
    if (profile == Profile::Kicker && height > length) {
        world::ReportField(*this, "Ramp", "height", "a kicker cannot rise higher than it is long; built as a wedge");
        profile = Profile::Wedge;
    }
    std::vector<Vector2> top = TopLine();
    world::PieceBuilder deck;
    deck.ProfileSolid(top, -width / 2, width / 2);
    world::AddPart(gameObject(), "Deck", deck.Build("RampDeck"), world::Surface(material), true);
    if (!sideWalls) return;
    std::vector<Vector2> wallTop = top;
    for (Vector2& p : wallTop) p.y += wallHeight;
    world::PieceBuilder walls;
    // The walls stand outside the width, so the whole deck stays free: at width 6 they span 3 to
    // 3.3 on each side.
    walls.ProfileSolid(wallTop, -width / 2 - kWallThickness, -width / 2);
    walls.ProfileSolid(wallTop, width / 2, width / 2 + kWallThickness);
    world::AddPart(gameObject(), "Walls", walls.Build("RampWalls"), world::Surface(wallMaterial), true);
}

void Ramp::Describe(ComponentClass<Ramp>& c) {
    world::FloatField(c, "width", &Ramp::width, 1, 100);
    world::FloatField(c, "length", &Ramp::length, 0.5f, 200);
    // The lower limit also keeps the kicker's radius from dividing by zero.
    world::FloatField(c, "height", &Ramp::height, 0.1f, 50);
    c.Enum("profile", &Ramp::profile,
           {{"Wedge", Profile::Wedge}, {"Kicker", Profile::Kicker}, {"TableTop", Profile::TableTop}});
    world::FloatField(c, "tableLength", &Ramp::tableLength, 0, 200);
    world::FloatField(c, "landingLength", &Ramp::landingLength, 0.5f, 200);
    c.Field("sideWalls", &Ramp::sideWalls);
    world::FloatField(c, "wallHeight", &Ramp::wallHeight, 0.1f, 10);
    world::SurfaceField(c, "material", &Ramp::material);
    world::SurfaceField(c, "wallMaterial", &Ramp::wallMaterial);
}

}  // namespace crumple
