#pragma once
// Photo mode, opened from the pause panel: the play screen's interface goes, the chase camera
// turns round the car by dragging, and sliders set the field of view, the roll and the
// distance. The capture button renders the main camera into a 1280x720 picture, stamps the
// game's logo into its lower-left corner and saves it under the user's pictures folder; the
// share step then shows where it went (the path is on the clipboard), a button that opens the
// folder, and the game's store link to pass on.
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class ScreenshotPanel : public Component {
public:
    static void Describe(ComponentClass<ScreenshotPanel>& c);
    static inline ScreenshotPanel* Instance = nullptr;
    static constexpr int kWidth = 1280, kHeight = 720;

    Ref<Slider> FovSlider, TiltSlider, DistanceSlider;
    // Interface hidden in photo mode; those of them that were showing come back after it.
    std::vector<Ref<GameObject>> objectsToHide;
    std::vector<Ref<GameObject>> objectsToShow;
    Ref<Button> ScreenButton;
    Ref<GameObject> panelToHideOnScreencapture;
    std::string logoImage = "logo";  // a SettingsSprites picture
    Ref<Camera> camera;              // the main camera, found when not set
    Ref<FollowCamera> followCamera;  // the chase camera, found when not set
    // The share step.
    Ref<GameObject> sharePanel;
    Ref<Text> shareTitle, sharePath, shareNote, storeLink;
    Ref<GameObject> openFolderButton;

    void Awake() override;

    void ShowPanel();
    void HidePanel();
    void BackButtonClicked() { HidePanel(); }
    void OnClickScreenCaptureButton();
    void SetFovBySlider();
    void SetTiltBySlider();
    void SetDistanceBySlider();
    void OpenPhotoFolder();
    void CloseSharePanel();

    // The last photo saved; empty before the first or after a failure.
    const std::string& lastPhoto() const { return lastPhoto_; }

private:
    Routine Capture();
    Camera* View() const;
    void Hide(GameObject* go);
    void ShowShareStep(const std::string& path, const std::string& error);

    float fovBefore_ = 60;
    float distanceBefore_ = 6;
    FollowCamera::Mode modeBefore_ = FollowCamera::Mode::ThirdPerson;
    std::string lastPhoto_;
};

}  // namespace crumple
