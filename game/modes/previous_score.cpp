/*
 * Fills and shows a score popup by activating its own object, resetting the texts' opacity and
 * playing the animation; waking and hiding both deactivate that object. A reference left empty is
 * skipped.
 */
#include "game/modes/previous_score.h"

#include "game/modes/whole_numbers.h"
#include "platform/engine/component_class.h"

namespace crumple {

void PreviousScore::Awake() {
    // An animator assigned beforehand wins; otherwise the one on this object is used.
    if (!_animator) _animator = GetComponent<Animator>();
    Hide();
}

void PreviousScore::ShowPrevScore(float score, scoretype type) {
    gameObject().SetActive(true);
    // "Fade" fades the texts out; they start each showing fully opaque.
    for (Text* text : {Title.get(), Score.get()}) {
        if (text) text->color.a = 1;
    }
    if (_animator) _animator->Play("Fade");
    if (Title) Title->text = PopupTitle(type);
    if (Score) Score->text = RoundedText(score);
}

void PreviousScore::Hide() { gameObject().SetActive(false); }

void PreviousScore::Describe(ComponentClass<PreviousScore>& c) {
    c.Field("Title", &PreviousScore::Title).Field("Score", &PreviousScore::Score).Field("_animator", &PreviousScore::_animator);
}

}  // namespace crumple
