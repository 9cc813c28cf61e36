#pragma once
// Reaching the objects of a built scene by path ("PlayCanvas/TopBar/MoneyValue") in tests.
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple::test {

template <typename T>
T* Find(std::string_view path) {
    GameObject* go = GameObject::FindByPath(path);
    return go ? go->GetComponent<T>() : nullptr;
}

inline bool Active(std::string_view path) {
    GameObject* go = GameObject::FindByPath(path);
    return go && go->activeInHierarchy();
}

// The text the object shows, or "<none>" when it has no Text.
inline std::string Shown(std::string_view path) {
    Text* text = Find<Text>(path);
    return text ? text->text : "<none>";
}

// Presses the object's button as a tap would; false when there is none or it refuses.
inline bool Press(std::string_view path) {
    Button* button = Find<Button>(path);
    return button && button->Press();
}

// A free-ride map waits on its start panel; its button sets the player off (the engine starts,
// the play screen shows). False when no panel is up.
inline constexpr std::string_view kFreeRideStartButton = "StartCanvas/StartFreemodePanel/StartButton";
inline bool SetOff() { return Active(kFreeRideStartButton) && Press(kFreeRideStartButton); }

}  // namespace crumple::test
