/*
 * Turns hits, healing and repairs into changes of one car's hit points and keeps its effects, body
 * and bars in step with them. Damage flows from DamageCar through setCarHp to the smoke or fire,
 * the scratches and, at zero, WreckCar; UpdateUI comes last and passes the result on. WreckCar
 * splits by the Player flag into a game over or a bot's death, then does what both share. Start
 * must run before the first hit, since it finds the parts manager, reads the tag and fills the hit
 * points. The wreck routines slow the global clock and put it back after a wait in real time.
 */
#include "game/vehicle/car_health.h"

#include <algorithm>

#include "game/modes/derby_bots_container.h"
#include "game/modes/derby_manager.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "game/vehicle/body_damage.h"
#include "game/vehicle/bot_hp_slider.h"
#include "game/vehicle/car_explosion.h"
#include "game/vehicle/car_health_ui.h"
#include "game/vehicle/car_stats.h"
#include "game/vehicle/damage_events.h"
#include "game/vehicle/disassemble_manager.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/render.h"
#include "platform/vehicle.h"

namespace crumple {
namespace {
// Decides whether smoke and fire are shown; hiding them does not depend on it.
bool GoodGraphics() { return GameData::GraphicQuality() > 0; }
SessionData* Session() { return SessionData::Instance; }
}  // namespace

void CarHealth::Start() {
    _immuneDamage = false;
    _isWrecked = false;
    time = 0;
    timer = kImmunity;
    SetEffect(DeadSmoke, false);
    SetEffect(DeadFire, false);
    _disassembleManager = GetComponent<DisassembleManager>();
    if (auto* stats = GetComponent<CarStats>()) {
        isPoliceCar = stats->isPoliceCar;
        // CarStats sets the hit points as it applies the stats; until then, its durability.
        if (originalCarHP <= 0) originalCarHP = stats->DurabilityValue;
    }
    // The car starts full, so hit points written before this moment are replaced by originalCarHP.
    _carHp = originalCarHP;
    Player = gameObject().CompareTag("Player");
    UpdateUI();
}

void CarHealth::Update() {
    if (!_immuneDamage) return;
    // Unscaled time keeps the immunity at half a real second even while a wreck has slowed the
    // game clock.
    time += Time::unscaledDeltaTime();
    if (time >= timer) _immuneDamage = false;
}

// Only the lower end is limited here; HealCar applies the upper limit itself. The floor at exactly
// zero is what DamageCar's wreck test relies on.
void CarHealth::setCarHp(float value) {
    _carHp = std::max(value, 0.0f);
}

// Without a positive maximum the answer is 0, which avoids the division and counts as the weakest
// state.
float CarHealth::GetHPPercent() const { return originalCarHP > 0 ? _carHp / originalCarHP * 100 : 0; }

void CarHealth::DamageCar(float damage) {
    if (_immuneDamage) return;
    time = 0;
    _immuneDamage = true;
    // One hit takes at most a third of the full hit points. Doubling for the derby trial comes
    // after this cap: with 300 points a hit of 250 counts as 100 for the player but as 200 for
    // another car in the trial.
    float a = std::clamp(damage, 0.0f, originalCarHP / 3);
    SessionData* s = Session();
    if (!Player && s && s->IsStartDerbyTrial) a *= 2;
    setCarHp(_carHp - a);
    bool offlineDerby = s && !s->MultiplayerMode && s->IsDerbyMode && Player;
    bool onlineDerby = s && s->IsDerbyMultiplayerMode && Player;
    // The event carries the capped hit with its fraction cut off, so 33.7 is sent as 33, even when
    // the car had fewer points left than that.
    if (offlineDerby || onlineDerby) DamageEvents::SendReceiveDerbyDamage.Invoke(static_cast<int>(a));
    if (GetHPPercent() <= kSmokePercent) ShowWeakEffects();
    ApplyScratches();
    // The exact comparison works because setCarHp never leaves a negative value. With EnableWreck
    // off the car stays at zero without being wrecked.
    if (_carHp == 0 && EnableWreck) WreckCar();
    UpdateUI();
}

// Callers check the smoke threshold first; this only chooses between the two effects. At 30 % it
// picks the smoke, at 20 % it hides the smoke and picks the fire.
void CarHealth::ShowWeakEffects() {
    const Ref<GameObject>* chosen = &DeadSmoke;
    if (GetHPPercent() <= kFirePercent) {
        if (EffectShown(DeadSmoke)) SetEffect(DeadSmoke, false);
        chosen = &DeadFire;
    }
    // An effect already showing is left alone, because SetEffect would play its particles again on
    // every hit.
    if (GoodGraphics() && !EffectShown(*chosen)) SetEffect(*chosen, true);
}

void CarHealth::ApplyScratches() {
    if (!_disassembleManager) return;
    float p = GetHPPercent();
    // Tested from the worst stage up, so exactly 40 % gives step 3 and 55 % gives step 2. Above 80
    // % nothing is called, so this method cannot take scratches away; that is left to the repair.
    if (p <= 40) {
        _disassembleManager->SetScratchesStep3();
    } else if (p <= 60) {
        _disassembleManager->SetScratchesStep2();
    } else if (p <= 80) {
        _disassembleManager->SetScratchesStep1();
    }
}

bool CarHealth::EffectShown(const Ref<GameObject>& effect) const { return effect && effect->activeSelf(); }

void CarHealth::SetEffect(const Ref<GameObject>& effect, bool show) {
    if (!effect) return;
    effect->SetActive(show);
    if (!show) return;
    // The object is activated first, then each particle effect found under it is started.
    for (ParticleEffect* fx : effect->GetComponentsInChildren<ParticleEffect>()) fx->Play();
}

// Partial healing, limited to the full hit points. It does not clear _isWrecked; RepairCar does.
void CarHealth::HealCar(float healing) {
    _carHp = std::clamp(_carHp + healing, 0.0f, originalCarHP);
    if (GetHPPercent() <= kSmokePercent) {
        ShowWeakEffects();
    } else {
        SetEffect(DeadSmoke, false);
        SetEffect(DeadFire, false);
    }
    // The repair covers body and parts completely, so the scratches for the new percentage must be
    // put on after it: a car healed to 70 % gets step 1 again.
    StartBodyAndPartsRepair();
    ApplyScratches();
    UpdateUI();
}

void CarHealth::StartBodyAndPartsRepair() {
    if (auto* body = GetComponent<BodyDamage>()) body->Repair();
    if (_disassembleManager) _disassembleManager->Repair();
}

void CarHealth::RepairCar() {
    StartBodyAndPartsRepair();
    // Clearing the flag lets WreckCar act again the next time the hit points run out.
    _isWrecked = false;
    SetEffect(DeadSmoke, false);
    SetEffect(DeadFire, false);
    _carHp = originalCarHP;
    UpdateUI();
}

// The flag makes a wreck happen once, so further hits on a car at zero neither repeat the
// explosion nor pay the police reward again.
void CarHealth::WreckCar() {
    if (_isWrecked) return;
    if (Player) {
        WreckPlayerCar();
    } else {
        WreckOtherCar();
    }
    if (BotCanvas) Destroy(BotCanvas.get());
    _isWrecked = true;
    SetEffect(DeadSmoke, false);
    if (GoodGraphics()) SetEffect(DeadFire, true);
    if (auto* explosion = GetComponent<CarExplosion>()) explosion->Detonation();
    // The wreck is inert: no engine, no control, no sounds.
    if (auto* controller = GetComponent<VehicleController>()) {
        controller->KillEngine();
        controller->canControl = false;
        // Online the controller stays on the car with its control switched off; offline the
        // component is removed.
        bool online = SessionData::Online();
        if (!online) Destroy(controller);
    }
}

void CarHealth::WreckPlayerCar() {
    DamageEvents::UpdateTopBar.Invoke();
    // The clock is slowed only offline. GameOver sets it back to 1.
    if (!SessionData::Online()) Time::setTimeScale(kWreckTimeScale);
    if (DerbyBotsContainer::Instance) DerbyBotsContainer::Instance->GameInProgress = false;
    StartCoroutine(GameOver());
}

void CarHealth::WreckOtherCar() {
    if (auto* rb = GetComponent<Rigidbody>()) rb->mass = kWreckedBotMass;
    if (auto* ai = GetComponent<AiDriver>()) Destroy(ai);
    // A wrecked police car pays its reward and skips the slow-motion camera; other cars get the
    // camera and no money here.
    if (!isPoliceCar) {
        StartCoroutine(BotDeath());
        return;
    }
    // The money is raised before the events go out, so a listener that reads it finds the new sum,
    // and the save comes last to include it.
    GameData::setMoney(GameData::Money() + GameConstants::PoliceCarWreckReward);
    DamageEvents::ShowMoneyReward.Invoke(GameConstants::PoliceCarWreckReward);
    DamageEvents::UpdateTopBar.Invoke();
    GameData::Save(false);
}

Routine CarHealth::GameOver() {
    // Real seconds matter here: three seconds of game time at a scale of 0.2 would last fifteen.
    co_await RealSeconds(kGameOverDelay);
    Time::setTimeScale(1);
    GameData::Save(false);
    DamageEvents::ShowGameOver.Invoke(false);
}

// The camera dwells on a wrecked bot in slow motion, then play goes on.
Routine CarHealth::BotDeath() {
    auto* camera = FindObjectOfType<FollowCamera>();
    // If the camera is missing or blocked, the routine ends before it touches the clock.
    if (!camera || camera->blockLookAt) co_return;
    Time::setTimeScale(kBotDeathTimeScale);
    camera->LookAt(&gameObject());
    co_await RealSeconds(kGameOverDelay);
    // The last bot of a derby: the fight's win routine has the camera and the clock now.
    if (DerbyBotsContainer::Instance && DerbyBotsContainer::Instance->allBotsCrashed) co_return;
    Time::setTimeScale(1);
    // The camera is looked up again because the one found earlier may have been destroyed during
    // the wait.
    if (auto* still = FindObjectOfType<FollowCamera>()) still->StopLookAt();
}

void CarHealth::AttachHitPointBar() {
    // A second call keeps the existing bar.
    if (BotCanvas) return;
    GameObject* canvas = Assets::Instantiate("BotCanvas", transform().position(), Quaternion::identity(), &transform());
    if (!canvas) return;
    BotCanvas = canvas;
    CarHealthSlider = canvas->GetComponent<BotHPSlider>();
    if (!CarHealthSlider) return;
    std::string nickname = Services::localization().Get("player");
    // The localized text serves as the format into which the random number is put.
    CarHealthSlider->SetNickname(Format(nickname, Random::Range(1001, 9999)));
    CarHealthSlider->SetAvatar(Random::Range(0, GameConstants::TotalAvatarsCount));
    CarHealthSlider->SetLevel(GameData::Level() + Random::Range(0, 10));
    UpdateUI();
}

void CarHealth::UpdateLeadermark() {
    if (ownerUserId.empty() || _isWrecked || !CarHealthSlider) return;
    DerbyManager* derby = DerbyManager::Instance;
    // While no leader is known the mark stays as it was.
    if (!derby || derby->GetCurrentLeaderID().empty()) return;
    CarHealthSlider->SetLeaderMark(ownerUserId == derby->GetCurrentLeaderID());
}

void CarHealth::UpdateUI() {
    // The bar takes a share from 0 to 1; the check on the maximum avoids a division by zero.
    if (CarHealthSlider && originalCarHP > 0) CarHealthSlider->UpdateSliderValue(_carHp / originalCarHP);
    // The panel is shared by the whole screen, so other cars must stop here or they would
    // overwrite the player's values.
    if (!Player) return;
    DisassembleManager* parts = _disassembleManager.get();
    CarHealthUI::UpdateCarHealthUI(_carHp, originalCarHP, parts ? parts->GetFrontStage() : 0,
                                   parts ? parts->GetBackStage() : 0, parts ? parts->GetLeftStage() : 0,
                                   parts ? parts->GetRightStage() : 0);
}

}  // namespace crumple
