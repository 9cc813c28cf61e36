#pragma once
// A car's hit points: a short immunity after each hit, smoke and then fire as the car
// weakens, scratch stages of the body, and the wreck at zero. The same component runs on
// the player's car, on bots and on police cars; the tag "Player" decides what a wreck does.
#include <string>

#include "platform/engine.h"

namespace crumple {

class BotHPSlider;
class DisassembleManager;

class CarHealth : public Component {
public:
    static constexpr float kImmunity = 0.5f;       // unscaled seconds after a hit
    static constexpr float kSmokePercent = 40, kFirePercent = 20;
    static constexpr float kWreckedBotMass = 500;
    static constexpr float kWreckTimeScale = 0.2f, kBotDeathTimeScale = 0.4f;
    static constexpr float kGameOverDelay = 3;      // real seconds

    float _carHp = 0;
    bool _immuneDamage = false;
    float time = 0;
    float timer = kImmunity;
    float originalCarHP = 0;
    bool EnableWreck = true;
    bool _isWrecked = false;
    Ref<GameObject> DeadSmoke, DeadFire;
    // The hit-point bar above a bot (template "BotCanvas"), when it has one.
    Ref<BotHPSlider> CarHealthSlider;
    Ref<GameObject> BotCanvas;
    // Online: the user id of the player who owns this car (empty offline).
    std::string ownerUserId;
    Ref<DisassembleManager> _disassembleManager;
    bool Player = false;
    bool isPoliceCar = false;

    float CarHp() const { return _carHp; }
    void setCarHp(float value);
    void DamageCar(float damage);
    void HealCar(float healing);
    void RepairCar();
    void WreckCar();
    float GetHPPercent() const;
    bool IsCarWrecked() const { return _isWrecked; }
    bool IsPlayer() const { return Player; }
    void UpdateUI();
    // Puts the "BotCanvas" bar above this car: a player's name with a random number, a
    // random avatar and a level up to 9 above the player's.
    void AttachHitPointBar();
    // An online car's bar shows the leader's mark exactly when its owner leads the derby.
    void UpdateLeadermark();

    void Start() override;
    void Update() override;

private:
    void ShowWeakEffects();  // smoke at 40 % or less, fire instead at 20 % or less
    void ApplyScratches();
    void SetEffect(const Ref<GameObject>& effect, bool show);
    bool EffectShown(const Ref<GameObject>& effect) const;
    void StartBodyAndPartsRepair();
    void WreckPlayerCar();
    void WreckOtherCar();
    Routine GameOver();
    Routine BotDeath();
};

}  // namespace crumple
