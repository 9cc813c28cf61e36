/*
 * Copies the target's canvas rectangle, widened by the padding, on enabling and in LateUpdate.
 */
#include "game/garage/tutorial_spot.h"

#include "platform/engine/component_class.h"

namespace crumple {

void TutorialSpot::OnEnable() {
    // Placed at once, so the highlight need not wait for LateUpdate.
    Follow();
    if (pulse) pulse->Play("pulse");
}

void TutorialSpot::Follow() {
    RectTransform* own = GetComponent<RectTransform>();
    if (!own || !target) return;
    Rect r = target->canvasRect();
    // With padding 8, x 100 and width 200 become 92 and 216.
    own->Place({0, 0}, {r.x - padding, r.y - padding}, {r.width + 2 * padding, r.height + 2 * padding});
}

void TutorialSpot::Describe(ComponentClass<TutorialSpot>& c) {
    c.Field("target", &TutorialSpot::target).Field("padding", &TutorialSpot::padding).Field("pulse", &TutorialSpot::pulse);
}

}  // namespace crumple
