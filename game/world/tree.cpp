/*
 * Turns a list of points into trees, gathered by chunk and built together at the end. For each
 * point Prepare finds the foot, seeds a Dice from the seed and the list index, draws height and
 * kind, and hands the same Dice on to Broadleaf or Conifer. The draws form one sequence, so
 * adding, dropping or reordering one changes what follows it in that tree, though not the other
 * trees.
 */
#include "game/world/tree.h"

#include <cmath>
#include <numbers>

#include "game/world/chunked_pieces.h"
#include "platform/engine/component_class.h"

namespace crumple {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// A small deterministic stream per tree, so a tree keeps its shape when others are added.
struct Dice {
    std::uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly and give 0 up to, but not including, 1; the low
        // bits of such a generator repeat soonest.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float Between(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// A surface of revolution round the vertical through `base`: at v (0 bottom .. 1 top) it is
// `radius(v, angle)` out and `rise(v)` up. Wound outwards.
template <typename Radius, typename Rise>
void Revolve(world::PieceBuilder& b, Vector3 base, int rows, int sides, Radius radius, Rise rise) {
    b.Grid(rows, sides, [&](float u, float v) {
        float angle = -u * kTwoPi;  // this way round, Cross(d/du, d/dv) points out
        float r = radius(v, angle);
        return base + Vector3{std::cos(angle) * r, rise(v), std::sin(angle) * r};
    });
}

// A flat disc under a crown or a cone, facing down, so a tree seen from below is closed.
void Underside(world::PieceBuilder& b, Vector3 centre, float radius, int sides) {
    // v runs from the rim to the centre, and the angle turns the opposite way to Revolve's, which
    // makes the disc face down.
    b.Grid(1, sides, [&](float u, float v) {
        float angle = u * kTwoPi;
        return centre + Vector3{std::cos(angle) * radius * (1 - v), 0, std::sin(angle) * radius * (1 - v)};
    });
}

// Starts 0.3 m below the foot so that no gap shows on a slope, and adds the same 0.3 to the rise,
// so the top still ends at `height`. It narrows to 65 percent.
void Trunk(world::PieceBuilder& b, Vector3 foot, float height, float radius) {
    Revolve(
        b, foot - Vector3{0, 0.3f, 0}, 1, 7, [&](float v, float) { return radius * (1 - 0.35f * v); },
        [&](float v) { return v * (height + 0.3f); });
}

// A lumpy blob: a sphere whose radius wobbles with the angle and height.
void Blob(world::PieceBuilder& b, Vector3 centre, float radius, float squash, Dice& dice) {
    // `lumps` is a whole number, 3 to 5, so the wobble has the same value at both ends of the turn
    // and the seam closes.
    float phase = dice.Between(0, kTwoPi), lumps = std::floor(dice.Between(3, 6));
    Revolve(
        b, centre, 5, 8,
        [&](float v, float angle) {
            float around = std::sin(v * std::numbers::pi_v<float>);
            return radius * around * (1 + 0.12f * std::sin(angle * lumps + phase + v * 4));
        },
        [&](float v) { return -std::cos(v * std::numbers::pi_v<float>) * radius * squash; });
}

void Broadleaf(world::PieceBuilder& bark, world::PieceBuilder& leaves, Vector3 foot, float height, Dice& dice) {
    float trunk = height * dice.Between(0.38f, 0.5f);
    // The trunk runs on into the crown: at 10 m tall with a 4.5 m trunk and a crown of 3, the bark
    // ends at 6 m while the main blob starts near 4.35 m.
    Trunk(bark, foot, trunk + height * 0.15f, height * 0.028f);
    float crown = height * dice.Between(0.28f, 0.36f);
    Vector3 centre = foot + Vector3{0, trunk + crown * 0.8f, 0};
    Blob(leaves, centre, crown, 0.85f, dice);
    // Gives one to three extra blobs: a draw of 0.5 makes 1 + 1 = 2.
    int more = 1 + static_cast<int>(dice.Next() * 2.99f);
    for (int i = 0; i < more; ++i) {
        float angle = dice.Between(0, kTwoPi);
        Vector3 side{std::cos(angle) * crown * 0.6f, dice.Between(-0.1f, 0.4f) * crown, std::sin(angle) * crown * 0.6f};
        Blob(leaves, centre + side, crown * dice.Between(0.55f, 0.75f), 0.8f, dice);
    }
}

void Conifer(world::PieceBuilder& bark, world::PieceBuilder& leaves, Vector3 foot, float height, Dice& dice) {
    float trunk = height * 0.22f;
    Trunk(bark, foot, trunk + 0.5f, height * 0.022f);
    float width = height * dice.Between(0.2f, 0.26f);
    float y = trunk;
    const float tiers[3][2] = {{1.0f, 0.45f}, {0.75f, 0.38f}, {0.5f, 0.35f}};  // radius and height, shares
    for (const auto& tier : tiers) {
        float r = width * tier[0], h = height * tier[1];
        Vector3 base = foot + Vector3{0, y, 0};
        Revolve(
            leaves, base, 1, 9, [&](float v, float) { return r * (1 - v); }, [&](float v) { return v * h; });
        Underside(leaves, base, r, 9);
        // The next cone starts 55 percent up this one, so they overlap. For a 10 m tree they start
        // at 2.2, 4.675 and 6.765 m, and the tip ends at about 10.27 m.
        y += h * 0.55f;
    }
}

}  // namespace

void Tree::Describe(ComponentClass<Tree>& c) {
    c.Setter("positions", "list of [x, z] or [x, y, z]", [](Tree& t, const FieldValue& v) {
        t.positions.clear();
        for (const auto& row : ReadRows(v, 2, 3, "[x, z] or [x, y, z]")) {
            // LinePoint takes x, z, y, so the three-number row is reordered: [5, 2, 9] stands at x
            // 5, z 9, height 2.
            t.positions.push_back(row.size() == 2 ? LinePoint{row[0], row[1], 0, false} : LinePoint{row[0], row[2], row[1], true});
        }
    });
    c.Enum("style", &Tree::style, {{"mixed", Style::Mixed}, {"broadleaf", Style::Broadleaf}, {"conifer", Style::Conifer}});
    c.Setter("height", "[min, max] metres", [](Tree& t, const FieldValue& v) {
        t.height = ReadRange(v);
        if (t.height.y > 40) throw FieldError("trees up to 40 m");
    });
    c.Setter("seed", "int", [](Tree& t, const FieldValue& v) { t.seed = static_cast<std::uint32_t>(v.Int()); });
    c.Field("solid", &Tree::solid);
    c.Setter("chunkSize", "float metres", [](Tree& t, const FieldValue& v) {
        t.chunkSize = v.Float();
        RequirePositive(t.chunkSize, "chunkSize");
    });
}

void Tree::Prepare() {
    const GroundProbe ground(*this);
    ChunkedPieces pieces(chunkSize);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const LinePoint& p = positions[i];
        Vector3 foot{p.x, p.hasY ? p.y : ground(p.x, p.z), p.z};
        // The index is part of the seed: trees appended to the list leave the earlier ones alone,
        // but one inserted in the middle reshapes those after it.
        Dice dice{seed * 2654435761u + static_cast<std::uint32_t>(i) * 40503u + 1u};
        dice.Next();
        float h = dice.Between(height.x, height.y);
        // Only the mixed style spends a draw here, so a tree forced to one style differs from the
        // same tree in a mixed wood.
        bool conifer = style == Style::Conifer || (style == Style::Mixed && dice.Next() < 0.4f);
        world::PieceBuilder& bark = pieces.Look(foot, "bark");
        world::PieceBuilder& leaves = pieces.Look(foot, "leaves");
        if (conifer) {
            Conifer(bark, leaves, foot, h, dice);
        } else {
            Broadleaf(bark, leaves, foot, h, dice);
        }
        // What a car hits is the trunk: a post the trunk's width, as high as a car.
        if (solid) pieces.Solid(foot).Box(foot + Vector3{0, 1.5f, 0}, Vector3{1, 0, 1} * (h * 0.05f) + Vector3{0, 3.6f, 0});
    }
    chunks_ = pieces.Build(gameObject(), "Trees", 0.5f, true);
}

}  // namespace crumple
