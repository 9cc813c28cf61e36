/*
 * Turns a building's fields into meshes, one box collider and two detail levels. Prepare first
 * repairs values that can't be built, then BuildWalls goes round the four sides of the footprint
 * and adds faces to separate builders for wall, glass, frames and roof, placing what hangs on a
 * facade by its distance along the side, its height and how far it stands out. The filled builders
 * become the near parts, and a plain box the far one. The repairs have to come first, because the
 * window layout counts on windows that fit their bay and storey.
 */
#include "game/world/building.h"

#include <algorithm>
#include <cmath>

#include "game/world/detail_levels.h"
#include "game/world/piece_builder.h"
#include "game/world/world_fields.h"
#include "game/world/world_parts.h"
#include "platform/engine/component_class.h"
#include "platform/physics.h"

namespace crumple {
namespace {

constexpr float kGlassOut = 0.03f;   // window panes stand this far proud of the wall
// Has to exceed kGlassOut, or the frames would sink behind the panes they surround.
constexpr float kFrameOut = 0.07f;
constexpr float kFrameBar = 0.1f;
constexpr float kParapet = 0.3f;     // thickness of the roof's edge
constexpr float kDoorWidth = 2.4f, kDoorHeight = 2.7f;

// One side of the footprint: where it starts, which way it runs, how long, which way it faces.
struct Side {
    // `along` and `out` are unit vectors, so the distances given to At are true lengths. A
    // negative `proud` goes into the building, which is how the parapet's inner edge is placed.
    Vector3 start, along, out;
    float length;
    // A point on this side's wall at distance `s` along it, height `y`, `proud` out of it.
    Vector3 At(float s, float y, float proud = 0) const { return start + along * s + out * proud + Vector3{0, y, 0}; }
};

std::vector<Side> SidesOf(float w, float d) {
    float hw = w / 2, hd = d / 2;
    // Each side starts at the corner where the one before it ends: with w 16 and d 12 the first
    // runs from (-8, 0, 6) to (8, 0, 6).
    return {{{-hw, 0, hd}, {1, 0, 0}, {0, 0, 1}, w},
            {{hw, 0, hd}, {0, 0, -1}, {1, 0, 0}, d},
            {{hw, 0, -hd}, {-1, 0, 0}, {0, 0, -1}, w},
            {{-hw, 0, -hd}, {0, 0, 1}, {-1, 0, 0}, d}};
}

// A flat rectangle on the side's wall, `proud` out, from s0 to s1 along and y0 to y1 up.
void Panel(world::PieceBuilder& b, const Side& side, float s0, float s1, float y0, float y1, float proud) {
    b.Face(side.At(s0, y0, proud), side.At(s1, y0, proud), side.At(s1, y1, proud), side.At(s0, y1, proud), side.out);
}

// A strip standing `proud` out of the wall, with its top and bottom faces so it reads from
// above and below (frames, floor bands, mullions).
void Strip(world::PieceBuilder& b, const Side& side, float s0, float s1, float y0, float y1, float proud) {
    Panel(b, side, s0, s1, y0, y1, proud);
    // Top, bottom and both ends close the gap between the wall and the raised front. There is no
    // back face, as the wall hides it.
    b.Face(side.At(s0, y1, 0), side.At(s1, y1, 0), side.At(s1, y1, proud), side.At(s0, y1, proud), {0, 1, 0});
    b.Face(side.At(s0, y0, 0), side.At(s1, y0, 0), side.At(s1, y0, proud), side.At(s0, y0, proud), {0, -1, 0});
    b.Face(side.At(s0, y0, 0), side.At(s0, y1, 0), side.At(s0, y1, proud), side.At(s0, y0, proud), -side.along);
    b.Face(side.At(s1, y0, 0), side.At(s1, y1, 0), side.At(s1, y1, proud), side.At(s1, y0, proud), side.along);
}

void FramedWindow(world::PieceBuilder& glass, world::PieceBuilder* frames, const Side& side, float s, float y, float w, float h) {
    Panel(glass, side, s - w / 2, s + w / 2, y, y + h, kGlassOut);
    if (!frames) return;
    float l = s - w / 2 - kFrameBar, r = s + w / 2 + kFrameBar;
    Strip(*frames, side, l, r, y - kFrameBar * 1.6f, y, kFrameOut);  // the sill, a little deeper
    Strip(*frames, side, l, r, y + h, y + h + kFrameBar, kFrameOut);
    Strip(*frames, side, l, s - w / 2, y, y + h, kFrameOut);
    Strip(*frames, side, s + w / 2, r, y, y + h, kFrameOut);
    Strip(*frames, side, s - kFrameBar / 4, s + kFrameBar / 4, y, y + h, kFrameOut * 0.6f);  // the middle bar
}

}  // namespace

int Building::WindowsAlong(float facadeLength) const {
    // 0.6 of the length is kept free for the ends. At a spacing of 3, a facade of 16 gives
    // floor(15.4 / 3) = 5 windows and one of 12 gives 3; a facade too short for one gives 0, not a
    // negative count.
    return std::max(0, static_cast<int>(std::floor((facadeLength - 0.6f) / windowSpacing)));
}

void Building::Prepare() {
    if (facade != "brick" && facade != "concrete" && facade != "glass") {
        world::ReportField(*this, "Building", "facade", "\"" + facade + "\" is not \"brick\", \"concrete\" or \"glass\"; built in brick");
        facade = "brick";
    }
    // The 0.4 makes room for the frame: 0.55 of it, 0.22, lies under the window for the 0.16 sill,
    // and the other 0.18 above it for the 0.1 top bar.
    if (windowHeight >= floorHeight - 0.4f) {
        world::ReportField(*this, "Building", "windowHeight", "must leave 0.4 of the floor's height; built at half of it");
        windowHeight = floorHeight / 2;
    }
    // A bay is at least windowSpacing wide, so 0.3 to spare holds a 0.1 frame bar on both sides
    // without neighbouring frames touching.
    if (windowWidth >= windowSpacing - 0.3f) {
        world::ReportField(*this, "Building", "windowWidth", "must leave 0.3 of the window spacing; built at half of it");
        windowWidth = windowSpacing / 2;
    }
    BuildWalls();
    auto* box = gameObject().AddComponent<BoxCollider>();
    // The collider stops at the roof's level: parapet, plant boxes and canopy are only drawn.
    box->center = {0, height() / 2, 0};
    box->size = {width, height(), depth};
}

void Building::BuildWalls() {
    const bool glassy = facade == "glass";
    const float top = height();
    world::PieceBuilder walls, glass, frames, roof;
    for (const Side& side : SidesOf(width, depth)) {
        Panel(walls, side, 0, side.length, 0, top, 0);
        int across = WindowsAlong(side.length);
        // Bays are stretched to fill the side exactly: 5 windows on 16 get a pitch of 3.2 instead
        // of 3. With no windows the pitch is the whole side, which avoids a division by zero.
        float pitch = across > 0 ? side.length / static_cast<float>(across) : side.length;
        const bool front = side.out.z > 0.5f;
        if (glassy) {
            // A curtain wall: a pane per bay and storey between mullions and floor lines.
            Panel(glass, side, 0.05f, side.length - 0.05f, 0.05f, top - 0.05f, kGlassOut);
            for (int i = 0; i <= across; ++i) {
                float s = std::clamp(pitch * static_cast<float>(i), 0.06f, side.length - 0.06f);
                Strip(frames, side, s - 0.06f, s + 0.06f, 0, top, kFrameOut);
            }
            for (int f = 1; f <= floors; ++f) {
                float y = static_cast<float>(f) * floorHeight;
                Strip(frames, side, 0, side.length, y - 0.12f, y, kFrameOut);
            }
        } else {
            for (int f = 0; f < floors; ++f) {
                float y = static_cast<float>(f) * floorHeight + (floorHeight - windowHeight) * 0.55f;
                for (int i = 0; i < across; ++i) {
                    float s = pitch * (static_cast<float>(i) + 0.5f);
                    // Leaves the wall free round the entrance. With the defaults the front's
                    // windows stand at 1.6, 4.8, 8, 11.2 and 14.4 and the door at 8, so only the
                    // middle one is closer than 1.2 + 1.4 = 2.6 and is dropped.
                    if (front && f == 0 && std::fabs(s - side.length / 2) < kDoorWidth / 2 + windowWidth) continue;
                    FramedWindow(glass, windowFrames ? &frames : nullptr, side, s, y, windowWidth, windowHeight);
                }
                if (facade == "concrete" && f > 0) {
                    Strip(walls, side, 0, side.length, static_cast<float>(f) * floorHeight - 0.25f,
                          static_cast<float>(f) * floorHeight, 0.06f);
                }
            }
        }
        if (front) {
            float mid = side.length / 2;
            // Twice the panes' distance, so the door doesn't share a plane with the curtain wall's
            // glass behind it.
            Panel(glass, side, mid - kDoorWidth / 2, mid + kDoorWidth / 2, 0, kDoorHeight, kGlassOut * 2);
            Strip(roof, side, mid - kDoorWidth / 2 - 0.6f, mid + kDoorWidth / 2 + 0.6f, kDoorHeight + 0.2f,
                  kDoorHeight + 0.45f, 1.2f);  // the canopy
        }
        if (roofEdge > 0) {
            Panel(walls, side, 0, side.length, top, top + roofEdge, 0);
            // Its inner face, towards the roof.
            Side inner{side.At(side.length - kParapet, 0, -kParapet), -side.along, -side.out, side.length - 2 * kParapet};
            Panel(walls, inner, 0, inner.length, top, top + roofEdge, 0);
        }
    }
    float hw = width / 2, hd = depth / 2;
    roof.Face({-hw, top, hd}, {hw, top, hd}, {hw, top, -hd}, {-hw, top, -hd}, {0, 1, 0});
    if (roofEdge > 0) {
        // The parapet's top, a ring round the roof.
        for (const Side& side : SidesOf(width, depth)) {
            // The outer edge has the side's full length and the inner one is 0.3 shorter at each
            // end, so the four strips meet along the corner diagonals without overlapping.
            roof.Face(side.At(0, top + roofEdge), side.At(side.length, top + roofEdge),
                      side.At(side.length - kParapet, top + roofEdge, -kParapet), side.At(kParapet, top + roofEdge, -kParapet),
                      {0, 1, 0});
        }
    }
    for (int u = 0; u < roofUnits; ++u) {
        // Plant boxes spread along the roof's longer side, clear of the edge.
        float t = (static_cast<float>(u) + 0.5f) / static_cast<float>(roofUnits) - 0.5f;
        // Two units on a roof 16 wide give t = -0.25 and 0.25, so x = -3 and 3. The centres lie
        // 0.8 above the roof because the boxes are 1.6 tall.
        Vector3 at = width >= depth ? Vector3{t * (width - 4), top + 0.8f, -hd * 0.3f} : Vector3{-hw * 0.3f, top + 0.8f, t * (depth - 4)};
        roof.Box(at, {std::min(2.6f, width / 3), 1.6f, std::min(1.8f, depth / 3)});
    }

    std::string wallSurface = glassy ? "concrete" : facade;
    Color wallTint = glassy ? Color{0.3f, 0.32f, 0.36f, 1} : facadeColor;
    auto wallLook = world::Surface(wallSurface, wallTint);
    world::DetailLevels levels;
    GameObject& go = gameObject();
    levels.near.push_back(&world::AddPart(go, "Walls", walls.Build("BuildingWalls"), wallLook, false));
    if (!glass.empty()) levels.near.push_back(&world::AddPart(go, "Windows", glass.Build("BuildingWindows"), world::Surface("glass"), false));
    if (!frames.empty()) {
        auto frameLook = glassy ? world::Surface("metal") : world::Surface("paint_white");
        levels.near.push_back(&world::AddPart(go, "Frames", frames.Build("BuildingFrames"), frameLook, false));
    }
    levels.near.push_back(&world::AddPart(go, "Roof", roof.Build("BuildingRoof"), world::Surface("concrete"), false));
    world::PieceBuilder plain;
    plain.Box({0, top / 2, 0}, {width, top, depth});
    // The box stands for the whole facade, so a glass building's takes the glass surface and not
    // that of the dark wall behind the panes.
    levels.far.push_back(&world::AddPart(go, "Far", plain.Build("BuildingFar"), glassy ? world::Surface("glass") : wallLook, false));
    levels.farBelowHeight = farDetailHeight;
    levels.Attach(go);
}

// Each entry deals with one field, so limits that tie two together, such as window height against
// floor height, are left to Prepare. The facade setter throws before it assigns, so a bad name
// leaves the old value in place.
void Building::Describe(ComponentClass<Building>& c) {
    world::FloatField(c, "width", &Building::width, 3, 200);
    world::FloatField(c, "depth", &Building::depth, 3, 200);
    world::IntField(c, "floors", &Building::floors, 1, 80);
    world::FloatField(c, "floorHeight", &Building::floorHeight, 2.4f, 8);
    c.Setter("facade", "\"brick\", \"concrete\" or \"glass\"", [](Building& b, const FieldValue& v) {
        std::string name = v.String();
        if (name != "brick" && name != "concrete" && name != "glass") {
            throw FieldError("\"" + name + "\" is not \"brick\", \"concrete\" or \"glass\"");
        }
        b.facade = name;
    });
    c.Field("facadeColor", &Building::facadeColor);
    world::FloatField(c, "windowSpacing", &Building::windowSpacing, 1, 20);
    world::FloatField(c, "windowWidth", &Building::windowWidth, 0.3f, 10);
    world::FloatField(c, "windowHeight", &Building::windowHeight, 0.3f, 6);
    c.Field("windowFrames", &Building::windowFrames);
    world::FloatField(c, "roofEdge", &Building::roofEdge, 0, 3);
    world::IntField(c, "roofUnits", &Building::roofUnits, 0, 8);
    world::FloatField(c, "farDetailHeight", &Building::farDetailHeight, 0, 1);
}

}  // namespace crumple
