#pragma once
// The derby's start panel: a free fight lets the player choose 1 to 3 enemies, a derby trial
// shows its number, its enemies and (until won once) its reward. Until the fight starts the
// play screen is hidden and the player's car is held; "Fight" starts the engine, the bots and,
// on "DerbyBombsAway", the bomb thrower.
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class StartDerbyPanel : public Component {
public:
    static void Describe(ComponentClass<StartDerbyPanel>& c);
    static inline StartDerbyPanel* Instance = nullptr;
    static constexpr const char* kBombsArena = "DerbyBombsAway";

    Ref<Text> TitleText, enemiesCountText;
    Ref<GameObject> OfflineModePanel, MultiplayerModePanel, ChangeEnemiesCountThings;
    Ref<Button> minusEnemyButton, plusEnemyButton;
    Ref<GameObject> TrialThings;
    Ref<Text> RewardText;
    Ref<GameObject> ExpImage;

    void MinusEnemyButtonClick();
    void PlusEnemyButtonClick();
    void StartDerby();
    void Hide();
    bool IsShown() const { return gameObject().activeSelf(); }

    void Start() override;

private:
    void ShowTrial();
    void ShowFreeFight();
    void SetEnemies(int n);
    static void SwitchOnBombThrower();
    bool fightStarted_ = false;
};

}  // namespace crumple
