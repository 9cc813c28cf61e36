/*
 * Turns game events into named analytics events with parameters. The event functions build their
 * parameter list and pass it to Send, which hands it to the analytics service. Nothing is
 * remembered between events, so a "first" event goes out at every call and the caller must see to
 * it that it is called once. Init also starts the remote settings and the attribution service.
 */
#include "game/services/anaytics.h"

#include "game/progression/session_data.h"
#include "platform/device.h"
#include "platform/services.h"

namespace crumple {
namespace {

// Read when the event is sent, so it gives the session's mode at that moment.
std::string Mode() {
    return SessionData::Online() ? "multiplayer" : "singleplayer";
}

// The one place where events leave for the service; events without details send an empty list.
void Send(const char* name, std::vector<AnalyticsParam> params = {}) {
    Services::analytics().LogEvent(name, params);
}

}  // namespace

void Anaytics::Init() {
    Services::analytics().SetDebugLogging(true);
    // Our analytics backend has no platform dependencies to check, so the remote-settings
    // fetch starts at once.
    if (SessionData::Instance) SessionData::Instance->InitializeRemoteConfig();
    // Connects now for the session that is just starting, since the focus listener below covers
    // only later returns.
    ConnectAttribution();
    // Each return to the window is a new session for attribution. One listener however often
    // the game starts in this process (tests start it many times).
    static Listeners<>::Handle resumed = 0;
    // The static handle outlives each call: a second Init removes the first one's listener before
    // adding its own, so one return to the window connects once.
    Application::focusRegained().Remove(resumed);
    resumed = Application::focusRegained().Add(ConnectAttribution);
}

void Anaytics::ConnectAttribution() {
    AttributionService& attribution = Services::attribution();
    attribution.OptIn();
    attribution.Connect();
}

void Anaytics::SceneLoaded(const std::string& _sceneName) {
    Send("SceneLoaded", {{"SceneName", _sceneName}, {"Mode", Mode()}});
}

// Carries the same parameters as SceneLoaded, under its own event name.
void Anaytics::FirstSuccessfulNotGarageLoad(const std::string& _sceneName) {
    Send("FirstSuccessfulNotGarageLoad", {{"SceneName", _sceneName}, {"Mode", Mode()}});
}

void Anaytics::FirstSuccessfulGarageLoad() { Send("FirstSuccessfulGarageLoad"); }
void Anaytics::ConsentAgreed() { Send("ConsentAgreed"); }

// AdController::OnAdOpening fills these in: the count is per ad type, and the place is a control's
// name or, for return ads, the scene's.
void Anaytics::ShowAd(const std::string& _adType, std::int64_t _adCount, const std::string& _adPlace,
                      const std::string& _adNetwork, double _adECPM, std::int64_t _adDepth) {
    Send("ShowAd", {{"AdType", _adType},
                    {"AdCount", _adCount},
                    {"AdPlace", _adPlace},
                    {"AdNetwork", _adNetwork},
                    {"AdECPM", _adECPM},
                    {"AdDepth", _adDepth}});
}

void Anaytics::TrialCompleted(const std::string& _sceneName, std::int64_t _trialId,
                              const std::string& _carName, std::int64_t _trialStars) {
    Send("TrialCompleted",
         {{"SceneName", _sceneName}, {"TrialId", _trialId}, {"CarName", _carName}, {"TrialStars", _trialStars}});
}

void Anaytics::QuestCompleted(std::int64_t _questId) { Send("QuestCompleted", {{"QuestId", _questId}}); }

void Anaytics::CarUnlocked(const std::string& _carName, const std::string& _unlockMethod) {
    Send("CarUnlocked", {{"CarName", _carName}, {"UnlockMethod", _unlockMethod}});
}

// The parameter is called "FirstCarName" here, unlike the "CarName" of CarUnlocked and
// TrialCompleted.
void Anaytics::FirstCarBuySuccess(const std::string& _carName) {
    Send("FirstCarBuySuccess", {{"FirstCarName", _carName}});
}

void Anaytics::PreTutorStepFinished(std::int64_t _step) { Send("PreTutorStepFinished", {{"Step", _step}}); }
void Anaytics::TutorStepFinished(std::int64_t _step) { Send("TutorStepFinished", {{"Step", _step}}); }

void Anaytics::CrossPromoShown(bool _clicked) {
    // Sent as the words "clicked" or "not clicked", not as a true or false value.
    Send("CrossPromoShown", {{"Clicked", std::string(_clicked ? "clicked" : "not clicked")}});
}

}  // namespace crumple
