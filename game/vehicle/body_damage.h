#pragma once
// Turns a car's impact reports into consequences: shares the damage between the two sides
// (CarHealth), reports the crash to the stunt score, shakes the camera and cracks the screen
// for the player's car, and dents the car: body meshes, collision meshes and attached nodes
// move and twist around the impact point, never further than maxDisplacement from where
// they started. Repair() brings the body back smoothly.
#include <memory>
#include <vector>

#include "game/vehicle/body_damage_index.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/vehicle.h"

namespace crumple {

class CarHealth;
class FollowCamera;

// The settings of a dent, shared by the mesh and node deformations.
struct DentSettings {
    float damageRadius = 1;
    float maxDisplacement = 0.5f;
    float maxVertexFracture = 0.1f;
    float nodeDamageRadius = 0.5f;
    float maxNodeRotation = 14;
    float nodeRotationRate = 10;
};

class BodyDamage : public Component {
public:
    std::vector<Ref<MeshFilter>> meshes;
    std::vector<Ref<MeshCollider>> colliders;
    std::vector<Ref<GameObject>> nodes;
    float minVelocity = 1;
    float multiplier = 1;
    float damageRadius = 1;
    float maxDisplacement = 0.5f;
    float maxVertexFracture = 0.1f;
    float nodeDamageRadius = 0.5f;
    float maxNodeRotation = 14;
    float nodeRotationRate = 10;
    float vertexRepairRate = 1;
    bool enableRepairKey = true;
    Key repairKey = Key::R;

    static constexpr float kRepairedDistance = 0.002f;
    static constexpr float kGlassCrackImpact = 5;
    static constexpr float kVerticalPartsImpact = 0.5f;
    static constexpr float kAllPartsDamage = 15;

    void Repair();
    void AddColliders(std::vector<Ref<MeshCollider>> new_colliders);
    // The impact handler: the last report of the car controller.
    void OnImpact();
    // The same with the report's values given (tests, the benchmark).
    void ProcessImpact(Vector3 localPosition, Vector3 localVelocity, const Collision& other, int speedOnEnter);

    float meshDamage() const { return m_meshDamage; }
    float colliderDamage() const { return m_colliderDamage; }
    float nodeDamage() const { return m_nodeDamage; }
    bool isRepairing() const { return m_repairing; }

    // Moves the mesh's vertices within the dent's radius of p (mesh-local after conversion
    // from world p and c through t); returns the mean move, 0 when nothing moved. The mesh is
    // only rewritten when a vertex moved. With the mesh's index only the vertices within reach
    // are visited and only the normals round the moved ones renewed (the same result), and the
    // bounds grow to take in the moved vertices.
    static float DeformMesh(Mesh& mesh, const std::vector<Vector3>& original, const Transform& t, Vector3 p,
                            Vector3 c, const DentSettings& s, bool recalculateNormals = true,
                            const DentIndex* index = nullptr);
    static float DeformNode(Transform& node, Vector3 original, Vector3 p, Vector3 h, const DentSettings& s);
    // One frame of repair of one mesh; true when every vertex is back.
    static bool RepairMesh(Mesh& mesh, const std::vector<Vector3>& original, float maxStep);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    DentSettings Settings() const;
    void SplitDamage(float d, const Collision& other, int speedOnEnter);
    bool IsOwnPart(const Collision& other) const;
    float DeformColliders(Vector3 p, Vector3 c);
    void RepairFrame();
    void FinishRepair();

    Ref<VehicleController> m_vehicle;
    Ref<CarHealth> _CarHealth;
    Ref<FollowCamera> camera_;
    std::vector<std::vector<Vector3>> m_originalMeshes;
    std::vector<std::vector<Vector3>> m_originalColliders;
    std::vector<DentIndex> meshIndex_, colliderIndex_;
    std::vector<Vector3> m_originalNodePositions;
    std::vector<Quaternion> m_originalNodeRotations;
    std::vector<bool> meshRepaired_;
    bool m_repairing = false;
    float m_meshDamage = 0, m_colliderDamage = 0, m_nodeDamage = 0;
    int listener_ = 0;
};

}  // namespace crumple
