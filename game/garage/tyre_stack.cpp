/*
 * Builds one tyre mesh and one rim mesh, repeats them for the layers and puts a single box
 * collider around the stack. The fields are read in Awake, so changing them later does not rebuild
 * it.
 */
#include "game/garage/tyre_stack.h"

#include <cmath>
#include <memory>

#include "game/content/mesh_builder.h"
#include "platform/engine/component_class.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace crumple {
namespace {

constexpr int kSegments = 28;

}  // namespace

void TyreStack::Awake() {
    Transform& stack = transform();
    MeshBuilder tyre("Tyre");
    tyre.TubeX({}, radius, radius * 0.62f, width, kSegments);
    MeshBuilder hub("TyreRim");
    // Slightly wider than the tyre's 0.62 opening, so the two overlap without a gap.
    hub.TubeX({}, radius * 0.63f, radius * 0.45f, width * 0.8f, kSegments);
    std::shared_ptr<Mesh> tyreMesh = tyre.Finish(), hubMesh = hub.Finish();
    // The layers share these materials, so a change to one shows on the whole stack.
    auto rubberLook = std::make_shared<Material>("Tyre");
    rubberLook->color = rubber;
    rubberLook->smoothness = 0.15f;
    auto rimLook = std::make_shared<Material>("TyreRim");
    rimLook->color = rim;
    rimLook->smoothness = 0.8f;

    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("Tyre", &stack);
        // A fixed wobble per layer: the same stack every time.
        float wobble = 0.04f * std::sin(2.3f * float(i) + 0.7f);
        // Half a width lifts the lowest tyre onto the floor: at width 0.22 the centres are 0.11,
        // 0.33 and so on.
        go->transform().localPosition = {wobble, (float(i) + 0.5f) * width, 0.03f * std::cos(1.7f * float(i))};
        // The 90 degrees lay the tube's x axis upright; the 40 per layer turn the tyres against
        // each other.
        go->transform().localRotation = Quaternion::Euler(0, 40.0f * float(i), 90);
        go->AddComponent<MeshFilter>()->sharedMesh = tyreMesh;
        go->AddComponent<MeshRenderer>()->sharedMaterial = rubberLook;
        GameObject* inner = GameObject::Create("Rim", &go->transform());
        inner->AddComponent<MeshFilter>()->sharedMesh = hubMesh;
        inner->AddComponent<MeshRenderer>()->sharedMaterial = rimLook;
    }
    auto* box = stack.gameObject().AddComponent<BoxCollider>();
    // Four default tyres give a height of 0.88 centred at 0.44.
    box->center = {0, 0.5f * width * float(count), 0};
    box->size = {2 * radius, width * float(count), 2 * radius};
}

void TyreStack::Describe(ComponentClass<TyreStack>& c) {
    c.Field("count", &TyreStack::count)
        .Field("radius", &TyreStack::radius)
        .Field("width", &TyreStack::width)
        .Field("rubber", &TyreStack::rubber)
        .Field("rim", &TyreStack::rim);
}

}  // namespace crumple
