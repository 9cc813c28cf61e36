#pragma once
// The first component that runs: it applies the device settings, settles consent, starts the
// long-lived services in a fixed order, and from then on is the only way the game changes
// scene (LoadLevelByName), behind a loading panel with a progress bar.
#include <optional>
#include <string>
#include <vector>

#include "game/services/loading_scene_state.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace crumple {

// A scene the loader would not show because its files did not build cleanly.
struct RefusedScene {
    std::string scene;
    std::vector<std::string> problems;  // each naming file, object, component and field
};

class SceneLoader : public Component {
public:
    static void Describe(ComponentClass<SceneLoader>& c);
    static inline SceneLoader* Instance = nullptr;

    // Scene-configured.
    Ref<Image> loadImg;
    Ref<GameObject> LoadPanel;
    Ref<GameObject> AgeConsentPopup;

    std::string SceneName;
    bool Busy = false;
    RoutineHandle fakeProgressCoroutine;
    LoadingSceneState loadingSceneState = LoadingSceneState::LOADING_STARTUP;

    // How long a scene switch waits for the cloud start-up and the remote settings before it
    // goes on without them (a setting: key "LoadingServiceTimeLimit", seconds).
    float serviceWaitLimit = 10;

    void Start() override;

    // A missing name reloads the active scene. The animation flag has no effect.
    void LoadLevelByName(std::optional<std::string> sceneName, bool withLoadShowAnim = false);
    std::string GetCurrSceneName() const;
    void ShowLoadingScreen(bool withAnim);
    void HideLoadingScreen();
    void SetAgeConsentAndContinue();
    void SetLoadingSceneState(LoadingSceneState newState);
    void StartFakeProgress();
    void StopFakeProgress();

    // The scene that is actually loaded for a requested name.
    static std::string ResolveAlias(const std::string& requested);

    // The last scene refused for faults in its files, kept for the garage's notice until it is
    // closed (in memory only: nothing of it is stored).
    static const std::optional<RefusedScene>& LastRefused() { return Refused(); }
    static void ForgetRefused() { Refused().reset(); }

private:
    void Init();
    void EnterComplete();
    Routine ChooseFirstScene();
    Routine WaitForServices();
    Routine AsyncLoadByName();
    Routine IncrementProgress();
    RectTransform* PanelRect();
    bool ServicesReady() const;
    // After the wait limit, later switches stop waiting for services that never answered.
    void GiveUpWaitingAfterLimit(double waitStart);
    void LogMissingServices() const;
    // A scene whose files did not build cleanly is thrown away unshown, and the player goes
    // back to the garage, where the notice tells what was wrong.
    void RefuseBrokenScene(const std::vector<std::string>& problems);
    static std::optional<RefusedScene>& Refused() {
        static std::optional<RefusedScene> refused;
        return refused;
    }

    // The scene left behind the opaque panel is not drawn while the next one loads: the
    // frames of a load are the panel's alone.
    void StopDrawingBehindPanel();
    void DrawBehindPanelAgain();

    bool servicesTimedOut_ = false;
    Tween slide_;  // the panel's slide in or out
    std::vector<Ref<Camera>> hiddenCameras_;
};

}  // namespace crumple
