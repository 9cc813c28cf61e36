#pragma once
// Keeps a tutorial highlight over the widget it points at, wherever the layout put that
// widget. The highlight's parent fills the canvas.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class TutorialSpot : public Component {
public:
    static void Describe(ComponentClass<TutorialSpot>& c);

    Ref<RectTransform> target;
    float padding = 8;  // how far the highlight reaches past the target on each side
    Ref<Animator> pulse;  // plays its "pulse" state while the highlight shows

    void OnEnable() override;
    void LateUpdate() override { Follow(); }
    void Follow();
};

}  // namespace crumple
