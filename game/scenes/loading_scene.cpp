#include "game/scenes/loading_scene.h"

#include "game/garage/no_internet_popup.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/scenes/ui_builders.h"
#include "game/services/scene_loader.h"
#include "platform/services.h"

namespace crumple {
namespace {

void BuildServices() {
    GameObject::Create("SessionData")->AddComponent<SessionData>();
    GameObject::Create("GameData")->AddComponent<GameData>();
}

void BuildLoader() {
    Localization& words = Services::localization();
    GameObject* root = GameObject::Create("SceneLoader");
    SceneLoader* loader = root->AddComponent<SceneLoader>();
    // The loader's own canvas is not tagged "canvas": a scene change hides the tagged ones,
    // and the loading panel has to stay on screen through it.
    GameObject* canvas = GameObject::Create("LoaderCanvas", &root->transform());

    GameObject* panel = GameObject::Create("LoadPanel", &canvas->transform());
    AddImage(*panel, Color(0.12f, 0.14f, 0.18f));
    AddLabel(*GameObject::Create("LoadingText", &panel->transform()), words.Get("loading"));
    GameObject* bar = GameObject::Create("LoadBar", &panel->transform());
    Image* fill = AddImage(*bar, Color(1.0f, 0.62f, 0.1f));
    fill->fillAmount = 0;
    panel->SetActive(false);

    GameObject* consent = GameObject::Create("AgeConsentPopup", &canvas->transform());
    AddImage(*consent, Color(0, 0, 0, 0.8f));
    AddLabel(*GameObject::Create("Title", &consent->transform()), words.Get("consent_title"));
    AddLabel(*GameObject::Create("Text", &consent->transform()), words.Get("consent_text"));
    Ref<SceneLoader> loaderRef(loader);
    AddButton(*GameObject::Create("AcceptButton", &consent->transform()), words.Get("consent_accept"), [loaderRef] {
        if (loaderRef) loaderRef->SetAgeConsentAndContinue();
    });
    consent->SetActive(false);

    GameObject* offline = GameObject::Create("NoInternetPopup", &canvas->transform());
    AddImage(*offline, Color(0, 0, 0, 0.8f));
    AddLabel(*GameObject::Create("Text", &offline->transform()), words.Get("no_internet"));
    NoInternetPopup* popup = offline->AddComponent<NoInternetPopup>();
    Ref<NoInternetPopup> popupRef(popup);
    AddButton(*GameObject::Create("ReconnectButton", &offline->transform()), words.Get("reconnect"), [popupRef] {
        if (popupRef) popupRef->Reconnect();
    });
    offline->SetActive(false);

    loader->LoadPanel = panel;
    loader->loadImg = fill;
    loader->AgeConsentPopup = consent;
}

}  // namespace

void BuildLoadingScene(ScenePlan& plan) {
    plan.Step(BuildServices);
    plan.Step(BuildLoader);
}

}  // namespace crumple
