#pragma once
#include <functional>
#include <vector>

#include "platform/engine.h"

namespace crumple {

class Button : public Component {
public:
    bool interactable = true;
    std::vector<std::function<void()>> onClick;

    void AddListener(std::function<void()> listener) { onClick.push_back(std::move(listener)); }
    // Clicks the button as a pointer would; false when it is inactive or not interactable.
    bool Press() {
        if (!interactable || !isActiveAndEnabled()) return false;
        auto listeners = onClick;  // a listener may change the list
        for (auto& listener : listeners) listener();
        return true;
    }
};

}  // namespace crumple
