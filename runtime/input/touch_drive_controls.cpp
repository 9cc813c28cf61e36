/*
 * Builds six on-screen hold buttons under a canvas and turns their state into driving input. Build
 * creates the objects and stores the buttons in the component; Update then sends a fresh
 * DriveControls to DriveInput::SetTouch, and disabling the component sends an empty one.
 */
#include "platform/input/touch_drive_controls.h"

#include "platform/input/drive_input.h"
#include "platform/ui.h"

namespace crumple {
namespace {

Button* HoldButton(GameObject& parent, const char* name, const char* label, Vector2 anchor, Vector2 offset, Vector2 size) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    go->AddComponent<RectTransform>()->Place(anchor, offset, size);
    Image* image = go->AddComponent<Image>();
    image->color = Color(1, 1, 1, 0.35f);
    image->sprite = "rounded";
    Button* button = go->AddComponent<Button>();
    button->clickSound.clear();  // held controls, not clicks
    GameObject* text = GameObject::Create("Label", &go->transform());
    text->AddComponent<RectTransform>()->Stretch();
    Text* t = text->AddComponent<Text>();
    t->text = label;
    t->fontSize = 28;
    t->bold = true;
    return button;
}

// A button reference that is not set counts as not held.
bool Held(const Ref<Button>& b) { return b && b->isHeld(); }

}  // namespace

TouchDriveControls* TouchDriveControls::Build(GameObject& canvas) {
    GameObject* root = GameObject::Create("TouchControls", &canvas.transform());
    root->AddComponent<RectTransform>()->Stretch();
    TouchDriveControls* c = root->AddComponent<TouchDriveControls>();
    // Neighbours in a row leave a gap of 20: the big ones sit 170 apart and are 150 wide, the
    // small ones 140 apart and 120 wide.
    const Vector2 big{150, 150}, small{120, 100};
    c->left = HoldButton(*root, "LeftButton", "<", {0, 0}, {30, 30}, big);
    c->right = HoldButton(*root, "RightButton", ">", {0, 0}, {200, 30}, big);
    c->throttle = HoldButton(*root, "ThrottleButton", "GAS", {1, 0}, {-30, 30}, big);
    c->brake = HoldButton(*root, "BrakeButton", "BRAKE", {1, 0}, {-200, 30}, big);
    c->nitro = HoldButton(*root, "NitroButton", "NOS", {1, 0}, {-30, 200}, small);
    c->handbrake = HoldButton(*root, "HandbrakeButton", "HB", {1, 0}, {-170, 200}, small);
    return c;
}

void TouchDriveControls::Update() {
    DriveControls d;
    d.throttle = Held(throttle) ? 1.0f : 0.0f;
    d.brake = Held(brake) ? 1.0f : 0.0f;
    // Right counts 1 and left -1, so holding both gives 0.
    d.steer = (Held(right) ? 1.0f : 0.0f) - (Held(left) ? 1.0f : 0.0f);
    d.nitro = Held(nitro);
    d.handbrake = Held(handbrake);
    DriveInput::SetTouch(d);
}

// Without this the last held state would stay in DriveInput, as Update no longer replaces it.
void TouchDriveControls::OnDisable() { DriveInput::SetTouch({}); }

}  // namespace crumple
