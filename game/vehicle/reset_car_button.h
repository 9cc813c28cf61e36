#pragma once
// The play screen's reset button: the player's car reset (CarContainer::ResetCar), interactable
// while that reset would be granted.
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
