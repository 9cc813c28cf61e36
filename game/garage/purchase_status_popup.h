#pragma once
// The popup that tells the player a car or an item is theirs. An action given when it shows
// runs once, when the player closes it.
#include <functional>

#include "platform/engine.h"

namespace crumple {

class PurchaseStatusPopup : public Component {
public:
    static void Describe(ComponentClass<PurchaseStatusPopup>& c);
    static inline PurchaseStatusPopup* Instance = nullptr;

    Ref<GameObject> SuccesPopup;

    void Awake() override;
    // Keeps an action stored earlier when none is given.
    void ShowSuccessPopup(std::function<void()> onHide);
    void HidePopup(Ref<GameObject> popup);  // the popup's close button passes its own popup

private:
    std::function<void()> onHidePopup;
};

}  // namespace crumple
