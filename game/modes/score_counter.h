#pragma once
// The stunt counter on the player's car. Drifting and airtime earn 10 points a second and
// crash hits their own points; together they make a combo whose multiplier rises when the car
// changes action after a pause or hits again after a moment. Three seconds of plain driving
// close the combo and pay its total as money and experience. Nothing here saves the profile.
// A crash's points reach the stored crash records once the crash is over (its debounce ran
// out, the combo closed, or the car left the play), in one write instead of one a hit.
#include <cstdint>
#include <functional>

#include "game/modes/score_canvas.h"
#include "platform/engine.h"
#include "platform/vehicle.h"

namespace crumple {

class ScoreCounter : public Component {
public:
    static constexpr float delay2continue_refreshTime = 3.0f;
    static constexpr float crash_delay_refreshTime = 0.75f;
    // A later hit raises the multiplier only this long after the one before.
    static constexpr float crash_multiplier_gap = 0.25f;
    static constexpr float points_per_second = 10;
    // Actions and combos of this many points or fewer are not reported or paid.
    static constexpr float least_points = 10;

    Ref<VehicleController> m_vehicle;
    float currActionScore = 0;
    float score = 0;
    bool crash_delay = false;
    float crash_delay_long = 0;
    float delay2continue = 0;
    bool reseted = true;
    std::int32_t multiplicator = 0;
    float multiplicator_step = 0.2f;
    scoretype lastScoretype = scoretype::drift;
    // The car's wrecked flag, read from its CarHealth when it has one; else never wrecked.
    std::function<bool()> _carHealth;
    float SPscore = 0;
    float MoneyScore = 0;

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // One physics step given the car's two flags; FixedUpdate feeds it from the controller.
    void Step(float dt, bool drifting, bool airborne);
    // One crash hit worth `damage` points (half the car's speed in km/h as the hit began).
    void CrashScore(float damage);
    // Closes the combo, paying it when its total is worth it.
    void ResetScore();

private:
    bool IsWrecked() const { return _carHealth && _carHealth(); }
    bool onWheels_ = false;  // the car has touched the road since it was placed
    bool resetCooling_ = false;  // the vehicle's reset cooldown ran at the last step
    int damageListener_ = 0;
    int unstoredCrashPoints_ = 0;  // hits of the crash under way, not in the records yet
    int unstoredBestCrash_ = 0;
    void StoreCrashRecords();
    void ChangeAction(scoretype next);
    void RaiseMultiplier();
};

}  // namespace crumple
