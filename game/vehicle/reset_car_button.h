#pragma once
// Puts the player's car back on its wheels (the vehicle package's manual reset), when it is
// not on cooldown, not in the air and no trial is about to start.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class ResetCarButton : public Component {
public:
    static void Describe(ComponentClass<ResetCarButton>& c);
    Ref<Button> button;

    void ResetCar();

    void Awake() override;
    void Update() override;
};

}  // namespace crumple
