/*
 * Turns each impact report of the car controller into a world-space impact vector, whose squared
 * length d decides whether the hit counts, how much damage is shared out and whether the glass
 * cracks. The same vector then dents meshes, colliders and nodes, measured against the rest shapes
 * captured in OnEnable and AddColliders. Those captures run parallel to the part lists, so a list
 * must not change without a new capture. Repair only sets flags: Update then moves the body meshes
 * back step by step, and FinishRepair resets nodes and colliders at once.
 */
#include "game/vehicle/body_damage.h"

#include <algorithm>
#include <cmath>

#include "game/progression/session_data.h"
#include "game/vehicle/body_damage_split.h"
#include "game/vehicle/broken_glass_effect.h"
#include "game/vehicle/car_health.h"
#include "game/vehicle/damage_events.h"
#include "game/vehicle/disassemble_manager.h"
#include "game/vehicle/disassemble_part.h"
#include "platform/camera.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/random.h"

namespace crumple {
namespace {

constexpr float kVelocityScale = 0.02f;
constexpr float kMinImpact = 0.1f;
constexpr float kShakePerKmh = 0.001f, kShakeSeconds = 0.5f;
constexpr float kNoDirection = 0.00001f;

// An even choice of z and of the angle round it spreads the directions evenly over the sphere. The
// max keeps a tiny negative from rounding out of the square root.
Vector3 RandomUnit() {
    float z = Random::Range(-1.0f, 1.0f);
    float a = Random::Range(0.0f, 6.2831853f);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

// Keeps `v` within `limit` of `origin`, in the same direction.
Vector3 Limit(Vector3 v, Vector3 origin, float limit) {
    Vector3 off = v - origin;
    float len = off.magnitude();
    if (len <= limit) return v;
    // Reached only when the limit itself is almost zero; the offset is then too short to give a
    // usable direction for the division below.
    if (len <= kNoDirection) return origin;
    return origin + off * (limit / len);
}

// Turns 350 into -10 and leaves 180 alone. Only the upper side is wrapped, so the input is taken
// to be in the range 0 to 360.
float Wrap180(float deg) { return deg > 180 ? deg - 360 : deg; }

}  // namespace

DentSettings BodyDamage::Settings() const {
    return {damageRadius, maxDisplacement, maxVertexFracture, nodeDamageRadius, maxNodeRotation, nodeRotationRate};
}

void BodyDamage::Start() {
    _CarHealth = GetComponent<CarHealth>();
    // Replaces any rate set before Start: vertices come back at half a unit per second.
    vertexRepairRate = 0.5f;
}

// Whatever shape the parts have now becomes the rest state for the displacement limits and the
// repair, so they must be undented when the component is enabled.
void BodyDamage::OnEnable() {
    m_vehicle = GetComponent<VehicleController>();
    if (m_vehicle) listener_ = m_vehicle->AddImpactListener([this] { OnImpact(); });
    m_originalMeshes.clear();
    meshIndex_.clear();
    for (const Ref<MeshFilter>& f : meshes) {
        if (f && f->sharedMesh) f->sharedMesh->MarkDynamic();
        // An empty slot still gets an entry, so that one i fits the meshes, their originals, their
        // indices and their repaired flags.
        m_originalMeshes.push_back(f && f->sharedMesh ? f->sharedMesh->vertices : std::vector<Vector3>{});
        meshIndex_.push_back(f && f->sharedMesh ? DentIndex(*f->sharedMesh, m_originalMeshes.back(), damageRadius) : DentIndex{});
    }
    meshRepaired_.assign(meshes.size(), true);
    AddColliders(colliders);
    m_originalNodePositions.clear();
    m_originalNodeRotations.clear();
    for (const Ref<GameObject>& n : nodes) {
        m_originalNodePositions.push_back(n ? n->transform().localPosition : Vector3{});
        m_originalNodeRotations.push_back(n ? n->transform().localRotation : Quaternion{});
    }
    m_repairing = false;
    m_meshDamage = m_colliderDamage = m_nodeDamage = 0;
}

void BodyDamage::OnDisable() {
    if (m_vehicle && listener_) m_vehicle->RemoveImpactListener(listener_);
    listener_ = 0;
}

// Replaces the collider list, it does not append, and takes the given shapes as the rest state.
// Taking the list by value lets OnEnable pass the member itself: the copy exists before the member
// is overwritten.
void BodyDamage::AddColliders(std::vector<Ref<MeshCollider>> new_colliders) {
    colliders = std::move(new_colliders);
    m_originalColliders.clear();
    colliderIndex_.clear();
    for (const Ref<MeshCollider>& c : colliders) {
        const std::shared_ptr<Mesh>& m = c ? c->sharedMesh() : nullptr;
        if (m) m->MarkDynamic();
        m_originalColliders.push_back(m ? m->vertices : std::vector<Vector3>{});
        colliderIndex_.push_back(m ? DentIndex(*m, m_originalColliders.back(), damageRadius) : DentIndex{});
    }
}

void BodyDamage::Repair() {
    m_repairing = true;
    meshRepaired_.assign(meshes.size(), false);
}

void BodyDamage::OnImpact() {
    if (!m_vehicle) return;
    ProcessImpact(m_vehicle->impactLocalPosition(), m_vehicle->impactLocalVelocity(), m_vehicle->lastCollision(),
                  m_vehicle->speedOnEnterCollision());
}

void BodyDamage::ProcessImpact(Vector3 localPosition, Vector3 localVelocity, const Collision& other, int speedOnEnter) {
    if (!other.collider) return;
    Vector3 c{};
    // With a multiplier of 1, a local speed of 20 gives a vector 0.4 long and d = 0.16, which
    // counts; a speed of 15 gives 0.09, below kMinImpact, and the report is dropped.
    if (localVelocity.magnitude() > minVelocity) c = transform().TransformDirection(localVelocity) * (multiplier * kVelocityScale);
    float d = c.sqrMagnitude();
    if (d <= kMinImpact) return;
    // Formatted only when it is written: an impact is counted in microseconds.
    if (Log::Level() <= LogLevel::Debug) Log::Debug(Format("impact on {0} against {1}: {2} km/h, D {3}", gameObject().name, other.gameObject() ? other.gameObject()->name : "?", speedOnEnter, d));

    bool player = gameObject().CompareTag("Player");
    // The car's own parts, swinging or torn off, are no crash.
    if (player && !IsOwnPart(other)) DamageEvents::CrashScore.Invoke(gameObject(), static_cast<float>(speedOnEnter) * 0.5f);
    if (player) {
        if (!camera_) camera_ = FindObjectOfType<FollowCamera>();
        if (camera_) camera_->Shake(static_cast<float>(speedOnEnter) * kShakePerKmh, kShakeSeconds);
        // Since d grows with the square of the speed, the glass cracks from a local speed of about
        // 112 at multiplier 1.
        if (d > kGlassCrackImpact && BrokenGlassEffect::Instance) BrokenGlassEffect::Instance->GetDamaged();
    }
    SplitDamage(d, other, speedOnEnter);

    Vector3 p = transform().TransformPoint(localPosition);
    DentSettings s = Settings();
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        MeshFilter* f = meshes[i].get();
        if (!f || !f->sharedMesh || !f->gameObject().activeInHierarchy()) continue;
        float moved = DeformMesh(*f->sharedMesh, m_originalMeshes[i], f->transform(), p, c, s, true, &meshIndex_[i]);
        m_meshDamage += moved;
        // A hit in the middle of a repair puts a finished mesh back on the list, so RepairFrame
        // takes it up again.
        if (moved > 0) meshRepaired_[i] = false;
    }
    // Holds the last impact alone, while the mesh and node totals add up until a repair ends.
    m_colliderDamage = DeformColliders(p, c);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]) m_nodeDamage += DeformNode(nodes[i]->transform(), m_originalNodePositions[i], p, c * 0.5f, s);
    }
    // c is in world space, so y is the up and down share of the hit: at multiplier 1 it takes a
    // vertical speed above 25.
    if (std::fabs(c.y) > kVerticalPartsImpact) {
        if (auto* parts = GetComponent<DisassembleManager>()) parts->DamageAllParts(kAllPartsDamage);
        // The hit points went to the car panel before the parts took their share.
        if (_CarHealth) _CarHealth->UpdateUI();
    }
}

bool BodyDamage::IsOwnPart(const Collision& other) const {
    GameObject* object = other.gameObject();
    DisassemblePart* part = object ? object->GetComponentInParent<DisassemblePart>() : nullptr;
    // The manager is tested first so that a part without one does not match a car without one, as
    // two nulls would compare equal.
    return part && part->_disassembleManager && part->_disassembleManager.get() == GetComponent<DisassembleManager>();
}

void BodyDamage::SplitDamage(float d, const Collision& other, int speedOnEnter) {
    // An impact can be processed before Start has run, so the link is filled on demand.
    if (!_CarHealth) _CarHealth = GetComponent<CarHealth>();
    GameObject* otherObject = other.gameObject();
    VehicleController* otherCar = otherObject ? otherObject->GetComponentInParent<VehicleController>() : nullptr;
    bool player = gameObject().CompareTag("Player");
    if (!otherCar) {
        // A mass of 0 stands for an obstacle without a rigidbody.
        float mass = other.rigidbody ? other.rigidbody->mass : 0;
        if (_CarHealth) _CarHealth->DamageCar(ObstacleDamage(d, mass, player));
        return;
    }
    GameObject& otherGo = otherCar->gameObject();
    bool anyPlayer = player || otherGo.CompareTag("Player");
    int otherSpeed = otherCar->speedOnEnterCollision();
    CarPairDamage split = SplitCarDamage(d, speedOnEnter, otherSpeed, anyPlayer);
    if (_CarHealth) _CarHealth->DamageCar(split.self);
    if (auto* otherHealth = otherGo.GetComponent<CarHealth>()) otherHealth->DamageCar(split.other);
    // Speeds below 1 count as 1, so 0 against 1 is a tie. On a tie nothing is sent: only a
    // strictly faster player's car reports the damage it dealt, cut to a whole number.
    bool selfFaster = std::max(speedOnEnter, 1) > std::max(otherSpeed, 1);
    bool online = SessionData::Online();
    if (selfFaster && anyPlayer && online && player) DamageEvents::SendDealDerbyDamage.Invoke(static_cast<int>(split.other));
}

float BodyDamage::DeformColliders(Vector3 p, Vector3 c) {
    if (colliders.empty()) return 0;
    Rigidbody* rb = GetComponent<Rigidbody>();
    Vector3 com = rb ? rb->centerOfMass() : Vector3{};
    DentSettings s = Settings();
    float total = 0;
    // Edited in place: MarkChanged makes the physics rebuild the hull at its next step,
    // from a collision mesh of a couple of hundred vertices.
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        MeshCollider* col = colliders[i].get();
        if (!col || !col->sharedMesh()) continue;
        total += DeformMesh(*col->sharedMesh(), m_originalColliders[i], col->transform(), p, c, s, false, &colliderIndex_[i]);
    }
    if (rb) rb->setCenterOfMass(com);  // a reshaped hull would otherwise move it
    return total;
}

float BodyDamage::DeformMesh(Mesh& mesh, const std::vector<Vector3>& original, const Transform& t, Vector3 p, Vector3 c,
                             const DentSettings& s, bool recalculateNormals, const DentIndex* index) {
    // The limits below pair vertex i with original i, so a mesh whose vertex count differs from
    // the capture is left as it is.
    if (original.size() != mesh.vertices.size()) return 0;
    Vector3 lp = t.InverseTransformPoint(p);
    Vector3 lc = t.InverseTransformDirection(c);
    float r2 = s.damageRadius * s.damageRadius;
    // The vertices in reach, in index order (so the random fractures fall as in a full pass).
    static thread_local std::vector<int> hit;
    // The list lives on between calls to spare allocations, so it must be emptied first.
    hit.clear();
    auto consider = [&](int i) {
        if ((mesh.vertices[static_cast<std::size_t>(i)] - lp).sqrMagnitude() < r2) hit.push_back(i);
    };
    if (index && !index->empty()) {
        // The index knows the vertices by their original places, and each may have strayed by up
        // to maxDisplacement. With a radius of 1 and a displacement of 0.5 the search therefore
        // covers 1.5, and consider then tests the present place.
        index->ForEachNear(lp, s.damageRadius + s.maxDisplacement, consider);
        std::sort(hit.begin(), hit.end());
    } else {
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) consider(static_cast<int>(i));
    }
    if (hit.empty()) return 0;
    float sum = 0;
    // Starting from the present box keeps the vertices outside the dent covered without visiting
    // them.
    Bounds box = mesh.bounds();
    Vector3 lo = box.min(), hi = box.max();
    for (int i : hit) {
        Vector3& v = mesh.vertices[static_cast<std::size_t>(i)];
        float d = std::sqrt((v - lp).sqrMagnitude());
        // The push fades evenly with distance: with a radius of 1, a vertex 0.25 away takes 0.75
        // of the impact vector. The random part does not fade.
        Vector3 move = lc * ((s.damageRadius - d) / s.damageRadius) + RandomUnit() * s.maxVertexFracture;
        v = Limit(v + move, original[static_cast<std::size_t>(i)], s.maxDisplacement);
        // Counts the move before the limit cuts it, so a vertex already at its limit still adds to
        // the damage.
        sum += move.magnitude();
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    if (index && !index->empty()) {
        if (recalculateNormals) index->RenewNormals(mesh, hit);
        mesh.SetBounds(Bounds::FromMinMax(lo, hi));
    } else {
        if (recalculateNormals) mesh.RecalculateNormals();
        mesh.RecalculateBounds();
    }
    mesh.MarkChanged();
    return sum / static_cast<float>(hit.size());
}

float BodyDamage::DeformNode(Transform& node, Vector3 original, Vector3 p, Vector3 h, const DentSettings& s) {
    float d2 = (p - node.position()).sqrMagnitude();
    // k is 1 at the impact point and 0 at damageRadius. It is taken before the node moves, so the
    // push and the twist below use the same distance.
    float k = (s.damageRadius - std::sqrt(d2)) / s.damageRadius;
    float result = 0;
    if (d2 < s.damageRadius * s.damageRadius) {
        Vector3 move = h * k + RandomUnit() * s.maxVertexFracture;
        node.setPosition(node.position() + move);
        // The push is made in world space but limited in the parent's space, where the original
        // position was captured.
        node.localPosition = Limit(node.localPosition, original, s.maxDisplacement);
        result = move.magnitude();
    }
    if (d2 < s.nodeDamageRadius * s.nodeDamageRadius) {
        Vector3 e = node.localRotation.eulerAngles();
        Vector3 add = RandomUnit() * (k * s.nodeRotationRate);
        // Bounds what one hit adds on each axis, not the sum over hits. With the default settings
        // a hit adds at most 10 degrees, so the clamp at 14 does not act.
        auto twist = [&](float a) { return std::clamp(a, -s.maxNodeRotation, s.maxNodeRotation); };
        add = {twist(add.x), twist(add.y), twist(add.z)};
        node.localRotation = Quaternion::Euler(Wrap180(e.x) + add.x, Wrap180(e.y) + add.y, Wrap180(e.z) + add.z);
        // Puts the twist on one scale with the move: 45 degrees count as one unit, so 9 degrees
        // add 0.2.
        result += add.magnitude() / 45;
    }
    return result;
}

bool BodyDamage::RepairMesh(Mesh& mesh, const std::vector<Vector3>& original, float maxStep) {
    // A mismatched mesh counts as done, as it would otherwise keep the repair from ever ending.
    if (original.size() != mesh.vertices.size()) return true;
    bool done = true;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vector3& v = mesh.vertices[i];
        Vector3 off = original[i] - v;
        float len = off.magnitude();
        // Snapping the last step avoids overshoot and also keeps a length of zero away from the
        // division below.
        if (len <= maxStep) {
            v = original[i];
        } else {
            v += off * (maxStep / len);
            // A small rest is accepted: a vertex 0.0095 away with a step of 0.008 ends 0.0015
            // short, and the mesh still counts as repaired.
            if (len - maxStep > kRepairedDistance) done = false;
        }
    }
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    return done;
}

void BodyDamage::Update() {
    if (enableRepairKey && Input::GetKeyDown(repairKey)) Repair();
    if (m_repairing) RepairFrame();
}

void BodyDamage::RepairFrame() {
    // Tied to the frame time, so the pace does not hang on the frame rate: at a rate of 0.5, a
    // vertex 0.5 away needs about a second.
    float step = Time::deltaTime() * vertexRepairRate;
    bool all = true;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        MeshFilter* f = meshes[i].get();
        // Finished and empty slots leave the flag `all` alone, so they do not hold up the end of
        // the repair.
        if (meshRepaired_[i] || !f || !f->sharedMesh) continue;
        meshRepaired_[i] = RepairMesh(*f->sharedMesh, m_originalMeshes[i], step);
        all = all && meshRepaired_[i];
    }
    if (all) FinishRepair();
}

void BodyDamage::FinishRepair() {
    m_repairing = false;
    m_meshDamage = m_colliderDamage = m_nodeDamage = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i]) continue;
        nodes[i]->transform().localPosition = m_originalNodePositions[i];
        nodes[i]->transform().localRotation = m_originalNodeRotations[i];
    }
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        MeshCollider* col = colliders[i].get();
        if (!col || !col->sharedMesh()) continue;
        Mesh& m = *col->sharedMesh();
        // Assigned as a copy, so the captured shape stays ready for the next repair.
        m.vertices = m_originalColliders[i];
        m.RecalculateNormals();
        m.RecalculateBounds();
        m.MarkChanged();
    }
}

}  // namespace crumple
