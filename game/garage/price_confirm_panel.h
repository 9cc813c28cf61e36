#pragma once
// A panel that asks to confirm a price before a purchase: its full-screen image blocks the
// screen behind while it is up; confirm or cancel runs the action given and closes it.
#include <functional>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class ConfirmationPanel : public Component {
public:
    static void Describe(ComponentClass<ConfirmationPanel>& c);
    static inline ConfirmationPanel* Instance = nullptr;

    Ref<Text> PriceText;
    std::function<void()> onConfirmAction, onCancelAction;
    Ref<GameObject> Panel;

    void OpenConfirmPanel(float price, std::function<void()> confirmAction, std::function<void()> cancelAction);
    void ConfirmPurchase();
    void CancelConfirmation();
    void SetInteractable(bool state);

    void Start() override;

private:
    // Closes first, so an action that opens the panel again keeps it open.
    void Close(std::function<void()>& action);
    Ref<Image> _image;
};

}  // namespace crumple
