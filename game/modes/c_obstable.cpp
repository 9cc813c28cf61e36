#include "game/modes/c_obstable.h"

#include "game/modes/ramp_jump_game_controller.h"
#include "platform/engine/component_class.h"
#include "platform/physics.h"

namespace crumple {
namespace {

// A parked car's parts keep their own layer: its wheels look past it, not at its bumpers.
void SetLayer(Transform& t, int layer) {
    if (t.gameObject().layer != Layers::kCarParts) t.gameObject().layer = layer;
    for (Transform* child : t.children()) SetLayer(*child, layer);
}

bool IsCar(const GameObject* other) { return other && (other->CompareTag("Player") || other->CompareTag("AI")); }

// Contacts go to a body's own object; this hands those of the bodies under an obstacle to it.
class ObstacleContactRelay : public Component {
public:
    Ref<C_Obstable> obstacle;
    void OnCollisionEnter(const Collision& collision) override {
        if (obstacle) obstacle->Hit(collision);
    }
};

}  // namespace

void C_Obstable::Start() {
    // Built by now: the generators on this object and below make their bodies as they wake.
    SetLayer(transform(), Layers::kObstacle);
    ListenToBodiesBelow();
    if (isSleeping) StartCoroutine(SleepOnceSimulated());
}

void C_Obstable::ListenToBodiesBelow() {
    for (Rigidbody* body : gameObject().GetComponentsInChildren<Rigidbody>(true)) {
        if (&body->gameObject() == &gameObject()) continue;
        body->gameObject().AddComponent<ObstacleContactRelay>()->obstacle = this;
    }
}

Routine C_Obstable::SleepOnceSimulated() {
    co_await FixedStep{};  // a body is in the world from its first step on
    for (Rigidbody* body : gameObject().GetComponentsInChildren<Rigidbody>(true)) body->Sleep();
}

void C_Obstable::OnCollisionEnter(const Collision& collision) { Hit(collision); }

void C_Obstable::Hit(const Collision& collision) {
    if (isCrashed || !IsCar(collision.gameObject())) return;
    isCrashed = true;
    if (RampJumpGameController::Instance) RampJumpGameController::Instance->AddCrashBonus(static_cast<float>(points));
}

void C_Obstable::Describe(ComponentClass<C_Obstable>& c) {
    c.Field("obstacleName", &C_Obstable::obstacleName)
        .Field("points", &C_Obstable::points)
        .Field("isSleeping", &C_Obstable::isSleeping);
}

}  // namespace crumple
