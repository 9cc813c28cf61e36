#pragma once
// Covers the screen while a rewarded video is up, so nothing behind it takes a tap. Kept
// active in its scene file so that it awakes as the Instance; it hides its Popup there.
#include "platform/engine.h"

namespace crumple {

class VideoIsLoadingPopup : public Component {
public:
    static void Describe(ComponentClass<VideoIsLoadingPopup>& c);
    static inline VideoIsLoadingPopup* Instance = nullptr;

    Ref<GameObject> Popup;

    void Awake() override;
    static void ShowVideoLoadingPopup();
    static void HideVideoLoadingPopup();
    static bool IsShown();
};

}  // namespace crumple
