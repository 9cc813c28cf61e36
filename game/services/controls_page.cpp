/*
 * Builds the table of driving actions and lets the player rebind one cell at a time. A cell's
 * button calls Listen, which sets waiting_ and notes where the gamepad axes rest; Update then
 * polls each frame through TakeKey or TakePad until a control arrives or Escape is pressed. Finish
 * ends the wait, redraws the cells from InputBindings and reports the result. The labels hold no
 * state of their own, so Refresh can rebuild them at any moment. TakesBackPress lets other code
 * leave alone a press that this page has used.
 */
#include "game/services/controls_page.h"

#include <cmath>

#include "platform/assets.h"
#include "platform/engine/component_class.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/services.h"

namespace crumple {
namespace {

// Indexed by the DriveAction value, so the order here must follow that enum.
constexpr const char* kActionWords[kDriveActionCount] = {
    "controls_throttle", "controls_brake",     "controls_steer_left", "controls_steer_right",
    "controls_nitro",    "controls_handbrake", "controls_reset_car",  "controls_camera"};
// Child names looked up in the row template. Columns 0 and 1 are keys, 2 and 3 gamepad controls,
// so column 3 is gamepad slot 1.
constexpr const char* kColumnNames[ControlsPage::kColumns] = {"Key1", "Key2", "Pad1", "Pad2"};
constexpr int kAxes = static_cast<int>(GamepadAxis::Count);

bool IsTrigger(int axis) {
    return axis == static_cast<int>(GamepadAxis::LeftTrigger) || axis == static_cast<int>(GamepadAxis::RightTrigger);
}

std::string Shown(const std::string& name) { return name == "None" ? "-" : name; }

}  // namespace

void ControlsPage::Awake() {
    // The rows are built before the page hides itself, so the cells exist when it is first shown.
    BuildRows();
    gameObject().SetActive(false);
}

void ControlsPage::OnEnable() {
    waiting_.reset();
    Refresh();
    Say("controls_hint");
}

void ControlsPage::BuildRows() {
    if (!rows) return;
    for (int i = 0; i < kDriveActionCount; ++i) {
        auto action = static_cast<DriveAction>(i);
        GameObject* row = Assets::Instantiate(rowTemplate);
        if (!row) return;  // the catalogue has logged which template is missing
        row->name = InputBindings::ActionName(action);
        row->transform().SetParent(&rows->transform(), false);
        Transform* label = row->transform().Find("Action");
        if (Text* text = label ? label->gameObject().GetComponent<Text>() : nullptr) text->SetWord(kActionWords[i]);
        std::array<Cell, kColumns> cells;
        for (int column = 0; column < kColumns; ++column) {
            Transform* at = row->transform().Find(kColumnNames[column]);
            GameObject* cell = at ? &at->gameObject() : nullptr;
            Button* button = cell ? cell->GetComponent<Button>() : nullptr;
            if (!button) {
                Log::Error(rowTemplate + ": no button \"" + kColumnNames[column] + "\" in the row");
                // The cell keeps empty references, which Refresh and Listen check before use.
                continue;
            }
            // The callback holds a Ref and tests it, so a press after the page is gone does
            // nothing.
            Ref<ControlsPage> self(this);
            button->onClick.push_back([self, action, column] {
                if (self) self->Listen(action, column);
            });
            Image* back = cell->GetComponent<Image>();
            // The template's own background colour is kept as the idle one, for Refresh to put
            // back after the waiting colour.
            cells[column] = {cell->GetComponentInChildren<Text>(), back, back ? back->color : Color{}};
        }
        // Added in action order: cells_[i] belongs to action i. If a template failed above, the
        // list is shorter, which is why its users go by its size.
        cells_.push_back(cells);
    }
}

void ControlsPage::Refresh() {
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        ActionBinding b = InputBindings::Get(static_cast<DriveAction>(i));
        for (int column = 0; column < kColumns; ++column) {
            Cell& cell = cells_[i][column];
            if (cell.back) cell.back->color = cell.idle;
            if (!cell.label) continue;
            cell.label->text = column < 2 ? Shown(InputBindings::KeyName(b.keys[column]))
                                          : Shown(InputBindings::PadName(b.pads[column - 2]));
        }
    }
}

void ControlsPage::Show() { gameObject().SetActive(true); }

void ControlsPage::Hide() {
    waiting_.reset();
    gameObject().SetActive(false);
}

void ControlsPage::ResetToDefaults() {
    waiting_.reset();
    InputBindings::ResetToDefaults();
    Refresh();
    Say("controls_reset_done");
}

void ControlsPage::Listen(DriveAction action, int column) {
    if (column < 0 || column >= kColumns || action == DriveAction::Count) return;
    waiting_ = {action, column};
    // One flat list, pad after pad: axis a of pad 1 sits at kAxes + a. It is taken anew for each
    // wait.
    rest_.assign(static_cast<std::size_t>(Input::gamepadCount() * kAxes), 0);
    for (int pad = 0; pad < Input::gamepadCount(); ++pad) {
        for (int a = 0; a < kAxes; ++a) rest_[pad * kAxes + a] = Input::GetGamepadAxis(static_cast<GamepadAxis>(a), pad);
    }
    // Redrawing first clears the mark of a cell that was already waiting, when the player presses
    // a second one.
    Refresh();
    if (static_cast<std::size_t>(action) < cells_.size()) {
        Cell& cell = cells_[static_cast<int>(action)][column];
        if (cell.label) cell.label->text = "...";
        if (cell.back) cell.back->color = waitingColor;
    }
    Say(column < 2 ? "controls_press_key" : "controls_press_pad", {ActionText(action)});
}

void ControlsPage::Update() {
    if (!waiting_) return;
    // Tested before the keys, so Escape ends a wait for either kind of control and never reaches
    // TakeKey.
    if (Input::GetKeyDown(Key::Escape)) {
        waiting_.reset();
        endedFrame_ = Time::frameCount();
        Refresh();
        Say("controls_hint");
        return;
    }
    if (waiting_->second < 2) {
        TakeKey();
    } else {
        TakePad();
    }
}

void ControlsPage::TakeKey() {
    // Starts at 1 to leave out the enum's zero value, and takes the first key found if several go
    // down in one frame.
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
        auto key = static_cast<Key>(k);
        if (!Input::GetKeyDown(key)) continue;
        Finish(InputBindings::SetKey(waiting_->first, waiting_->second, key), InputBindings::KeyName(key));
        return;
    }
}

void ControlsPage::TakePad() {
    for (int pad = 0; pad < Input::gamepadCount(); ++pad) {
        for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b) {
            if (!Input::GetGamepadButtonDown(static_cast<GamepadButton>(b), pad)) continue;
            PadControl control = PadControl::Button(static_cast<GamepadButton>(b));
            Finish(InputBindings::SetPad(waiting_->first, waiting_->second - 2, control), InputBindings::PadName(control));
            return;
        }
        // A stick or trigger counts once pushed well over from where it rested when asked.
        for (int a = 0; a < kAxes && static_cast<std::size_t>(pad * kAxes + a) < rest_.size(); ++a) {
            float value = Input::GetGamepadAxis(static_cast<GamepadAxis>(a), pad);
            // An axis needs a push of at least 0.6 now and a rest of at most 0.3 when the wait
            // began. A stick that rested at 0.1 and reads 0.7 counts; one that already stood at
            // 0.5 is passed over for this whole wait.
            if (std::fabs(value) < kAxisPush || std::fabs(rest_[pad * kAxes + a]) > kAxisRest) continue;
            // A trigger binds only in its positive direction, while a stick axis can bind either
            // way.
            if (IsTrigger(a) && value < 0) continue;
            PadControl control = value > 0 ? PadControl{PadControl::Kind::AxisPlus, a} : PadControl{PadControl::Kind::AxisMinus, a};
            Finish(InputBindings::SetPad(waiting_->first, waiting_->second - 2, control), InputBindings::PadName(control));
            return;
        }
    }
}

void ControlsPage::Finish(const BindResult& result, const std::string& control) {
    // Copied out before the reset, since the messages below still name the action.
    DriveAction action = waiting_->first;
    waiting_.reset();
    endedFrame_ = Time::frameCount();
    // The binding was already tried when the arguments were made, so this shows the new control,
    // or the old one if it was refused.
    Refresh();
    switch (result.status) {
        case BindResult::Status::Bound: Say("controls_bound", {control, ActionText(action)}); break;
        case BindResult::Status::Taken: Say("controls_taken", {control, ActionText(result.holder)}); break;
        case BindResult::Status::Reserved: Say("controls_reserved", {control}); break;
    }
}

void ControlsPage::Say(const std::string& wordId, std::vector<std::string> args) {
    if (message) message->SetWord(wordId, std::move(args));
}

std::string ControlsPage::ActionText(DriveAction action) {
    // Count is no action and would index past the end of the word list.
    if (action == DriveAction::Count) return "";
    return Services::localization().Get(kActionWords[static_cast<int>(action)]);
}

bool ControlsPage::TakesBackPress() {
    ControlsPage* page = Instance;
    // The frame number covers the press that has just ended a wait: listening() is already false
    // by then, yet the same press can still be read elsewhere in that frame.
    return page && (page->listening() || page->endedFrame_ == Time::frameCount());
}

void ControlsPage::Describe(ComponentClass<ControlsPage>& c) {
    c.Template("rowTemplate", &ControlsPage::rowTemplate)
        .Field("rows", &ControlsPage::rows)
        .Field("message", &ControlsPage::message)
        .Field("waitingColor", &ControlsPage::waitingColor)
        .Operation("Show", &ControlsPage::Show)
        .Operation("Hide", &ControlsPage::Hide)
        .Operation("ResetToDefaults", &ControlsPage::ResetToDefaults);
}

}  // namespace crumple
