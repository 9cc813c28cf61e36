#pragma once
// The popup of one finished action ("DRIFT! 34"): it shows, plays its "Fade" state (which is
// expected to fade the texts) and stays until shown again or hidden.
#include "game/modes/score_type.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class PreviousScore : public Component {
public:
    static void Describe(ComponentClass<PreviousScore>& c);
    Ref<Text> Title;
    Ref<Text> Score;
    Ref<Animator> _animator;

    void Awake() override;
    void ShowPrevScore(float score, scoretype type);
    void Hide();
};

}  // namespace crumple
