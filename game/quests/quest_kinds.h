#pragma once
// The seventeen quest kinds: the event each listens to and how it counts. Every handler does
// nothing once its quest is completed.
#include "game/quests/quest.h"

namespace crumple {

// Kinds that add one for every report of their event.
template <Listeners<> QuestEvents::*Event>
class QuestCountingEvents : public Quest {
public:
    void SetEvent(QuestEvents& events) override {
        (events.*Event).Add([this] {
            if (!IsCompleted()) Add(1);
        });
    }
};

// Kinds that add the amount each report carries (damage, metres).
template <typename T, Listeners<T> QuestEvents::*Event>
class QuestAddingAmounts : public Quest {
public:
    void SetEvent(QuestEvents& events) override {
        (events.*Event).Add([this](T amount) {
            if (!IsCompleted()) Add(static_cast<float>(amount));
        });
    }
};

using QuestDerbyKillOther = QuestCountingEvents<&QuestEvents::OnDerbyKillOther>;
using QuestCollectCoin = QuestCountingEvents<&QuestEvents::OnCollectCoin>;
using QuestDerbyWin = QuestCountingEvents<&QuestEvents::OnDerbyWin>;
using QuestBlowUpOnBarrel = QuestCountingEvents<&QuestEvents::OnBlowUpOnBarrel>;
using QuestKillDerbyLeader = QuestCountingEvents<&QuestEvents::OnKillDerbyLeader>;
using QuestChangeDisks = QuestCountingEvents<&QuestEvents::OnChangeDisks>;
using QuestDealDerbyDamage = QuestAddingAmounts<float, &QuestEvents::OnDealDerbyDamage>;
using QuestReceiveDerbyDamage = QuestAddingAmounts<int, &QuestEvents::OnReceiveDerbyDamage>;
using QuestDriveDistance = QuestAddingAmounts<float, &QuestEvents::OnDriveDistance>;
using QuestFlyDistance = QuestAddingAmounts<float, &QuestEvents::OnFlyDistance>;

// Adds every stunt score, or only those of the record's score type.
class QuestGetScore : public Quest {
public:
    scoretype ScoreType() const { return questData.scoreType; }
    bool IsSpecificScoretype() const { return questData.additionalBool; }
    void SetEvent(QuestEvents& events) override;
};

// One for each landing from at least AdditionalGoal metres up.
class QuestFallFromHeight : public Quest {
public:
    void SetEvent(QuestEvents& events) override;
};

// One for each combo whose multiplier reaches exactly AdditionalGoal.
class QuestGetCombo : public Quest {
public:
    void SetEvent(QuestEvents& events) override;
};

// One for each jump of over a second taken off at AdditionalGoal km/h or faster.
class QuestJumpWithSpeed : public Quest {
public:
    void SetEvent(QuestEvents& events) override;
};

// One for each derby won with at most AdditionalGoal percent of the car's hit points left.
class QuestDerbyWinWithHP : public Quest {
public:
    void SetEvent(QuestEvents& events) override;
};

// One for each derby won without a barrel blast since the map was loaded.
class QuestDerbyWinNoBarrels : public Quest {
public:
    bool IsBarrelTouched = false;
    void SetEvent(QuestEvents& events) override;
    void SceneLoaded() override { IsBarrelTouched = false; }
};

// One for each detachment of a part the record names, on any car.
class QuestDisassemble : public Quest {
public:
    const std::vector<DisassemblePartName>& disassemblePartName() const { return questData.disassemblePartName; }
    void SetEvent(QuestEvents& events) override;
};

}  // namespace crumple
