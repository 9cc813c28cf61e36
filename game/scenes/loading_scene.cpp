/*
 * Builds what the other scenes lean on: the SessionData and GameData objects, then the SceneLoader
 * with a canvas of its own. That canvas carries the load panel, the age consent popup and the
 * offline popup, all built complete and then switched off. The loader gets links to the first two,
 * while the offline popup works through its own component.
 */
#include "game/scenes/loading_scene.h"

#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/scenes/ui_builders.h"
#include "game/services/no_internet_popup.h"
#include "game/services/scene_loader.h"
#include "platform/services.h"

namespace crumple {
namespace {

void BuildServices() {
    GameObject::Create("SessionData")->AddComponent<SessionData>();
    GameObject::Create("GameData")->AddComponent<GameData>();
}

void BuildLoader() {
    // The words are fetched while the labels are being built, so the localization service has to
    // be ready before this step runs.
    Localization& words = Services::localization();
    GameObject* root = GameObject::Create("SceneLoader");
    SceneLoader* loader = root->AddComponent<SceneLoader>();
    // The loader's own canvas is not tagged "canvas": a scene change hides the tagged ones,
    // and the loading panel has to stay on screen through it.
    GameObject* canvas = GameObject::Create("LoaderCanvas", &root->transform());
    AddCanvas(*canvas, 100);  // above every scene's canvas

    GameObject* panel = GameObject::Create("LoadPanel", &canvas->transform());
    StretchRect(*panel);
    AddImage(*panel, Color(0.12f, 0.14f, 0.18f));
    GameObject* loadingText = GameObject::Create("LoadingText", &panel->transform());
    PlaceRect(*loadingText, {0.5f, 0.5f}, {0, 40}, {600, 60});
    AddLabel(*loadingText, words.Get("loading"), 36);
    GameObject* bar = GameObject::Create("LoadBar", &panel->transform());
    PlaceRect(*bar, {0.5f, 0.5f}, {0, -40}, {600, 24});
    Image* fill = AddImage(*bar, Color(1.0f, 0.62f, 0.1f));
    // The bar starts empty. The loader receives this image as loadImg and can move the bar through
    // it.
    fill->fillAmount = 0;
    panel->SetActive(false);

    GameObject* consent = GameObject::Create("AgeConsentPopup", &canvas->transform());
    StretchRect(*consent);
    AddImage(*consent, Color(0, 0, 0, 0.8f));
    GameObject* consentTitle = GameObject::Create("Title", &consent->transform());
    PlaceRect(*consentTitle, {0.5f, 0.5f}, {0, 160}, {900, 60});
    AddLabel(*consentTitle, words.Get("consent_title"), 40);
    GameObject* consentText = GameObject::Create("Text", &consent->transform());
    PlaceRect(*consentText, {0.5f, 0.5f}, {0, 20}, {900, 200});
    AddLabel(*consentText, words.Get("consent_text"))->wrap = true;
    // The handler holds a Ref and tests it on each press, so a press after the loader is gone does
    // nothing. The reconnect button below works the same way.
    Ref<SceneLoader> loaderRef(loader);
    GameObject* accept = GameObject::Create("AcceptButton", &consent->transform());
    PlaceRect(*accept, {0.5f, 0.5f}, {0, -160}, {320, 80});
    AddButton(*accept, words.Get("consent_accept"), [loaderRef] {
        if (loaderRef) loaderRef->SetAgeConsentAndContinue();
    });
    consent->SetActive(false);

    GameObject* offline = GameObject::Create("NoInternetPopup", &canvas->transform());
    StretchRect(*offline);
    AddImage(*offline, Color(0, 0, 0, 0.8f));
    GameObject* offlineText = GameObject::Create("Text", &offline->transform());
    PlaceRect(*offlineText, {0.5f, 0.5f}, {0, 60}, {900, 100});
    AddLabel(*offlineText, words.Get("no_internet"), 32);
    NoInternetPopup* popup = offline->AddComponent<NoInternetPopup>();
    Ref<NoInternetPopup> popupRef(popup);
    GameObject* reconnect = GameObject::Create("ReconnectButton", &offline->transform());
    PlaceRect(*reconnect, {0.5f, 0.5f}, {0, -80}, {320, 80});
    AddButton(*reconnect, words.Get("reconnect"), [popupRef] {
        if (popupRef) popupRef->Reconnect();
    });
    offline->SetActive(false);

    // The loader component exists from the top of this method but gets its links only here, once
    // the objects are built. Nothing earlier in the method may ask it to show a panel.
    loader->LoadPanel = panel;
    loader->loadImg = fill;
    loader->AgeConsentPopup = consent;
}

}  // namespace

void BuildLoadingScene(ScenePlan& plan) {
    // The data objects come first, so SessionData and GameData are already there when the loader
    // is created.
    plan.Step(BuildServices);
    plan.Step(BuildLoader);
}

}  // namespace crumple
