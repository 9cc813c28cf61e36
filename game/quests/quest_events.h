#pragma once
// The quest manager's events: one per quest kind (the live quests of the current set listen,
// each to its kind's) and OnQuestUpdate (the quest buttons). The manager clears the kinds'
// events before it builds a new set, so only quests of the set in play hear anything.
#include "game/modes/score_type.h"
#include "platform/listeners.h"

namespace crumple {

class DisassemblePart;

struct QuestEvents {
    Listeners<bool> OnQuestUpdate;  // whether a reward waits to be collected
    Listeners<> OnDerbyKillOther;
    Listeners<int> OnReceiveDerbyDamage;
    Listeners<DisassemblePart&> OnDisassemble;
    Listeners<int, scoretype> OnGetScore;
    Listeners<float> OnFallFromHeight;
    Listeners<> OnCollectCoin;
    Listeners<int> OnGetCombo;
    Listeners<> OnDerbyWin;
    Listeners<> OnBlowUpOnBarrel;
    Listeners<> OnKillDerbyLeader;
    Listeners<float> OnDriveDistance;
    Listeners<float> OnFlyDistance;
    Listeners<float> OnDealDerbyDamage;
    Listeners<> OnChangeDisks;
    Listeners<float> OnJumpWithSpeed;
    Listeners<bool, bool> OnDerbyWinNoBarrels;  // touched a barrel, won
    Listeners<float> OnDerbyWinWithHP;

    // Every event but OnQuestUpdate.
    void ClearQuestSubscriptions() {
        OnDerbyKillOther.Clear();
        OnReceiveDerbyDamage.Clear();
        OnDisassemble.Clear();
        OnGetScore.Clear();
        OnFallFromHeight.Clear();
        OnCollectCoin.Clear();
        OnGetCombo.Clear();
        OnDerbyWin.Clear();
        OnBlowUpOnBarrel.Clear();
        OnKillDerbyLeader.Clear();
        OnDriveDistance.Clear();
        OnFlyDistance.Clear();
        OnDealDerbyDamage.Clear();
        OnChangeDisks.Clear();
        OnJumpWithSpeed.Clear();
        OnDerbyWinNoBarrels.Clear();
        OnDerbyWinWithHP.Clear();
    }
};

}  // namespace crumple
