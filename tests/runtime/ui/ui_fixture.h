#pragma once
// A clean engine with the widget system, a 1280x720 screen and one canvas to build on.
#include <string>

#include "platform/render/screen.h"
#include "platform/ui.h"
#include "runtime/input/input_system.h"
#include "runtime/ui/ui_system.h"
#include "tests/support/engine_fixture.h"

namespace crumple::test {

class UiTest : public EngineTest {
protected:
    UiTest() {
        Screen::SetHeadlessSize(1280, 720);
        UiSystem::Install();
    }
    ~UiTest() override { Screen::SetHeadlessSize(Screen::kHeadlessWidth, Screen::kHeadlessHeight); }

    // Builds a scene with one canvas (reference 1280x720) and whatever `build` adds to it.
    void BuildCanvas(const std::function<void(GameObject&)>& build) {
        LoadSceneNow("UiScene", [this, build] {
            canvasObject = GameObject::Create("Canvas");
            canvasObject->tag = "canvas";
            canvas = canvasObject->AddComponent<Canvas>();
            build(*canvasObject);
        });
        Frames(1);  // components start
    }

    static RectTransform* Widget(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 offset, Vector2 size) {
        GameObject* go = GameObject::Create(name, &parent.transform());
        RectTransform* rt = go->AddComponent<RectTransform>();
        rt->Place(anchor, offset, size);
        return rt;
    }

    static Image* Panel(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 offset, Vector2 size) {
        return Widget(name, parent, anchor, offset, size)->gameObject().AddComponent<Image>();
    }

    // Screen pixels at the centre of a widget.
    static Vector2 CentreOf(const Component& c) { return c.GetComponent<RectTransform>()->screenRect().center(); }

    void Click(Vector2 at) {
        InputSystem::MoveMouse(at);
        InputSystem::PressMouse(0);
        Frames(1);
        InputSystem::ReleaseMouse(0);
        Frames(1);
    }
    void Tap(Vector2 at, int finger = 1) {
        InputSystem::TouchDown(finger, at);
        Frames(1);
        InputSystem::TouchUp(finger);
        Frames(1);
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace crumple::test
