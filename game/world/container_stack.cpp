/*
 * Builds a block of containers in one of two ways, chosen by mass, from the same grid positions
 * and colour choice. Without a mass, the containers of one colour are merged into one near and one
 * far mesh, and the colliders sit on the object itself. With a mass, each container becomes a part
 * with its own body and collider, and all share one mesh. Start then arranges for these bodies to
 * sleep, which needs the containers that Prepare made.
 */
#include "game/world/container_stack.h"

#include <algorithm>

#include "game/world/detail_levels.h"
#include "game/world/piece_builder.h"
#include "game/world/world_fields.h"
#include "game/world/world_parts.h"
#include "platform/engine/component_class.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace crumple {
namespace {

constexpr float kRibPitch = 0.55f;
constexpr float kRibWidth = 0.25f;
constexpr float kRibDepth = 0.05f;
constexpr float kPost = 0.18f;  // corner posts and rails

// A strip standing proud of the face at x = `face` (pointing along `out`, +1 or -1), from z0
// to z1 and y0 to y1: its front and its two sides.
void Rib(world::PieceBuilder& b, float face, float out, float z0, float z1, float y0, float y1) {
    float x = face + out * kRibDepth;
    Vector3 n{out, 0, 0};
    b.Face({x, y0, z0}, {x, y0, z1}, {x, y1, z1}, {x, y1, z0}, n);
    b.Face({face, y0, z0}, {x, y0, z0}, {x, y1, z0}, {face, y1, z0}, {0, 0, -1});
    b.Face({face, y0, z1}, {x, y0, z1}, {x, y1, z1}, {face, y1, z1}, {0, 0, 1});
}

// One container round its centre: a ribbed steel box with corner posts, rails and the
// locking bars of its doors at +z.
void DetailedContainer(world::PieceBuilder& b, Vector3 at, Vector3 size) {
    Vector3 h = size * 0.5f;
    // Narrowed so that the ribs bring the width back to size.x: 2.44 gives a core of 2.34, whose
    // face at 1.17 plus a rib of 0.05 reaches 1.22. The 0.02 off height and length keeps the
    // core's faces out of the planes of the posts' faces, where the two would flicker.
    Vector3 core{size.x - 2 * kRibDepth, size.y - 0.02f, size.z - 0.02f};
    b.Box(at, core);
    for (float sx : {-1.0f, 1.0f}) {
        for (float sz : {-1.0f, 1.0f}) {
            b.Box(at + Vector3{sx * (h.x - kPost / 2), 0, sz * (h.z - kPost / 2)}, {kPost, size.y, kPost});
        }
        for (float sy : {-1.0f, 1.0f}) {
            b.Box(at + Vector3{sx * (h.x - kPost / 2), sy * (h.y - kPost / 2), 0}, {kPost, kPost, size.z - 2 * kPost});
        }
        float face = sx * core.x / 2;
        // For a length of 6.06 the ribs start at z = -2.7 and step by 0.55 up to 2.25, ten in all;
        // the test drops one that would run into the far post.
        for (float z = -h.z + kPost + 0.15f; z + kRibWidth < h.z - kPost; z += kRibPitch) {
            Vector3 from = at + Vector3{0, 0, z};
            Rib(b, at.x + face, sx, from.z, from.z + kRibWidth, at.y - h.y + kPost, at.y + h.y - kPost);
        }
    }
    for (float x : {-0.75f, -0.3f, 0.3f, 0.75f}) {
        // Centred on the end plane, so the bars stand 0.04 beyond size.z, outside the box
        // collider.
        b.Box(at + Vector3{x * h.x, 0, h.z}, {0.06f, size.y - 2 * kPost, 0.08f});
    }
}

}  // namespace

Vector3 ContainerStack::CentreOf(int row, int column, int layer) const {
    // The block is centred in x and z: three columns at a pitch of 2.84 stand at -2.84, 0 and
    // 2.84. Layers have no gap between them, and the lowest centre is half a container up, at
    // 1.295.
    float pitchX = size.x + spacing, pitchZ = size.z + spacing;
    return {(static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * pitchX,
            (static_cast<float>(layer) + 0.5f) * size.y,
            (static_cast<float>(row) - static_cast<float>(rows - 1) / 2) * pitchZ};
}

int ContainerStack::ColourOf(int row, int column, int layer) const {
    // A fixed scramble, so neighbours rarely match and a stack looks the same every time.
    int n = static_cast<int>(colors.size());
    // With five colours, row 1, column 2, layer 0 gives 7 + 6 + 0 + 2 = 15, so index 0, and column
    // 1 beside it gives 11, so index 1. `colors` must not be empty, or this divides by zero;
    // Prepare sees to that before it builds.
    return (row * 7 + column * 3 + layer * 5 + (row * column) % 3) % n;
}

void ContainerStack::Prepare() {
    if (colors.empty()) {
        world::ReportField(*this, "ContainerStack", "colors", "needs at least one colour; built in grey");
        colors = {{0.55f, 0.56f, 0.58f, 1}};
    }
    if (mass > 0) {
        BuildLoose();
    } else {
        BuildFixed();
    }
}

void ContainerStack::BuildFixed() {
    std::vector<world::PieceBuilder> near(colors.size()), far(colors.size());
    for (int l = 0; l < layers; ++l) {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                Vector3 at = CentreOf(r, c, l);
                auto k = static_cast<std::size_t>(ColourOf(r, c, l));
                DetailedContainer(near[k], at, size);
                far[k].Box(at, size);
                auto* box = gameObject().AddComponent<BoxCollider>();
                box->center = at;
                box->size = size;
            }
        }
    }
    world::DetailLevels levels;
    for (std::size_t k = 0; k < colors.size(); ++k) {
        // Near and far are filled together, so an empty near builder means that no container took
        // this colour.
        if (near[k].empty()) continue;
        auto look = world::Surface(material, colors[k]);
        std::string n = std::to_string(k);
        levels.near.push_back(&world::AddPart(gameObject(), "Containers" + n, near[k].Build("Containers"), look, false));
        levels.far.push_back(&world::AddPart(gameObject(), "ContainersFar" + n, far[k].Build("ContainersFar"), look, false));
    }
    levels.farBelowHeight = farDetailHeight;
    levels.Attach(gameObject());
}

void ContainerStack::BuildLoose() {
    world::PieceBuilder one;
    DetailedContainer(one, {}, size);
    std::shared_ptr<Mesh> shape = one.Build("Container");
    int index = 0;
    for (int l = 0; l < layers; ++l) {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                GameObject& box = world::AddPart(gameObject(), "Container" + std::to_string(index++), shape,
                                                 world::Surface(material, colors[static_cast<std::size_t>(ColourOf(r, c, l))]),
                                                 false);
                // The shared mesh is built round the origin, so the place comes from the transform
                // here and not from the vertices, as it does in BuildFixed.
                box.transform().localPosition = CentreOf(r, c, l);
                box.AddComponent<BoxCollider>()->size = size;
                box.AddComponent<Rigidbody>()->mass = mass;
            }
        }
    }
}

void ContainerStack::Start() {
    if (mass > 0) StartCoroutine(SleepOnceSimulated());
}

Routine ContainerStack::SleepOnceSimulated() {
    co_await FixedStep{};  // the bodies exist from the first step on
    for (Transform* child : transform().children()) {
        if (auto* body = child->gameObject().GetComponent<Rigidbody>()) body->Sleep();
    }
}

void ContainerStack::Describe(ComponentClass<ContainerStack>& c) {
    world::IntField(c, "rows", &ContainerStack::rows, 1, 40);
    world::IntField(c, "columns", &ContainerStack::columns, 1, 40);
    world::IntField(c, "layers", &ContainerStack::layers, 1, 10);
    c.Setter("size", "vector3 of at least 0.5 each", [](ContainerStack& s, const FieldValue& v) {
        Vector3 size = v.Vec3();
        // The limit also keeps the rails and ribs of DetailedContainer above zero length, since
        // two posts take 0.36 off a side.
        if (std::min({size.x, size.y, size.z}) < 0.5f) throw FieldError("each side must be at least 0.5");
        s.size = size;
    });
    world::FloatField(c, "spacing", &ContainerStack::spacing, 0, 50);
    c.Field("colors", &ContainerStack::colors);
    world::SurfaceField(c, "material", &ContainerStack::material);
    world::FloatField(c, "mass", &ContainerStack::mass, 0, 100000);
    world::FloatField(c, "farDetailHeight", &ContainerStack::farDetailHeight, 0, 1);
}

}  // namespace crumple
