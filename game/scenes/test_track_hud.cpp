/*
 * Keeps the test track's texts in step with the player's car. Start hooks the car's impacts, each
 * impact runs NoteImpact, and the physics step rewrites the speed. The scene builder has to set
 * the car before Start runs, or no impact is noted.
 */
#include "game/scenes/test_track_hud.h"

#include <cmath>
#include <string>


namespace crumple {

void TestTrackHud::Start() {
    if (!car) return;
    // The listener tests a Ref instead of holding a bare this, as the car calls it from outside
    // the hud.
    Ref<TestTrackHud> self(this);
    listener_ = car->AddImpactListener([self] {
        if (self) self->NoteImpact();
    });
}

void TestTrackHud::NoteImpact() {
    int speed = car ? car->speedOnEnterCollision() : 0;
    GameObject* other = car ? car->lastCollision().gameObject() : nullptr;
    // The limit itself counts as hard: 14 km/h is ignored, 15 is shown.
    if (!hitText || !other || speed < kHardHitKmh) return;
    hitText->text = "Hit " + other->name + " at " + std::to_string(speed) + " km/h";
    hitText->gameObject().SetActive(true);
    // Matches names that begin with "Wall", so the side walls count too. The banner being active
    // marks the first crash as announced; later ones change only hitText.
    if (other->name.rfind("Wall", 0) == 0 && wallBanner && !wallBanner->gameObject().activeSelf()) {
        wallBanner->text = "Crashed into the wall at " + std::to_string(speed) + " km/h";
        wallBanner->gameObject().SetActive(true);
    }
}

void TestTrackHud::OnDestroy() {
    // listener_ is still 0 when Start found no car, and then there is nothing to remove.
    if (car && listener_) car->RemoveImpactListener(listener_);
}

// At the physics step, where the car panel's speedometer reads the speed, so the two agree.
void TestTrackHud::FixedUpdate() {
    // Rounds to the nearest whole number: 53.6 reads "54 km/h".
    if (car && speedText) speedText->text = std::to_string(std::lround(car->speed())) + " km/h";
}


}  // namespace crumple
