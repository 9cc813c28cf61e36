#pragma once
// The popup shown while the network is unreachable. It checks again every second (and on its
// reconnect button) and, once the network answers, hides itself and runs its on-hide action;
// its close button hides it at once (the player goes on without network). Its component stays
// on an active object; what shows and hides is `popup` (the object itself when none is set).
#include <functional>

#include "platform/engine.h"

namespace crumple {

class NoInternetPopup : public Component {
public:
    static void Describe(ComponentClass<NoInternetPopup>& c);
    static inline NoInternetPopup* Instance = nullptr;

    Ref<GameObject> popup;
    bool Shown() const;

    // Shows the popup with the action to run once it hides (none given: an action stored
    // before stays); without a popup in the scene the action runs at once.
    static void Show(std::function<void()> onHide);
    void Reconnect();
    void Hide();

    // The popup waits hidden; it is kept active in its scene file so that it awakes and
    // becomes the Instance.
    void Awake() override;

private:
    GameObject& Popup() { return popup ? *popup : gameObject(); }
    Routine WatchNetwork();
    RoutineHandle watcher_;
    std::function<void()> onHide_;
};

}  // namespace crumple
