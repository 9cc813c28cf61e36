#pragma once
// Where the car's damage reports go that belong to other parts of the game: the stunt
// counter's crash score, the quest events, the top bar, the game-over panel and the ramp
// arena. A component adds its handler when it comes and removes it by its handle when it
// goes; with nobody listening a report is dropped. Several may listen at once: while a scene
// loads over a running one, both scenes' panels are listening until the old one goes.
#include "platform/listeners.h"

namespace crumple {

class DisassemblePart;
class GameObject;

struct DamageEvents {
    // QuestManager.SendDisassemble(part): a part's health reached 0 under damage.
    static inline Listeners<DisassemblePart&> SendDisassemble;
    // QuestManager.SendReceiveDerbyDamage(amount) / SendDealDerbyDamage(amount).
    static inline Listeners<int> SendReceiveDerbyDamage;
    static inline Listeners<int> SendDealDerbyDamage;
    // ScoreCounter.CrashScore(points) of the stunt combo of the car that was hit.
    static inline Listeners<GameObject&, float> CrashScore;
    // GameOverPanel.Show(win) and TopBar.UpdateTopBar().
    static inline Listeners<bool> ShowGameOver;
    static inline Listeners<> UpdateTopBar;
    // ScoreCanvas.ShowMoneyReward(amount).
    static inline Listeners<float> ShowMoneyReward;
    // RampJumpGameController.DisableControllerButtons(): a launched car's first crash.
    static inline Listeners<> FirstCrash;

    static void Clear() {
        SendDisassemble.Clear();
        SendReceiveDerbyDamage.Clear();
        SendDealDerbyDamage.Clear();
        CrashScore.Clear();
        ShowGameOver.Clear();
        UpdateTopBar.Clear();
        ShowMoneyReward.Clear();
        FirstCrash.Clear();
    }
};

}  // namespace crumple
