#pragma once
// The popup shown when a start needs fuel the tank does not have: a rewarded ad refills it.
#include "platform/engine.h"

namespace crumple {

class OutOfFuelPopup : public Component {
public:
    static void Describe(ComponentClass<OutOfFuelPopup>& c);
    static inline OutOfFuelPopup* Instance = nullptr;

    static constexpr const char* RefillPlacement = "[OutOfFuelPopup].Refill()";

    void ShowOutOfFuelPopup();
    void CloseOutOfFuelPopup();
    void CloseButtonClick();
    void Refill();
    void CompleteMethod();

    // Kept active in its file so that it becomes the Instance, then hidden.
    void Awake() override { gameObject().SetActive(false); }
};

}  // namespace crumple
