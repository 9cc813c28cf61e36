/*
 * Keeps the speed text current and reports hard hits through a listener on the car. Start
 * registers the listener and OnDestroy removes it. NoteImpact reads the speed and the object hit
 * from the car, since the callback carries neither.
 */
#include "game/modes/test_track_hud.h"

#include <cmath>
#include <string>

#include "game/services/scene_loader.h"
#include "platform/engine/component_class.h"
#include "platform/format.h"
#include "platform/services.h"

namespace crumple {

// The readout is there from the first frame, before the first physics step.
void TestTrackHud::Awake() { ShowSpeed(); }

void TestTrackHud::Start() {
    if (!car) return;
    // The callback holds a Ref instead of a bare this, so it can check that the readout still
    // exists.
    Ref<TestTrackHud> self(this);
    listener_ = car->AddImpactListener([self] {
        if (self) self->NoteImpact();
    });
}

void TestTrackHud::NoteImpact() {
    int speed = car ? car->speedOnEnterCollision() : 0;
    GameObject* other = car ? car->lastCollision().gameObject() : nullptr;
    // A hit at exactly kHardHitKmh counts; a slower one leaves the last note standing.
    if (!hitText || !other || speed < kHardHitKmh) return;
    Localization& words = Services::localization();
    hitText->text = Format(words.Get("testtrack_hit"), other->name, speed);
    hitText->gameObject().SetActive(true);
    // Tests the start of the name only: "Wall3" matches, "BrickWall" does not. A banner already
    // showing keeps the speed of its first hit.
    if (other->name.rfind("Wall", 0) == 0 && wallBanner && !wallBanner->gameObject().activeSelf()) {
        wallBanner->text = Format(words.Get("testtrack_wall"), speed);
        wallBanner->gameObject().SetActive(true);
    }
}

void TestTrackHud::OnDestroy() {
    if (car && listener_) car->RemoveImpactListener(listener_);
}

// At the physics step, where the car panel's speedometer reads the speed, so the two agree.
void TestTrackHud::FixedUpdate() { ShowSpeed(); }

void TestTrackHud::ShowSpeed() {
    if (!speedText) return;
    float kmh = car ? car->speed() : 0;
    // Rounds to the nearest whole number: 53.6 reads 54.
    speedText->text = Format("{0} " + Services::localization().Get("hud_kmh"), std::lround(kmh));
}

void TestTrackHud::BackToGarage() {
    if (SceneLoader::Instance) SceneLoader::Instance->LoadLevelByName("Garage");
}

void TestTrackHud::Describe(ComponentClass<TestTrackHud>& c) {
    c.Field("speedText", &TestTrackHud::speedText)
        .Field("hitText", &TestTrackHud::hitText)
        .Field("wallBanner", &TestTrackHud::wallBanner)
        .Field("car", &TestTrackHud::car)
        .Operation("BackToGarage", &TestTrackHud::BackToGarage);
}

}  // namespace crumple
