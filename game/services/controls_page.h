#pragma once
// The settings' controls page: a row per driving action with its two keys and two gamepad
// controls. Pressing one waits for the next key (or gamepad button, stick or trigger) and binds
// it, or says plainly why not (it is already another action's, or the game keeps it); Escape
// gives up waiting. The reset puts every default back. Bindings are kept by InputBindings.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/input/bindings.h"
#include "platform/ui.h"

namespace crumple {

class ControlsPage : public Component {
public:
    static void Describe(ComponentClass<ControlsPage>& c);
    static inline ControlsPage* Instance = nullptr;
    static constexpr int kColumns = 4;  // two keys, two gamepad controls
    static constexpr float kAxisPush = 0.6f, kAxisRest = 0.3f;

    std::string rowTemplate = "Settings/BindingRow";
    Ref<GameObject> rows;  // the rows' parent
    Ref<Text> message;     // what the page waits for, or what the last press came to
    Color waitingColor{0.98f, 0.6f, 0.0015f, 1};  // the cell that waits for its control

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Show();
    void Hide();
    void ResetToDefaults();
    // Waits for the control of the action's column (0, 1 keys; 2, 3 gamepad).
    void Listen(DriveAction action, int column);
    bool listening() const { return waiting_.has_value(); }
    // Escape, or a gamepad's Back or B, that waiting takes (or that ended a wait this frame) is
    // not the garage's back.
    static bool TakesBackPress();

private:
    void BuildRows();
    void Refresh();
    void TakeKey();
    void TakePad();
    void Finish(const BindResult& result, const std::string& control);
    void Say(const std::string& wordId, std::vector<std::string> args = {});
    static std::string ActionText(DriveAction action);

    std::optional<std::pair<DriveAction, int>> waiting_;
    long endedFrame_ = -1;
    std::vector<float> rest_;  // each pad's axes when the wait began
    struct Cell {
        Ref<Text> label;
        Ref<Image> back;
        Color idle;
    };
    std::vector<std::array<Cell, kColumns>> cells_;
};

}  // namespace crumple
