/*
 * Passes the static show, hide and query calls on to the Popup object of the one Instance.
 * SetShown checks both pointers first, so without an Instance or a Popup a call does nothing, and
 * IsShown then answers false.
 */
#include "game/services/video_is_loading_popup.h"

#include "platform/engine/component_class.h"

namespace crumple {
namespace {

void SetShown(bool shown) {
    if (VideoIsLoadingPopup::Instance && VideoIsLoadingPopup::Instance->Popup) {
        VideoIsLoadingPopup::Instance->Popup->SetActive(shown);
    }
}

}  // namespace

void VideoIsLoadingPopup::Awake() {
    if (Popup) Popup->SetActive(false);
}

void VideoIsLoadingPopup::ShowVideoLoadingPopup() { SetShown(true); }
void VideoIsLoadingPopup::HideVideoLoadingPopup() { SetShown(false); }

bool VideoIsLoadingPopup::IsShown() {
    return Instance && Instance->Popup && Instance->Popup->activeSelf();
}

void VideoIsLoadingPopup::Describe(ComponentClass<VideoIsLoadingPopup>& c) {
    c.Field("Popup", &VideoIsLoadingPopup::Popup);
}

}  // namespace crumple
