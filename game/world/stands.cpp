/*
 * Builds a grandstand out of simple solids: a stepped terrace, a box seat and back for each place,
 * and a roof on posts if asked for. Prepare makes the three parts in that order from the same tier
 * measures, so seats and steps line up, and it hands the seats to DetailLevels. Describe ties the
 * fields to their limits.
 */
#include "game/world/stands.h"

#include <cmath>

#include "game/world/detail_levels.h"
#include "game/world/piece_builder.h"
#include "game/world/world_fields.h"
#include "game/world/world_parts.h"
#include "platform/engine/component_class.h"

namespace crumple {
namespace {

constexpr float kPostSpacing = 8;
constexpr float kRoofClearance = 3;

}  // namespace

void Stands::Prepare() {
    // The stepped terrace: each tier's tread, then the riser up to the next.
    std::vector<Vector2> steps;
    // Each tier adds the front and back of its tread; the riser is the line from there to the next
    // tier's first point at the same depth. With the defaults the profile runs (0, 1.2), (0.9,
    // 1.2), (0.9, 1.65), (1.8, 1.65) and so on.
    for (int i = 0; i < tiers; ++i) {
        float y = baseHeight + static_cast<float>(i) * tierHeight;
        steps.push_back({static_cast<float>(i) * tierDepth, y});
        steps.push_back({static_cast<float>(i + 1) * tierDepth, y});
    }
    const float half = length / 2;
    world::PieceBuilder terrace;
    terrace.ProfileSolid(steps, -half, half);
    world::AddPart(gameObject(), "Terrace", terrace.Build("StandsTerrace"), world::Surface(material), true);

    world::PieceBuilder seats;
    // Whole seats only, then the pitch is stretched to fill the row: length 10 at spacing 3 gives
    // 3 seats 3.33 m apart. A spacing longer than the stand still gives one seat.
    int perRow = std::max(1, static_cast<int>(std::floor(length / seatSpacing)));
    float pitch = length / static_cast<float>(perRow);
    for (int t = 0; t < tiers; ++t) {
        float y = baseHeight + static_cast<float>(t) * tierHeight, z = static_cast<float>(t) * tierDepth;
        for (int i = 0; i < perRow; ++i) {
            float x = -half + pitch * (static_cast<float>(i) + 0.5f);
            // A fifth of the pitch is left as the gap between neighbours.
            float w = pitch * 0.8f;
            seats.Box({x, y + 0.2f, z + tierDepth * 0.45f}, {w, 0.12f, tierDepth * 0.45f});  // the seat
            seats.Box({x, y + 0.4f, z + tierDepth * 0.7f}, {w, 0.5f, 0.06f});               // its back
        }
    }
    world::DetailLevels levels;
    levels.near.push_back(
        &world::AddPart(gameObject(), "Seats", seats.Build("StandsSeats"), world::Surface("paint_white", seatColor), false));
    levels.farBelowHeight = farDetailHeight;
    levels.Attach(gameObject());

    if (!roof) return;
    world::PieceBuilder cover;
    const float back = depth(), top = topHeight() + kRoofClearance;
    // A length of 30 gives ceil(3.75) + 1 = 5 posts 7.5 m apart, so no gap exceeds kPostSpacing.
    // The minimum of two keeps posts - 1 from being zero below.
    int posts = std::max(2, static_cast<int>(std::ceil(length / kPostSpacing)) + 1);
    for (int i = 0; i < posts; ++i) {
        float x = -half + length * static_cast<float>(i) / static_cast<float>(posts - 1);
        cover.Box({x, top / 2, back + 0.2f}, {0.3f, top, 0.3f});
        cover.Strut({x, top - 0.2f, back + 0.2f}, {x, top + 0.6f, back * 0.25f}, 0.2f);
    }
    // The roof slopes up towards the field, over the top two thirds of the tiers.
    Vector3 rear{0, top, back + 0.4f}, front{0, top + 0.8f, back * 0.25f};
    Vector3 along = front - rear;
    // The slab is centred between the rear and front edges and its z axis is turned along the
    // slope, so its depth is the distance between them. The extra 0.6 lets it stand out 0.3 m past
    // each end.
    cover.Box((rear + front) * 0.5f, {length + 0.6f, 0.15f, along.magnitude()},
              Quaternion::LookRotation(along.normalized(), Vector3::up()));
    world::AddPart(gameObject(), "Roof", cover.Build("StandsRoof"), world::Surface("metal"), true);
}

void Stands::Describe(ComponentClass<Stands>& c) {
    world::FloatField(c, "length", &Stands::length, 2, 300);
    world::IntField(c, "tiers", &Stands::tiers, 1, 60);
    world::FloatField(c, "tierDepth", &Stands::tierDepth, 0.5f, 3);
    world::FloatField(c, "tierHeight", &Stands::tierHeight, 0.1f, 2);
    world::FloatField(c, "baseHeight", &Stands::baseHeight, 0, 20);
    world::FloatField(c, "seatSpacing", &Stands::seatSpacing, 0.4f, 3);
    c.Field("seatColor", &Stands::seatColor);
    c.Field("roof", &Stands::roof);
    world::SurfaceField(c, "material", &Stands::material);
    world::FloatField(c, "farDetailHeight", &Stands::farDetailHeight, 0, 1);
}

}  // namespace crumple
