/*
 * Checks each field's value as it is read, then builds the lamps in one pass. Prepare joins the
 * given points with the spots it measures out along the lines into one list, so both kinds take
 * the same path from there. The shapes of each lamp gather in a ChunkedPieces and become part of
 * the scene at the final Build. Prepare reads the fields as they stand, so they must be set before
 * it runs.
 */
#include "game/world/street_lamp.h"

#include <cmath>
#include <numbers>

#include "game/world/chunked_pieces.h"
#include "game/world/road_path.h"
#include "platform/engine/component_class.h"
#include "platform/render.h"

namespace crumple {
namespace {

constexpr float kPoleRadius = 0.09f;

}  // namespace

void StreetLamp::Describe(ComponentClass<StreetLamp>& c) {
    c.Setter("points", "list of [x, z] or [x, z, armYaw]", [](StreetLamp& l, const FieldValue& v) {
        l.points.clear();
        // A row without the third number gets armYaw 0, so [10, 20] puts a lamp there with its arm
        // to the north.
        for (const auto& row : ReadRows(v, 2, 3, "[x, z] or [x, z, armYaw]")) l.points.push_back({row[0], row[1], row.size() > 2 ? row[2] : 0});
    });
    c.Setter("lines", "list of lines of [x, z] points",
             [](StreetLamp& l, const FieldValue& v) { l.lines = ReadPolylines(v, 2); });
    c.Setter("spacing", "float metres", [](StreetLamp& l, const FieldValue& v) {
        l.spacing = v.Float();
        // The test is negated so that NaN fails too. The lower limit also matters to Prepare,
        // which steps along each line by this distance and would not end with a step of 0.
        if (!(l.spacing >= 5 && l.spacing <= 500)) throw FieldError("goes from 5 to 500 metres");
    });
    c.Enum("armSide", &StreetLamp::armSide, {{"left", Side::Left}, {"right", Side::Right}});
    c.Setter("height", "float metres", [](StreetLamp& l, const FieldValue& v) {
        l.height = v.Float();
        if (!(l.height >= 2 && l.height <= 30)) throw FieldError("goes from 2 to 30 metres");
    });
    c.Setter("armLength", "float metres", [](StreetLamp& l, const FieldValue& v) {
        l.armLength = v.Float();
        if (!(l.armLength >= 0 && l.armLength <= 8)) throw FieldError("goes from 0 to 8 metres");
    });
    c.Field("lights", &StreetLamp::lights);
    c.Field("solid", &StreetLamp::solid);
    c.Setter("chunkSize", "float metres", [](StreetLamp& l, const FieldValue& v) {
        l.chunkSize = v.Float();
        RequirePositive(l.chunkSize, "chunkSize");
    });
}

void StreetLamp::Prepare() {
    const GroundProbe ground(*this);
    std::vector<Spot> all = points;
    for (const auto& line : lines) {
        RoadPath path(line, false, 1);
        // The millimetre of slack keeps the lamp at the line's end when rounding leaves the length
        // a hair short: 90 m at 30 m gives lamps at 0, 30, 60 and 90.
        for (float d = 0; d <= path.length() + 1e-3f; d += spacing) {
            RoadSample s = path.At(d);
            Vector2 toSide = armSide == Side::Right ? s.across : s.across * -1;
            // Taking x before z measures the angle from north towards east: a side of (1, 0) gives
            // 90 degrees.
            all.push_back({s.at.x, s.at.y, std::atan2(toSide.x, toSide.y) * 180 / std::numbers::pi_v<float>});
        }
    }
    ChunkedPieces pieces(chunkSize);
    for (const Spot& spot : all) {
        Vector3 foot{spot.x, ground(spot.x, spot.z), spot.z};
        float yaw = spot.armYaw * std::numbers::pi_v<float> / 180;
        Vector3 reach{std::sin(yaw), 0, std::cos(yaw)};
        Vector3 top = foot + Vector3{0, height, 0};
        Vector3 end = top + reach * armLength;
        world::PieceBuilder& metal = pieces.Look(foot, "metal");
        metal.Box(foot + Vector3{0, 0.25f, 0}, {0.32f, 0.7f, 0.32f});  // the base, a little in the ground
        metal.Tube(foot, top, kPoleRadius, 8);
        if (armLength > 0) metal.Beam(top - Vector3{0, 0.1f, 0}, end - Vector3{0, 0.1f, 0}, 0.08f, 0.1f);
        Quaternion turn = Quaternion::AngleAxis(spot.armYaw, Vector3::up());
        metal.Box(end + Vector3{0, -0.05f, 0}, {0.34f, 0.14f, 0.7f}, turn);  // the hood
        pieces.Look(foot, "lamp").Box(end + Vector3{0, -0.15f, 0}, {0.28f, 0.08f, 0.6f}, turn);
        if (solid) pieces.Solid(foot).Box(foot + Vector3{0, 1.5f, 0}, {0.3f, 3.6f, 0.3f});
        if (lights) {
            GameObject* glow = GameObject::Create("Light", &transform());
            glow->transform().localPosition = end + Vector3{0, -0.4f, 0};
            auto* light = glow->AddComponent<Light>();
            light->type = Light::Type::Point;
            light->color = {1, 0.85f, 0.6f, 1};
            light->intensity = 1.4f;
            // The reach grows with the pole: a 7 m lamp lights up to 21 m.
            light->range = height * 3;
        }
    }
    pieces.Build(gameObject(), "Lamps", 0.5f, true);
    lamps_ = static_cast<int>(all.size());
}

}  // namespace crumple
