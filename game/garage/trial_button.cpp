/*
 * Draws a trial button's number, stars and lock, taking the figures that differ between button
 * kinds from the virtual StarsCount, ShownNumber and RequiredStars.
 */
#include "game/garage/trial_button.h"

#include <string>

namespace crumple {

void TrialButton::OnEnable() { ResetStars(); }

void TrialButton::ResetStars() { ShowStars(StarsCount()); }

void TrialButton::ShowStars(int stars) {
    if (TrialIdText) TrialIdText->text = std::to_string(ShownNumber());
    Image* images[] = {Star1.get(), Star2.get(), Star3.get()};
    // Stars light from the left: a count of 2 lights Star1 and Star2, and 3 or more lights them
    // all.
    for (int i = 0; i < 3; ++i) {
        if (images[i]) images[i]->color = i < stars ? StarOn : StarOff;
    }
    if (NumBackImage) NumBackImage->color = stars >= 3 ? NumBackGreen : NumBackBlack;
}

void TrialButton::SetTrialAvailability(int overallStarsCount) { SetAvailability(StarsCount(), overallStarsCount); }

void TrialButton::SetAvailability(int starsCount, int overallStarsCount) {
    int required = RequiredStars();
    // With 15 required and 12 in the series, a trial without stars is locked, while one star of
    // its own keeps it open.
    bool locked = starsCount <= 0 && overallStarsCount < required;
    for (const Ref<Image>& star : {Star1, Star2, Star3}) {
        if (star) star->gameObject().SetActive(!locked);
    }
    if (auto* button = GetComponent<Button>()) button->interactable = !locked;
    if (LockItem) LockItem->SetActive(locked);
    if (locked && LockStarsValue) LockStarsValue->text = std::to_string(required);
}

}  // namespace crumple
