/*
 * Opens photo mode over the paused game and puts everything back afterwards. ShowPanel hides the
 * play interface, keeps the camera's mode, distance and field of view, and puts the chase camera
 * into orbit; the sliders then write to the camera, and HidePanel restores what was kept. A
 * capture runs as a coroutine that renders, stamps and saves the picture and hands the path or the
 * error to ShowShareStep. HidePanel relies on the values and the objectsToShow list that ShowPanel
 * filled.
 */
#include "game/services/screenshot_panel.h"

#include <filesystem>

#include "game/modes/marker_canvas.h"
#include "game/modes/missions_container.h"
#include "game/modes/pause_panel.h"
#include "game/modes/waypoint_arrow.h"
#include "game/progression/game_constants.h"
#include "game/services/interstitial_timer.h"
#include "game/services/photo_stamp.h"
#include "game/services/settings_sprites.h"
#include "platform/audio.h"
#include "platform/engine/component_class.h"
#include "platform/log.h"
#include "platform/render/screen_capture.h"
#include "platform/share.h"

namespace crumple {
namespace {

// Adds a listener that calls one of the panel's setters. It holds a Ref and checks it, so a slider
// that outlives the panel calls nothing; a slider that is not set is skipped.
void Listen(Slider* slider, ScreenshotPanel* panel, void (ScreenshotPanel::*set)()) {
    if (!slider) return;
    Ref<ScreenshotPanel> self(panel);
    slider->onValueChanged.push_back([self, set](float) {
        if (self) (self.get()->*set)();
    });
}

void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void ScreenshotPanel::Awake() {
    // Photo mode starts closed. The rest of Awake still runs after this, so the sliders are
    // connected before the first ShowPanel.
    gameObject().SetActive(false);
    if (!followCamera) followCamera = FindObjectOfType<FollowCamera>();
    if (!camera) camera = Camera::main();
    Listen(FovSlider.get(), this, &ScreenshotPanel::SetFovBySlider);
    Listen(TiltSlider.get(), this, &ScreenshotPanel::SetTiltBySlider);
    Listen(DistanceSlider.get(), this, &ScreenshotPanel::SetDistanceBySlider);
}

// The chase camera's own camera, else the main camera.
Camera* ScreenshotPanel::View() const {
    return followCamera && followCamera->camera() ? followCamera->camera() : camera.get();
}

// Records only an object that is itself active, so one hidden before photo mode stays hidden after
// it. An object listed twice is recorded once, since the second call finds it already off.
void ScreenshotPanel::Hide(GameObject* go) {
    if (!go || !go->activeSelf()) return;
    objectsToShow.emplace_back(go);
    go->SetActive(false);
}

void ScreenshotPanel::ShowPanel() {
    objectsToShow.clear();
    for (const Ref<GameObject>& go : objectsToHide) Hide(go.get());
    // The trial's arrow and markers, the coin marker: only those showing now come back.
    if (WaypointArrow::Instance) Hide(&WaypointArrow::Instance->gameObject());
    if (MissionsContainer::Instance) Hide(&MissionsContainer::Instance->gameObject());
    if (MarkerCanvas::Instance) Hide(&MarkerCanvas::Instance->gameObject());
    // The pause panel is not recorded in objectsToShow: HidePanel switches it on by itself, so
    // leaving photo mode leads back to it.
    if (PausePanel::Instance) PausePanel::Instance->Hide();
    if (followCamera) {
        modeBefore_ = followCamera->mode();
        distanceBefore_ = followCamera->distance;
        // The orbit starts where the chase camera looks from, so the view does not jump.
        Vector3 euler = followCamera->transform().rotation().eulerAngles();
        followCamera->orbitYaw = euler.y;
        // Turns an angle of 0..360 into a signed pitch: 350 becomes -10, while 20 stays 20.
        followCamera->orbitPitch = euler.x > 180 ? euler.x - 360 : euler.x;
        followCamera->SetMode(FollowCamera::Mode::Orbit);
        followCamera->shakeEnabled = false;
    }
    gameObject().SetActive(true);
    SetActive(panelToHideOnScreencapture, true);
    SetActive(sharePanel, false);
    Camera* view = View();
    if (view) fovBefore_ = view->fieldOfView;
    // The sliders are set without notifying, so opening the panel does not write to the camera.
    // This one takes the current angle because SetFovBySlider writes its value as it is; the
    // distance slider starts at 0 because its value is an offset.
    if (FovSlider) FovSlider->SetValueWithoutNotify(fovBefore_);
    if (TiltSlider) TiltSlider->SetValueWithoutNotify(0);
    if (DistanceSlider) DistanceSlider->SetValueWithoutNotify(0);
}

void ScreenshotPanel::HidePanel() {
    // A call while the panel is closed must stop here, or it would put back old camera values,
    // bring up the pause panel and ask for an interstitial.
    if (!gameObject().activeSelf()) return;
    // Ends a capture that is still waiting for its next frame, so it does not go on after the
    // panel has closed.
    StopAllCoroutines();
    Camera* view = View();
    if (view) view->fieldOfView = fovBefore_;
    if (followCamera) {
        followCamera->roll = 0;
        followCamera->distance = distanceBefore_;
        followCamera->shakeEnabled = true;
        followCamera->SetMode(modeBefore_);
    }
    for (const Ref<GameObject>& go : objectsToShow) SetActive(go, true);
    objectsToShow.clear();
    if (PausePanel::Instance) PausePanel::Instance->gameObject().SetActive(true);
    gameObject().SetActive(false);
    InterstitialTimer::ShowInterstitialIfReady("[ScreenshotPanel].HidePanel()");
}

void ScreenshotPanel::SetFovBySlider() {
    // A slider that changes while photo mode is closed must leave the play camera alone; the other
    // two setters check the same.
    if (!gameObject().activeInHierarchy() || !FovSlider) return;
    Camera* view = View();
    if (view) view->fieldOfView = FovSlider->value();
}

void ScreenshotPanel::SetTiltBySlider() {
    if (!gameObject().activeInHierarchy() || !TiltSlider) return;
    if (followCamera) followCamera->roll = TiltSlider->value();
}

void ScreenshotPanel::SetDistanceBySlider() {
    if (!gameObject().activeInHierarchy() || !DistanceSlider || !followCamera) return;
    // Adds to the distance kept by ShowPanel and not to the current one, so repeated moves do not
    // pile up. With 6 kept, a slider value of 2 gives 8, and going back to 0 gives 6 again.
    followCamera->distance = distanceBefore_ + DistanceSlider->value();
}

void ScreenshotPanel::OnClickScreenCaptureButton() {
    if (gameObject().activeInHierarchy()) StartCoroutine(Capture());
}

Routine ScreenshotPanel::Capture() {
    Audio::PlayUISound("photo", 0.04f);
    co_await NextFrame{};
    // The controls are off only around the render. No wait lies between hiding and showing them,
    // so they are kept out of the picture without vanishing from the screen for a frame.
    SetActive(panelToHideOnScreencapture, false);
    std::string error;
    std::shared_ptr<Texture> photo = camera ? ScreenCapture::RenderToTexture(*camera, kWidth, kHeight, &error) : nullptr;
    if (!camera) error = "the scene has no main camera";
    SetActive(panelToHideOnScreencapture, true);
    // Stays empty when there is no photo to save, which ShowShareStep takes as failure; error then
    // holds the text to show.
    std::string path;
    if (photo) {
        // A logo that cannot be found does not fail the capture: the photo is saved without it.
        if (std::shared_ptr<Texture> logo = SettingsSprites::Get(logoImage)) PhotoStamp::StampLogo(*photo, *logo);
        path = Share::SavePicture(*photo, Share::PicturesFolder(), &error);
    }
    ShowShareStep(path, error);
}

// An empty path means failure and decides what shows: the failure title with the error text, and
// neither the folder button nor the clipboard note. lastPhoto_ is replaced in that case too, so
// OpenPhotoFolder does nothing after a failed photo instead of opening the folder of an earlier
// one.
void ScreenshotPanel::ShowShareStep(const std::string& path, const std::string& error) {
    lastPhoto_ = path;
    if (path.empty()) {
        Log::Warning("photo mode: " + error);
    } else {
        Log::Info("photo mode: saved " + path);
        Share::CopyToClipboard(path);
    }
    SetActive(sharePanel, true);
    SetActive(openFolderButton, !path.empty());
    if (shareTitle) shareTitle->SetWord(path.empty() ? "photo_failed" : "photo_saved");
    if (sharePath) sharePath->text = path.empty() ? error : path;
    if (shareNote) {
        shareNote->SetWord("photo_copied");
        shareNote->gameObject().SetActive(!path.empty());
    }
    if (storeLink) storeLink->SetWord("photo_store_link", {std::string(GameConstants::StorePageURL)});
}

void ScreenshotPanel::OpenPhotoFolder() {
    // Opens the folder that holds the photo, not the photo: "shots/a.png" gives "shots".
    if (!lastPhoto_.empty()) Share::OpenFolder(std::filesystem::path(lastPhoto_).parent_path().string());
}

void ScreenshotPanel::CloseSharePanel() { SetActive(sharePanel, false); }

void ScreenshotPanel::Describe(ComponentClass<ScreenshotPanel>& c) {
    c.Field("FovSlider", &ScreenshotPanel::FovSlider)
        .Field("TiltSlider", &ScreenshotPanel::TiltSlider)
        .Field("DistanceSlider", &ScreenshotPanel::DistanceSlider)
        .Field("objectsToHide", &ScreenshotPanel::objectsToHide)
        .Field("ScreenButton", &ScreenshotPanel::ScreenButton)
        .Field("panelToHideOnScreencapture", &ScreenshotPanel::panelToHideOnScreencapture)
        .Setter("logoImage", "picture name", [](ScreenshotPanel& p, const FieldValue& v) {
            std::string name = v.String();
            // An unknown picture name is rejected when the field is set, not first noticed as a
            // photo without a logo.
            if (!SettingsSprites::Get(name)) throw FieldError("\"" + name + "\" is not a picture the game draws");
            p.logoImage = name;
        })
        .Field("camera", &ScreenshotPanel::camera)
        .Field("followCamera", &ScreenshotPanel::followCamera)
        .Field("sharePanel", &ScreenshotPanel::sharePanel)
        .Field("shareTitle", &ScreenshotPanel::shareTitle)
        .Field("sharePath", &ScreenshotPanel::sharePath)
        .Field("shareNote", &ScreenshotPanel::shareNote)
        .Field("storeLink", &ScreenshotPanel::storeLink)
        .Field("openFolderButton", &ScreenshotPanel::openFolderButton)
        .Operation("ShowPanel", &ScreenshotPanel::ShowPanel)
        .Operation("HidePanel", &ScreenshotPanel::HidePanel)
        .Operation("BackButtonClicked", &ScreenshotPanel::BackButtonClicked)
        .Operation("OnClickScreenCaptureButton", &ScreenshotPanel::OnClickScreenCaptureButton)
        .Operation("SetFovBySlider", &ScreenshotPanel::SetFovBySlider)
        .Operation("SetTiltBySlider", &ScreenshotPanel::SetTiltBySlider)
        .Operation("SetDistanceBySlider", &ScreenshotPanel::SetDistanceBySlider)
        .Operation("OpenPhotoFolder", &ScreenshotPanel::OpenPhotoFolder)
        .Operation("CloseSharePanel", &ScreenshotPanel::CloseSharePanel);
}

}  // namespace crumple
