/*
 * Moves a part through assembled, sway and disassembled, and back again with Repair. Damage lowers
 * part_health until the state overload of Disassemble opens the hinge limits or removes the hinge;
 * Detach then frees the part with the car's speed and starts ReturnToCar, which puts it back
 * hidden. Start must record the parent and local pose before the part moves, since both
 * ReturnToCar and Repair rely on them. rb and hj are created on demand and set to null when
 * destroyed, so their null tests decide which path is taken.
 */
#include "game/vehicle/disassemble_part.h"

#include "game/vehicle/crash_window.h"
#include "game/vehicle/damage_events.h"
#include "game/vehicle/disassemble_manager.h"

namespace crumple {
namespace {
constexpr float kPartMass = 1;
constexpr float kLooseMassNoHinge = 50;
constexpr float kDampedMass = 500, kDampedDrag = 5;
constexpr float kSwayBounce = 0.5f;
}  // namespace

void DisassemblePart::Awake() {
    BreakForce = std::numeric_limits<float>::infinity();
    _disassembleManager = gameObject().GetComponentInParent<DisassembleManager>();
    currState = State::assembled;
    if (!_isWheel) {
        // With the default values a body part gets 12.5 health and swings at 10 or less. Wheels
        // keep the full values.
        part_health *= 0.5f;
        sway_step *= 0.5f;
    }
    // Taken after the halving, so Repair can restore it as it is.
    originalPartHealth = part_health;
}

void DisassemblePart::Start() {
    if (_isWheel) {
        _wheelCollider = GetComponent<VehicleWheel>();
        if (_wheelCollider) _originalWheelRadius = _wheelCollider->radius;
        return;
    }
    if (Transform* parent = transform().parent()) CarPartsParent = &parent->gameObject();
    origPosition = transform().localPosition;
    origRotation = transform().localRotation;
    StartCoroutine(MakeHinge());
}

Routine DisassemblePart::MakeHinge() {
    co_await RealSeconds(kHingeDelay);
    // While held rigid the part does not collide; its collider comes on when it detaches, or
    // already at the sway if useColliderOnSway is set.
    if (Collider* c = collider()) c->setEnabled(false);
    AddHingeJoint();
}

Collider* DisassemblePart::collider() {
    if (!_collider) {
        _collider = GetComponent<Collider>();
        if (!_collider) _collider = gameObject().AddComponent<BoxCollider>();
    }
    return _collider.get();
}

Rigidbody* DisassemblePart::CarBody() const {
    // Without a manager the body is looked up through the parent, which works only while the part
    // is attached.
    if (_disassembleManager) return _disassembleManager->CarRigidbody();
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponentInParent<Rigidbody>() : nullptr;
}

Rigidbody& DisassemblePart::OwnBody() {
    if (!rb) {
        rb = GetComponent<Rigidbody>();
        if (!rb) rb = gameObject().AddComponent<Rigidbody>();
    }
    return *rb;
}

void DisassemblePart::AddHingeJoint() {
    if (!useJoint || hj) return;
    Rigidbody& body = OwnBody();
    body.mass = kPartMass;
    body.collisionDetectionMode = CollisionDetectionMode::ContinuousSpeculative;
    body.interpolation = RigidbodyInterpolation::None;
    auto* joint = gameObject().AddComponent<HingeJoint>();
    joint->connectedBody = CarBody();
    joint->anchor = Anchor;
    joint->axis = Axis;
    joint->useLimits = true;
    // Zero limits and an infinite break force hold the part rigid until SetSwayLimits opens the
    // range.
    joint->limits = JointLimits{0, 0, 0, 0};
    joint->breakForce = std::numeric_limits<float>::infinity();
    hj = joint;
    StartCoroutine(InterpolateNextStep());
}

// Interpolation stays off for the step in which the joint takes hold, so the part does not
// show a blend from where it was made.
Routine DisassemblePart::InterpolateNextStep() {
    co_await FixedStep();
    if (rb) rb->interpolation = RigidbodyInterpolation::Interpolate;
}

void DisassemblePart::Disassemble(float damage) {
    if (currState == State::disassembled) return;
    // Cracks the panes first, while they are still on; the sway below switches them off, and an
    // inactive pane gives no burst.
    SetWindows(true, false);
    // From 12.5, a hit of 3 leaves 9.5 and starts the sway; another 9.5 leaves 0 and takes the
    // swinging part off.
    part_health -= damage;
    if (part_health <= 0) {
        Disassemble(State::disassembled);
        DamageEvents::SendDisassemble.Invoke(*this);
    } else if (part_health <= sway_step) {
        Disassemble(State::sway);
    }
}

void DisassemblePart::SetSwayLimits() {
    hj->useLimits = true;
    hj->limits = JointLimits{MinLimit, MaxLimit, kSwayBounce, kSwayBounce};
}

void DisassemblePart::Disassemble(State state) {
    if (_isWheel) return;  // wheels stay on; they only take part in repairs
    switch (state) {
        case State::sway:
            if (currState != State::assembled) return;
            currState = State::sway;
            SetWindows(false, false);
            SetLights(false);
            // The hinge may be absent because useJoint is false or because the start delay has not
            // yet passed.
            if (hj) {
                if (useColliderOnSway) collider()->setEnabled(true);
                SetSwayLimits();
                hj->breakForce = BreakForce;
                return;
            }
            // Without a hinge there is nothing to swing on: the part drops off, heavily damped.
            gameObject().layer = Layers::kLooseParts;
            currState = State::disassembled;
            // OwnBody() also fills rb, which the next lines use directly.
            OwnBody().mass = kDampedMass;
            rb->drag = kDampedDrag;
            rb->angularDrag = kDampedDrag;
            Detach();
            return;
        case State::disassembled:
            if (currState == State::disassembled) return;
            if (currState == State::assembled) {
                // For a hinged part this ends at swinging, and another call is needed to take it
                // off; without a hinge the sway case already drops it.
                Disassemble(State::sway);  // a part always swings before it comes off
                return;
            }
            gameObject().layer = Layers::kLooseParts;
            currState = State::disassembled;
            SetWindows(false, false);
            if (hj) {
                SetSwayLimits();
                Destroy(hj.get());
                hj = nullptr;
                OnJointBreak(0);
                return;
            }
            OwnBody().mass = kLooseMassNoHinge;
            Detach();
            return;
        case State::assembled:
            return;  // only Repair() puts a part back
    }
}

// Reached both when the engine breaks the joint and from Disassemble, which passes 0; the force is
// not used.
void DisassemblePart::OnJointBreak(float) {
    currState = State::disassembled;
    gameObject().layer = Layers::kLooseParts;
    hj = nullptr;
    Detach();
}

void DisassemblePart::Detach() {
    collider()->setEnabled(true);
    // The part keeps the car's motion as it flies off.
    Vector3 velocity{};
    // Read before the part leaves its parent, because CarBody may need that parent. The point
    // velocity includes the car's spin at this spot.
    if (Rigidbody* car = CarBody()) velocity = car->GetPointVelocity(transform().position());
    transform().SetParent(nullptr, true);
    OwnBody().setVelocity(velocity);
    if (returning_) StopCoroutine(returning_);
    returning_ = StartCoroutine(ReturnToCar());
}

Routine DisassemblePart::ReturnToCar() {
    co_await Seconds(kReturnDelay);
    if (!CarPartsParent) {
        Destroy(&gameObject());
        co_return;
    }
    transform().SetParent(&CarPartsParent->transform(), false);
    transform().localPosition = origPosition;
    transform().localRotation = origRotation;
    if (rb) Destroy(rb.get());
    rb = nullptr;
    // currState stays disassembled, so Stage() still reports 2 while the part sits hidden on the
    // car.
    gameObject().SetActive(false);
}

void DisassemblePart::Repair() {
    // Stops a pending ReturnToCar, which would otherwise hide the repaired part, and a pending
    // MakeHinge, whose work is done below.
    StopAllCoroutines();
    returning_ = {};
    gameObject().layer = Layers::kCarParts;
    part_health = originalPartHealth;
    if (_isWheel) {
        if (_wheelCollider) {
            _wheelCollider->radius = _originalWheelRadius;
            _wheelCollider->gameObject().SetActive(true);
            if (_wheelCollider->model) _wheelCollider->model->SetActive(true);
        }
        currState = State::assembled;
        return;
    }
    // The pose is restored first, so that a hinge made below locks the part in its original place.
    if (CarPartsParent) {
        transform().SetParent(&CarPartsParent->transform(), false);
        transform().localPosition = origPosition;
        transform().localRotation = origRotation;
    }
    collider()->setEnabled(false);
    gameObject().SetActive(true);
    if (useJoint) {
        if (hj) {
            hj->limits = JointLimits{0, 0, 0, 0};
            hj->breakForce = std::numeric_limits<float>::infinity();
        } else {
            // The body still exists when the repair comes before ReturnToCar has finished; its
            // flight speed must not carry over to the new hinge.
            if (rb) {
                rb->setVelocity({});
                rb->setAngularVelocity({});
            }
            AddHingeJoint();
        }
    } else if (rb) {
        Destroy(rb.get());
        rb = nullptr;
    }
    SetWindows(true, true);
    SetLights(true);
    currState = State::assembled;
}

// The enum values do not follow the order of damage (disassembled is 0), so they are mapped rather
// than cast.
int DisassemblePart::Stage() const {
    switch (currState) {
        case State::sway: return 1;
        case State::disassembled: return 2;
        default: return 0;
    }
}

void DisassemblePart::SetWindows(bool on, bool normalLook) {
    for (const Ref<CrashWindow>& w : connectedWindows) {
        if (!w) continue;
        if (!on) {
            w->TurnOff();
        } else if (normalLook) {
            w->TurnOn();
            w->SetNormalMaterial();
        } else {
            // This does not switch a pane on, so further hits on a swinging part leave its panes
            // hidden.
            w->SetCrashedMaterial();
        }
    }
}

void DisassemblePart::SetLights(bool on) {
    for (const Ref<GameObject>& light : connectedLights) {
        if (light) light->SetActive(on);
    }
}

}  // namespace crumple
