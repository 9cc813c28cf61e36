#pragma once
// The pause panel: continue, restart, exit (through the exit confirmation) and photo mode.
// Offline, showing it stops game time; online the room plays on. It starts hidden.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class PausePanel : public Component {
public:
    static void Describe(ComponentClass<PausePanel>& c);
    static inline PausePanel* Instance = nullptr;

    Ref<GameObject> restartButton;
    Ref<GameObject> photomodeButton;

    void Awake() override;

    void Show();
    void Hide();
    bool IsShown() const { return gameObject().activeSelf(); }

    // Buttons.
    void MenuButton();
    void ExitToGarageButton();
    void RestartButton();
    void ContinueButton();
    // Opens photo mode where the scene has it.
    void ShowPhotomode();

    // The trial countdown keeps photo mode out of reach while it runs.
    void DisablePhotomodeBtn();
    void EnablePhotomodeBtn();
};

}  // namespace crumple
