/*
 * Builds the whole crane in one pass from struts, boxes and a pane gathered in piece builders.
 * Prepare makes the mast on the object itself, then finds or makes the child "Jib", sets it at the
 * mast's top and fills it. The jib's parts and collider are laid out in that child's own space, so
 * turning it swings them together while the mast stands still.
 */
#include "game/world/tower_crane.h"

#include <algorithm>
#include <cmath>

#include "game/world/piece_builder.h"
#include "game/world/world_fields.h"
#include "game/world/world_parts.h"
#include "platform/engine/component_class.h"
#include "platform/physics.h"

namespace crumple {
namespace {

constexpr float kChord = 0.18f, kBrace = 0.09f;
constexpr float kJibDepth = 1.3f, kJibHalfWidth = 0.55f;
constexpr float kApex = 4;

// A lattice girder between two points: three chords (two below, one above) and zig-zag
// braces, `sections` bays long. `across` is the girder's sideways direction.
void Girder(world::PieceBuilder& b, Vector3 from, Vector3 to, Vector3 across, float depth, int sections) {
    // The depth goes along y whatever way the girder runs, which suits level girders. `across`
    // must be a unit vector for the half width to hold; with no sections only the chords are
    // built.
    Vector3 up{0, depth, 0};
    Vector3 l0 = from - across * kJibHalfWidth, r0 = from + across * kJibHalfWidth;
    Vector3 run = to - from;
    b.Strut(l0, l0 + run, kChord);
    b.Strut(r0, r0 + run, kChord);
    b.Strut(from + up, to + up, kChord);
    for (int i = 0; i < sections; ++i) {
        Vector3 a = run * (static_cast<float>(i) / static_cast<float>(sections));
        Vector3 c = run * ((static_cast<float>(i) + 1) / static_cast<float>(sections));
        Vector3 mid = (a + c) * 0.5f + up;
        b.Strut(l0 + a, from + mid, kBrace);
        b.Strut(r0 + a, from + mid, kBrace);
        b.Strut(from + mid, l0 + c, kBrace);
        b.Strut(from + mid, r0 + c, kBrace);
        b.Strut(l0 + a, r0 + a, kBrace);
    }
}

}  // namespace

void TowerCrane::Prepare() {
    BuildMast();
    // A child already there keeps its rotation, but its position is overwritten, so `height` alone
    // decides where the jib sits.
    Transform* jib = transform().Find("Jib");
    GameObject& arm = jib ? jib->gameObject() : *GameObject::Create("Jib", &transform());
    arm.transform().localPosition = {0, height, 0};
    BuildJib(arm);
}

void TowerCrane::BuildMast() {
    world::PieceBuilder steel, concrete;
    const float h = mastWidth / 2;
    // Rounded to bays that are nearly square, then stretched to fill the height exactly: 25 m on a
    // 1.6 m mast gives 16 bays of 1.5625 m.
    const int sections = std::max(1, static_cast<int>(std::round(height / mastWidth)));
    const float step = height / static_cast<float>(sections);
    // In ring order, so corners k and (k + 1) % 4 share a face of the mast.
    const Vector3 corners[4] = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
    for (const Vector3& c : corners) steel.Strut(c, c + Vector3{0, height, 0}, kChord);
    for (int s = 0; s < sections; ++s) {
        Vector3 y0{0, step * static_cast<float>(s), 0}, y1{0, step * static_cast<float>(s + 1), 0};
        for (int k = 0; k < 4; ++k) {
            Vector3 a = corners[k], b = corners[(k + 1) % 4];
            steel.Strut(a + y1, b + y1, kBrace);
            // The diagonals zig-zag: up one way on even bays, the other way on odd ones.
            if (s % 2 == 0) {
                steel.Strut(a + y0, b + y1, kBrace);
            } else {
                steel.Strut(b + y0, a + y1, kBrace);
            }
        }
    }
    concrete.Box({0, 0.4f, 0}, {mastWidth * 2.5f, 0.8f, mastWidth * 2.5f});
    world::AddPart(gameObject(), "Mast", steel.Build("CraneMast"), world::Surface("metal", color), false);
    world::AddPart(gameObject(), "Footing", concrete.Build("CraneFooting"), world::Surface("concrete"), false);
    auto* box = gameObject().AddComponent<BoxCollider>();
    box->center = {0, height / 2, 0};
    box->size = {mastWidth, height, mastWidth};
    auto* footing = gameObject().AddComponent<BoxCollider>();
    footing->center = {0, 0.4f, 0};
    footing->size = {mastWidth * 2.5f, 0.8f, mastWidth * 2.5f};
}

void TowerCrane::BuildJib(GameObject& jib) {
    world::PieceBuilder steel, dark, glass, concrete;
    const Vector3 across{0, 0, 1};
    const float bay = 2;
    // Cut down to whole bays, which then stretch to fit: 23 m gives 11 bays of about 2.09 m.
    Girder(steel, {0, 0, 0}, {jibLength, 0, 0}, across, kJibDepth, std::max(1, static_cast<int>(jibLength / bay)));
    Girder(steel, {0, 0, 0}, {-counterJibLength, 0, 0}, across, kJibDepth * 0.6f,
           std::max(1, static_cast<int>(counterJibLength / bay)));
    // The apex over the mast and the ties from it to both jibs' ends.
    Vector3 apex{0, kApex + kJibDepth, 0};
    for (float z : {-kJibHalfWidth, kJibHalfWidth}) steel.Strut({0, 0, z}, apex, kChord);
    // The front tie meets the top chord at 70 percent of the jib, 15.4 m out of 22. The rear tie's
    // 0.6 must match the depth given to the counter-jib's girder above, or it misses the chord.
    dark.Strut(apex, {jibLength * 0.7f, kJibDepth, 0}, 0.05f);
    dark.Strut(apex, {-counterJibLength, kJibDepth * 0.6f, 0}, 0.05f);
    // Counterweights at the back, the cab beside the mast, the trolley and its hook.
    concrete.Box({-counterJibLength + 1.2f, -0.9f, 0}, {2, 1.8f, 1.6f});
    steel.Box({0.6f, -1.3f, 1.3f}, {1.6f, 1.8f, 1.3f});
    // The cab's front face is at x = 1.4; the pane sits a centimetre before it so the two don't
    // flicker.
    glass.Face({1.41f, -2, 0.7f}, {1.41f, -2, 1.9f}, {1.41f, -0.6f, 1.9f}, {1.41f, -0.6f, 0.7f}, {1, 0, 0});
    float trolley = jibLength * 0.6f;
    dark.Box({trolley, -0.25f, 0}, {1.2f, 0.4f, 1.2f});
    dark.Strut({trolley, -0.4f, 0}, {trolley, -hookDrop, 0}, 0.05f);
    dark.Box({trolley, -hookDrop - 0.4f, 0}, {0.6f, 0.8f, 0.4f});
    world::AddPart(jib, "Jibs", steel.Build("CraneJibs"), world::Surface("metal", color), false);
    world::AddPart(jib, "Cables", dark.Build("CraneCables"), world::Surface("metal", {0.3f, 0.3f, 0.32f, 1}), false);
    world::AddPart(jib, "CabWindow", glass.Build("CraneCabWindow"), world::Surface("glass"), false);
    world::AddPart(jib, "Counterweight", concrete.Build("CraneCounterweight"), world::Surface("concrete"), false);
    auto* box = jib.AddComponent<BoxCollider>();
    // With 22 m ahead and 8 m behind, the centre is at x = 7 and the length 30, so the box spans
    // -8 to 22. The cab, weights and hook get no collider.
    box->center = {(jibLength - counterJibLength) / 2, kJibDepth / 2, 0};
    box->size = {jibLength + counterJibLength, kJibDepth, kJibHalfWidth * 2};
}

void TowerCrane::Describe(ComponentClass<TowerCrane>& c) {
    world::FloatField(c, "height", &TowerCrane::height, 4, 120);
    world::FloatField(c, "jibLength", &TowerCrane::jibLength, 4, 100);
    world::FloatField(c, "counterJibLength", &TowerCrane::counterJibLength, 2, 40);
    world::FloatField(c, "mastWidth", &TowerCrane::mastWidth, 0.6f, 6);
    world::FloatField(c, "hookDrop", &TowerCrane::hookDrop, 1, 100);
    c.Field("color", &TowerCrane::color);
}

}  // namespace crumple
