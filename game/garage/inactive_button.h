#pragma once
// Greys out a button that must not be used during a test drive (the online button), with a
// note saying why; usable again once the test drive is over.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class InactiveButtonTilTestDrive : public Component {
public:
    static void Describe(ComponentClass<InactiveButtonTilTestDrive>& c);

    bool CheckOnEnable = true;
    Ref<GameObject> TestDriveWarning;
    Ref<Button> _button;  // the button on the same object

    void Awake() override;
    void OnEnable() override;
    void BlockButton();
    void UnlockButton();
};

}  // namespace crumple
