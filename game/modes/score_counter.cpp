#include "game/modes/score_counter.h"

#include <algorithm>

#include "game/modes/play_events.h"
#include "game/modes/top_bar.h"
#include "game/modes/whole_numbers.h"
#include "game/progression/game_data.h"
#include "game/vehicle/car_health.h"
#include "game/vehicle/damage_events.h"

namespace crumple {

void ScoreCounter::Start() {
    if (!m_vehicle) m_vehicle = GetComponent<VehicleController>();
    if (CarHealth* health = GetComponent<CarHealth>()) {
        Ref<CarHealth> h(health);
        _carHealth = [h] { return h && h->IsCarWrecked(); };
    }
    // The car's damage scores its own hits here.
    Ref<ScoreCounter> self(this);
    damageListener_ = DamageEvents::CrashScore.Add([self](GameObject& car, float points) {
        if (self && &car == &self->gameObject()) self->CrashScore(points);
    });
    reseted = true;
    SPscore = 0;
    MoneyScore = 0;
    // The pre-tutorial plays without combos; crash hits still reach the crash records.
    if (!GameData::IsPreTutorialCompleted()) setEnabled(false);
}

// Also as the scene ends or the game quits: the crash's points are stored before the car goes.
void ScoreCounter::OnDisable() { StoreCrashRecords(); }

void ScoreCounter::StoreCrashRecords() {
    if (unstoredCrashPoints_ == 0 && unstoredBestCrash_ == 0) return;
    if (unstoredCrashPoints_ != 0) GameData::setTotalCrashScore(GameData::TotalCrashScore() + unstoredCrashPoints_);
    if (unstoredBestCrash_ > GameData::BestCrash()) GameData::setBestCrash(unstoredBestCrash_);
    unstoredCrashPoints_ = 0;
    unstoredBestCrash_ = 0;
}

void ScoreCounter::OnDestroy() { DamageEvents::CrashScore.Remove(damageListener_); }

void ScoreCounter::FixedUpdate() {
    if (!m_vehicle) return;
    // In the air: no wheel down and the body touching nothing (a car lying on its roof has
    // no wheel down either, and earns nothing for it). The drop after the car was placed,
    // at the start or by a reset, is no airtime: it flies only once it has stood on its wheels.
    bool placed = m_vehicle->resetOnCooldown() && !resetCooling_;
    resetCooling_ = m_vehicle->resetOnCooldown();
    if (placed) {
        onWheels_ = false;
    } else if (!m_vehicle->isAirborne()) {
        onWheels_ = true;
    }
    bool airborne = m_vehicle->isAirborne() && !m_vehicle->bodyInContact();
    Step(Time::fixedDeltaTime(), m_vehicle->isDrifting(), airborne && onWheels_);
}

void ScoreCounter::Step(float dt, bool drifting, bool airborne) {
    if (IsWrecked()) {
        StoreCrashRecords();
        return;
    }
    if (crash_delay) {
        if (crash_delay_long >= crash_delay_refreshTime) {
            crash_delay = false;
            StoreCrashRecords();
        } else {
            crash_delay_long += dt;
        }
    }
    if (!drifting && !airborne) {
        if (delay2continue >= delay2continue_refreshTime) {
            ResetScore();
            return;
        }
        delay2continue += dt;
        ScoreCanvas::UpdateComboTimer((delay2continue_refreshTime - delay2continue) / delay2continue_refreshTime);
        return;
    }
    reseted = false;
    if (crash_delay) return;  // the hit's debounce: the idle time stands still too
    // Drifting wins when the car drifts in the air.
    scoretype now = drifting ? scoretype::drift : scoretype::airtime;
    if (now != lastScoretype) ChangeAction(now);
    delay2continue = 0;
    score += points_per_second * dt;
    currActionScore += points_per_second * dt;
    if (currActionScore > least_points) {
        if (multiplicator == 0) multiplicator = 1;
        ScoreCanvas::ShowScore(score, lastScoretype, multiplicator, 1);
    }
}

void ScoreCounter::ChangeAction(scoretype next) {
    if (currActionScore > least_points) ScoreCanvas::ShowLastActionScore(currActionScore, lastScoretype);
    lastScoretype = next;
    currActionScore = 0;
    // Straight from one action into the other is one move; after a pause it is a new one.
    if (delay2continue >= multiplicator_step) RaiseMultiplier();
}

void ScoreCounter::RaiseMultiplier() {
    ++multiplicator;
    PlayEvents::SendGetCombo.Invoke(multiplicator);
}

void ScoreCounter::CrashScore(float damage) {
    if (IsWrecked()) return;
    reseted = false;
    delay2continue = 0;
    int points = TruncateToInt(damage);
    unstoredCrashPoints_ += points;
    unstoredBestCrash_ = std::max(unstoredBestCrash_, points);
    // Switched off (the pre-tutorial), no step ends the crash: the hit is stored at once.
    if (!isActiveAndEnabled()) StoreCrashRecords();
    currActionScore = damage;
    score += damage;
    if (multiplicator != 0) {
        if (crash_delay_long >= crash_multiplier_gap) RaiseMultiplier();
        ScoreCanvas::ShowScore(score, lastScoretype, multiplicator, 1);
        ScoreCanvas::ShowLastActionScore(damage, scoretype::crash);
    } else {
        multiplicator = 1;
        ScoreCanvas::ShowScore(score, scoretype::crash, 1, 1);
    }
    crash_delay = true;
    crash_delay_long = 0;
}

void ScoreCounter::ResetScore() {
    StoreCrashRecords();
    if (reseted || IsWrecked()) return;
    if (score > least_points) {
        SPscore += score;
        MoneyScore += score;
        GameData::setMoney(GameData::Money() + score);
        GameData::setTotalExp(GameData::TotalExp() + score);
        ScoreCanvas::ShowMoneyReward(score);
        PlayEvents::SendScore.Invoke(TruncateToInt(currActionScore), lastScoretype);
        if (lastScoretype == scoretype::drift && currActionScore > static_cast<float>(GameData::BestDrift())) {
            GameData::setBestDrift(TruncateToInt(currActionScore));
        }
        if (lastScoretype == scoretype::airtime && currActionScore > static_cast<float>(GameData::BestJump())) {
            GameData::setBestJump(TruncateToInt(currActionScore));
        }
        TopBar::UpdateTopBar();
    }
    ScoreCanvas::HideScore();
    reseted = true;
    if (multiplicator > GameData::BestCombo()) GameData::setBestCombo(multiplicator);
    multiplicator = 0;
    currActionScore = 0;
    score = 0;
    crash_delay = false;
}

}  // namespace crumple
