/*
 * Takes the game from start-up to its first scene and then carries out scene switches. Start
 * settles language and consent, after which SetLoadingSceneState drives the start-up: LOADING_INIT
 * begins the services, LOADING_ASSETBUNDLES passes straight on, and LOADING_COMPLETE leads to the
 * choice of the first scene. A switch runs in AsyncLoadByName, which loads behind the panel and
 * holds activation back until the services have answered or the wait limit has passed. Busy spans
 * the switch, and a request made in that time is dropped. Start-up and later switches share
 * servicesTimedOut_, so once the limit has run out neither waits again.
 */
#include "game/services/scene_loader.h"

#include "game/garage/newfreemode_trial_item.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/progression/time_manager.h"
#include "game/services/ad_controller.h"
#include "game/services/anaytics.h"
#include "game/services/audio_manager.h"
#include "game/services/no_internet_popup.h"
#include "game/vehicle/car_container.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/localization.h"
#include "platform/engine/component_class.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services.h"
#include "platform/tween.h"

namespace crumple {
namespace {

constexpr std::string_view kFirstGarageLoad = "FirstGarageLoad";
constexpr std::string_view kFirstNotGarageLoad = "FirstNotGarageLoad";
constexpr std::string_view kServiceWaitLimitKey = "LoadingServiceTimeLimit";

bool SpeaksRussianFamily(const std::string& language) {
    return language == "ru" || language == "uk" || language == "be";
}

// On every start: the language the player chose, else the device's (Russian for Russian,
// Ukrainian and Belarusian systems).
void ApplyInterfaceLanguage() {
    Localization& words = Services::localization();
    if (std::optional<std::string> chosen = words.ChosenLanguage()) {
        words.SetCurrentLanguage(*chosen);
        return;
    }
    std::string device = Application::systemLanguage();
    // Only the three codes above are mapped: "uk" becomes "ru", while "de" is handed on unchanged.
    words.SetCurrentLanguage(SpeaksRussianFamily(device) ? "ru" : device);
}

}  // namespace

// Several requested names share one scene: "DerbyHummers" gives "DerbyIndustrial", and a name
// outside these lists comes back unchanged. LoadLevelByName keeps the requested name beside the
// result for its ad check and its log line.
std::string SceneLoader::ResolveAlias(const std::string& requested) {
    if (requested == "DerbyIndustrial2" || requested == "DerbyBombsAway" || requested == "DerbyHummers") {
        return "DerbyIndustrial";
    }
    if (requested == "DerbyStadium2") return "DerbyStadium";
    if (requested == "DerbyDockyard" || requested == "DerbyDockyard3") return "DerbyDockyard2";
    return requested;
}

void SceneLoader::Start() {
    // The loader has to outlive the scene it starts in, since AsyncLoadByName is still running on
    // it when the next scene takes over.
    DontDestroyOnLoad(&gameObject());
    serviceWaitLimit = PrefsStore::GetFloat(kServiceWaitLimitKey, serviceWaitLimit);
    Services::analytics().SetDebugLogging(true);
    Application::setTargetFrameRate(30);
    Application::setSleepTimeout(SleepTimeout::NeverSleep);
    ApplyInterfaceLanguage();

    if (GameData::ConsentAsked() || GameData::AgeConsentAsked()) {
        if (AgeConsentPopup) AgeConsentPopup->SetActive(false);
        SetLoadingSceneState(LoadingSceneState::LOADING_INIT);
        return;
    }
    if (SpeaksRussianFamily(Application::systemLanguage())) {
        // Unlike the unattended case below, this path stores the consent and reports it, although
        // the popup was not shown.
        SetAgeConsentAndContinue();
        return;
    }
    if (Application::isUnattended()) {
        // Nobody can answer the popup in this run. It goes on as if consent were given, but
        // nothing is stored or reported for the player: the next run with a screen asks.
        Log::Info("unattended run: consent taken as given for this run only, not stored");
        if (AgeConsentPopup) AgeConsentPopup->SetActive(false);
        SetLoadingSceneState(LoadingSceneState::LOADING_INIT);
        return;
    }
    if (AgeConsentPopup) AgeConsentPopup->SetActive(true);
}

void SceneLoader::SetAgeConsentAndContinue() {
    if (AgeConsentPopup) AgeConsentPopup->SetActive(false);
    GameData::setConsentAsked(true);
    Anaytics::ConsentAgreed();
    SetLoadingSceneState(LoadingSceneState::LOADING_INIT);
}

void SceneLoader::SetLoadingSceneState(LoadingSceneState newState) {
    // Asking for the current state again does nothing, so a second SetAgeConsentAndContinue during
    // LOADING_INIT does not run Init twice.
    if (newState == loadingSceneState) return;
    // Stored before the switch, because a case may call this method again: LOADING_ASSETBUNDLES
    // moves on to LOADING_COMPLETE from inside its own case, and a later store would put the older
    // state back.
    loadingSceneState = newState;
    Log::Info(std::string("loading state ") + ToString(newState));
    switch (newState) {
        case LoadingSceneState::LOADING_STARTUP:
            break;
        case LoadingSceneState::LOADING_INIT:
            StartFakeProgress();
            if (GameData::CheckInternetAvailability()) {
                Init();
            } else {
                Ref<SceneLoader> self(this);
                // Init waits until the popup hides, which happens when the network returns or when
                // the player closes it, so the services may also start offline.
                NoInternetPopup::Show([self] {
                    if (self) self->Init();
                });
            }
            break;
        case LoadingSceneState::LOADING_ASSETBUNDLES:
            SetLoadingSceneState(LoadingSceneState::LOADING_COMPLETE);
            break;
        case LoadingSceneState::LOADING_COMPLETE:
            EnterComplete();
            break;
        case LoadingSceneState::LOADING_ERROR: {
            StopFakeProgress();
            if (loadImg) loadImg->fillAmount = 0;
            Ref<SceneLoader> self(this);
            // The way out of an error leads to LOADING_ASSETBUNDLES and not to LOADING_INIT, so
            // the services are not initialised a second time.
            NoInternetPopup::Show([self] {
                if (self) self->SetLoadingSceneState(LoadingSceneState::LOADING_ASSETBUNDLES);
            });
            break;
        }
    }
}

void SceneLoader::Init() {
    SessionData::Instance->Init();
    Anaytics::Init();
    GameData::Instance->Init();
    AdController::Init();
    GameData::setGraphicQuality(GameData::GraphicQuality());
    Ref<SceneLoader> self(this);
    auto next = [self] {
        if (self) self->SetLoadingSceneState(LoadingSceneState::LOADING_ASSETBUNDLES);
    };
    // The same callback is given in both places, so start-up goes on whichever of the two is
    // called. It may come late, which is why it checks its Ref to the loader first.
    TimeManager::Instance().GetUtcTimeAsync(next, next);
}

void SceneLoader::EnterComplete() {
    // When the active scene is not the first in the build list, start-up ends here: that scene
    // stays, and the panel is switched off without a slide.
    if (SceneManager::GetActiveScene().buildIndex() != 0) {
        if (LoadPanel) LoadPanel->SetActive(false);
        Busy = false;
        return;
    }
    // The first-scene choice reads a remote setting (EnablePreTutor), so it waits for the
    // fetch like the scene switch itself does; deciding before it would ignore the setting.
    StartCoroutine(ChooseFirstScene());
}

// Chooses between the pre-tutorial trial and the garage. The trial needs FirstGarageLoad unset and
// EnablePreTutor on, and it starts when the pre-tutorial has not begun or is still at step 0. A
// player who left during step 0 therefore gets it again, while step 1 or later leads to the
// garage.
Routine SceneLoader::ChooseFirstScene() {
    co_await WaitForServices();
    bool firstGarageLoad = PrefsArray::GetBool(kFirstGarageLoad);
    if (!firstGarageLoad && SessionData::Instance->EnablePreTutor) {
        if (!GameData::IsPreTutorialStarted()) {
            GameData::setIsPreTutorialStarted(true);
            GameData::setPreTutorialStep(0);
            NEWFREEMODETrialItem::StartFirstOf("PreTutorialTrials");
            co_return;
        }
        if (GameData::PreTutorialStep() == 0) {
            NEWFREEMODETrialItem::StartFirstOf("PreTutorialTrials");
            co_return;
        }
    }
    LoadLevelByName("Garage", false);
}

// Checks once a frame. The limit ends the loop too, because GiveUpWaitingAfterLimit sets
// servicesTimedOut_, which ServicesReady counts as ready.
Routine SceneLoader::WaitForServices() {
    double waitStart = Time::realtimeSinceStartup();
    while (!ServicesReady()) {
        co_await NextFrame();
        GiveUpWaitingAfterLimit(waitStart);
    }
}

void SceneLoader::LoadLevelByName(std::optional<std::string> sceneName, bool /*withLoadShowAnim*/) {
    if (Busy) return;
    // Set before the coroutine starts. Each way out of AsyncLoadByName has to clear it or hand
    // over to a new load, or later requests would be dropped at the check above.
    Busy = true;
    for (GameObject* canvas : GameObject::FindGameObjectsWithTag("canvas")) canvas->SetActive(false);
    std::string requested = sceneName ? *sceneName : SceneManager::GetActiveScene().name();
    SceneName = ResolveAlias(requested);
    // With AppReturnAdsInPlayMode set, a switch leaves the return ads as they are; otherwise they
    // are on for the garage and off for any other scene.
    if (!SessionData::Instance->AppReturnAdsInPlayMode) {
        if (requested == "Garage") {
            AdController::EnableReturnAds();
        } else {
            AdController::DisableReturnAds();
        }
    }
    Log::Info("loading scene \"" + SceneName + "\"" +
              (requested != SceneName ? " (asked for \"" + requested + "\")" : ""));
    StartCoroutine(AsyncLoadByName());
}

std::string SceneLoader::GetCurrSceneName() const { return SceneManager::GetActiveScene().name(); }

// Ready means that both services have reported in, or that the wait was given up once; from then
// on the answer stays true for this loader.
bool SceneLoader::ServicesReady() const {
    return servicesTimedOut_ || (GameData::Instance->_cloudInitComplete && SessionData::Instance->_analyticsInitialized);
}

// waitStart is the real-time clock's value when the caller began to wait, so a changed time scale
// does not stretch the limit. With a limit of 10, a call after 9.9 s returns at the first check
// and one after 10 s gives up, unless the services are ready.
void SceneLoader::GiveUpWaitingAfterLimit(double waitStart) {
    if (ServicesReady() || Time::realtimeSinceStartup() - waitStart < serviceWaitLimit) return;
    LogMissingServices();
    servicesTimedOut_ = true;
    if (!GameData::Instance->_cloudInitComplete) GameData::Instance->playWithoutCloud = true;
}

void SceneLoader::LogMissingServices() const {
    std::string missing;
    if (!GameData::Instance->_cloudInitComplete) missing += " cloud start-up";
    if (!SessionData::Instance->_analyticsInitialized) missing += " remote settings";
    Log::Warning("loading goes on without" + missing + ": no answer within " +
                 std::to_string(static_cast<int>(serviceWaitLimit)) + " s; defaults stay in use");
}

// Carries out one switch: silence and hide the old scene, load the next with activation held back,
// then activate it and slide the panel away.
Routine SceneLoader::AsyncLoadByName() {
    AudioManager::StopMusic();
    // If the old scene was paused with a time scale of 0, the next one would otherwise begin
    // standing still.
    Time::setTimeScale(1);
    // The player's car would drive on behind the panel until the next scene replaces it.
    if (CarContainer::Instance) CarContainer::Instance->gameObject().SetActive(false);
    // The panel is put in place at once, because the cameras go off in the next step and a panel
    // still sliding in would leave part of the screen undrawn.
    ShowLoadingScreen(false);
    StopDrawingBehindPanel();
    co_await EndOfFrame();

    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(SceneName);
    // Without an operation the steps after this block still run, so the cameras come back on, the
    // panel leaves and Busy is cleared.
    if (op) {
        // Held back so that a scene with problems can be refused before it shows, and so that the
        // services get their time to answer.
        op->allowSceneActivation = false;
        double waitStart = Time::realtimeSinceStartup();
        while (!op->isDone()) {
            co_await EndOfFrame();
            // The load may have finished during the wait; going back to the loop's test ends it.
            if (op->isDone()) continue;
            // The garage is where a refused scene leads, so it is shown even when it has faults.
            if (op->isBuilt() && !op->problems().empty() && SceneName != "Garage") {
                RefuseBrokenScene(op->problems());
                // RefuseBrokenScene has already begun loading the garage, so this coroutine must
                // leave without clearing Busy or sliding the panel away under the new load.
                co_return;
            }
            if (op->allowSceneActivation) continue;
            GiveUpWaitingAfterLimit(waitStart);
            // Both conditions are needed: at 0.9 with the cloud start-up still missing, activation
            // waits for the answer or for the limit.
            if (op->progress() > 0.8f && ServicesReady()) {
                if (loadImg) loadImg->fillAmount = 1;
                op->allowSceneActivation = true;
            }
        }
    }

    GameData::SubmitLevelAchieve();
    HideLoadingScreen();
    Busy = false;
    Anaytics::SceneLoaded(SceneName);
    if (SceneName != "Garage" && !PrefsArray::GetBool(kFirstNotGarageLoad)) {
        // The stored flag limits this report to the first switch that ends in a scene other than
        // the garage.
        PrefsArray::SetBool(kFirstNotGarageLoad, true);
        Anaytics::FirstSuccessfulNotGarageLoad(SceneName);
    }
}

void SceneLoader::RefuseBrokenScene(const std::vector<std::string>& problems) {
    SceneManager::AbandonLoad();
    DrawBehindPanelAgain();
    Refused() = RefusedScene{SceneName, problems};
    Log::Error("scene \"" + SceneName + "\" not loaded: its files have " + std::to_string(problems.size()) +
               (problems.size() == 1 ? " fault" : " faults") + "; back to the garage");
    // LoadLevelByName returns at once while Busy is set, so it is cleared first. The garage is
    // exempt from refusal, so this cannot repeat itself.
    Busy = false;
    LoadLevelByName("Garage", false);
}

void SceneLoader::ShowLoadingScreen(bool withAnim) {
    if (LoadPanel) {
        LoadPanel->SetActive(true);
        // Left running, the slide-out of the previous switch would move the panel away and switch
        // it off in the middle of this load.
        slide_.Kill();
        RectTransform* rt = PanelRect();
        if (withAnim) {
            rt->anchoredPosition.x = -1300;
            slide_ = Tweens::AnchorPosX(*rt, 0, 0.25f).SetUpdate(true);
        } else {
            rt->anchoredPosition.x = 0;
        }
    }
    StartFakeProgress();
}

// Records only the cameras it turns off itself, so one that was already off stays off afterwards.
// Without a visible panel nothing is touched, as there would be nothing left to cover the screen.
void SceneLoader::StopDrawingBehindPanel() {
    if (!LoadPanel || !LoadPanel->activeInHierarchy()) return;
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (!camera->enabled()) continue;
        camera->setEnabled(false);
        hiddenCameras_.emplace_back(camera);
    }
}

void SceneLoader::DrawBehindPanelAgain() {
    for (Ref<Camera>& camera : hiddenCameras_) {
        // A camera may have gone with the old scene by now, so each Ref is checked.
        if (camera) camera->setEnabled(true);
    }
    hiddenCameras_.clear();
}

// Turns the cameras on, then slides the panel out to x 1250. With 0.5 s of delay and 0.25 s of
// movement it is switched off about 0.75 s after the call. AsyncLoadByName clears Busy without
// waiting for that, so a new switch may begin during the slide.
void SceneLoader::HideLoadingScreen() {
    DrawBehindPanelAgain();
    if (!LoadPanel) {
        StopFakeProgress();
        return;
    }
    slide_.Kill();
    RectTransform* rt = PanelRect();
    rt->anchoredPosition.x = 0;
    Ref<SceneLoader> self(this);
    slide_ = Tweens::AnchorPosX(*rt, 1250, 0.25f).SetDelay(0.5f).SetUpdate(true).OnComplete([self] {
        if (!self) return;
        if (self->LoadPanel) self->LoadPanel->SetActive(false);
        self->StopFakeProgress();
    });
}

// LoadPanel must be set; both callers check it first.
RectTransform* SceneLoader::PanelRect() {
    RectTransform* rt = LoadPanel->GetComponent<RectTransform>();
    return rt ? rt : LoadPanel->AddComponent<RectTransform>();
}

void SceneLoader::StartFakeProgress() {
    // A bar already running goes on from where it is, so the first scene switch does not set the
    // start-up bar back to 0.
    if (fakeProgressCoroutine) return;
    if (loadImg) loadImg->fillAmount = 0;
    fakeProgressCoroutine = StartCoroutine(IncrementProgress());
}

void SceneLoader::StopFakeProgress() { StopCoroutine(fakeProgressCoroutine); }

Routine SceneLoader::IncrementProgress() {
    // The bar follows the clock and not the load: steps of 0.005 every 0.15 s take it from 0 to
    // about 0.75 in some 22.5 s. There it rests until AsyncLoadByName fills it.
    while (loadImg && loadImg->fillAmount <= 0.75f) {
        loadImg->fillAmount += 0.005f;
        co_await RealSeconds(0.15f);
    }
}

void SceneLoader::Describe(ComponentClass<SceneLoader>& c) {
    c.Field("loadImg", &SceneLoader::loadImg)
        .Field("LoadPanel", &SceneLoader::LoadPanel)
        .Field("AgeConsentPopup", &SceneLoader::AgeConsentPopup)
        .Operation("SetAgeConsentAndContinue", &SceneLoader::SetAgeConsentAndContinue);
}

}  // namespace crumple
