#pragma once
// Where the car's damage reports go that belong to other parts of the game: the stunt
// counter's crash score, the quest events and the game-over panel. Each is a hook that the
// owning component installs when its scene or service starts (and clears when it ends);
// an empty hook means nobody listens, and the report is dropped.
#include <functional>

namespace crumple {

class DisassemblePart;

struct DamageEvents {
    // QuestManager.SendDisassemble(part): a part's health reached 0 under damage.
    static inline std::function<void(DisassemblePart&)> SendDisassemble;
    // QuestManager.SendReceiveDerbyDamage(amount) / SendDealDerbyDamage(amount).
    static inline std::function<void(int)> SendReceiveDerbyDamage;
    static inline std::function<void(int)> SendDealDerbyDamage;
    // ScoreCounter.CrashScore(points) of the player's stunt combo.
    static inline std::function<void(float)> CrashScore;
    // GameOverPanel.Show(win) and TopBar.UpdateTopBar().
    static inline std::function<void(bool)> ShowGameOver;
    static inline std::function<void()> UpdateTopBar;
    // ScoreCanvas.ShowMoneyReward(amount).
    static inline std::function<void(float)> ShowMoneyReward;

    static void Clear() {
        SendDisassemble = {};
        SendReceiveDerbyDamage = {};
        SendDealDerbyDamage = {};
        CrashScore = {};
        ShowGameOver = {};
        UpdateTopBar = {};
        ShowMoneyReward = {};
    }
};

}  // namespace crumple
