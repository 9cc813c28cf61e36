#pragma once
// The detachable parts of one car, the car's own copy of the body material (paint and
// scratch mask) and the whole-car operations: damage every part, tear everything off,
// make everything swing, repair, and the damage stage of each side for the car HUD.
#include <memory>
#include <vector>
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace crumple {

class CarStats;
class DisassemblePart;

class DisassembleManager : public Component {
public:
    struct DisassembleParts {
        Ref<DisassemblePart> backBamper, frontBamper, frontHood, backHood, rightDoor, leftDoor, leftBackDoor,
            rightBackDoor, FR_Wheel, FL_Wheel, RR_Wheel, RL_Wheel;
        // The body parts in the order whole-car operations visit them, absent ones skipped.
        std::vector<DisassemblePart*> BodyParts() const;
        std::vector<DisassemblePart*> Wheels() const;
        // The slot of that name ("frontBamper", ...); nullptr for an unknown name.
        Ref<DisassemblePart>* Slot(std::string_view name);
    };

    static constexpr float kSwayDelay = 3;  // real seconds

    DisassembleParts parts;
    Ref<GameObject> chassis;  // the car body whose rigid body the hinges hold on to
    Ref<CarStats> carStats;
    bool SwayOnStart = false;
    bool SwayOnFirstCrash = false;
    bool isCrashed = false;
    std::shared_ptr<Material> BodyProgDamageMaterial;
    std::shared_ptr<Material> progDamageMaterials;
    std::vector<std::shared_ptr<Texture>> detailMasks;

    void DamageAllParts(float dmg);
    void DisassembleEverything();
    void SwayInstant();
    Routine Sway();
    void Repair();
    int GetFrontStage() const;
    int GetBackStage() const;
    int GetLeftStage() const;
    int GetRightStage() const;
    static int GetPartStage(const DisassemblePart* part);
    void ResetScratches();
    void SetScratchesStep1();
    void SetScratchesStep2();
    void SetScratchesStep3();
    // 0 clean .. 3 heaviest.
    void SetScratches(int step);
    int scratchStep() const { return scratchStep_; }
    void ShowDisassembleParts(bool show);
    void ChangePaintColor(Color color);
    Rigidbody* CarRigidbody() const;

    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    RoutineHandle sway_;
    int scratchStep_ = 0;
};

}  // namespace crumple
