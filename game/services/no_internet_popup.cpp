/*
 * Holds up the player while the network is unreachable and polls until it answers. Show stores the
 * caller's action and starts one watcher coroutine; the watcher and the reconnect operation both
 * go through Reconnect, which ends in Hide, and Hide runs the stored action.
 */
#include "game/services/no_internet_popup.h"

#include "game/progression/game_data.h"
#include "platform/engine/component_class.h"
#include "platform/log.h"

namespace crumple {

void NoInternetPopup::Awake() { Popup().SetActive(false); }

bool NoInternetPopup::Shown() const { return popup ? popup->activeSelf() : gameObject().activeSelf(); }

void NoInternetPopup::Show(std::function<void()> onHide) {
    if (!Instance) {
        Log::Warning("no-internet popup missing from the scene; going on");
        if (onHide) onHide();
        return;
    }
    Log::Info("network unreachable: waiting for it to come back");
    // A popup already up for a start-up step keeps that step's action.
    if (onHide) Instance->onHide_ = std::move(onHide);
    if (Instance->Shown()) return;
    Instance->Popup().SetActive(true);
    if (!Instance->IsRunning(Instance->watcher_)) Instance->watcher_ = Instance->StartCoroutine(Instance->WatchNetwork());
}

void NoInternetPopup::Reconnect() {
    if (GameData::CheckInternetAvailability()) Hide();
}

void NoInternetPopup::Hide() {
    // The action is moved out and the field cleared before it runs, so an action that calls Show
    // again can store a new one without losing it.
    auto action = std::move(onHide_);
    onHide_ = nullptr;
    // The watcher's loop has no exit of its own; this stop ends it, also when the watcher itself
    // led here through Reconnect.
    StopCoroutine(watcher_);
    Popup().SetActive(false);
    if (action) action();
}

Routine NoInternetPopup::WatchNetwork() {
    for (;;) {
        co_await RealSeconds(1.0f);
        Reconnect();
    }
}

void NoInternetPopup::Describe(ComponentClass<NoInternetPopup>& c) {
    c.Field("popup", &NoInternetPopup::popup)
        .Operation("Reconnect", &NoInternetPopup::Reconnect)
        .Operation("Hide", &NoInternetPopup::Hide);
}

}  // namespace crumple
