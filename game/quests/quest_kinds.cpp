/*
 * Connects live quests to the events they count. MakeQuest picks the class for the record's kind,
 * and SetQuestData fills it in and subscribes it, so the returned quest is already listening.
 * Handlers ignore reports once the quest is completed, apply the kind's filter or threshold, and
 * store progress through Quest, which completes the quest at its goal. They hold a plain pointer
 * or reference to the quest, so its subscription must be cleared before the quest is destroyed.
 */
#include "game/quests/quest_kinds.h"

#include "game/vehicle/disassemble_manager.h"
#include "game/vehicle/disassemble_part.h"

namespace crumple {
namespace {

// The car's part of that name.
DisassemblePart* PartOf(const DisassembleManager::DisassembleParts& parts, DisassemblePartName name) {
    using N = DisassemblePartName;
    // A new part name needs a case here; without one the lookup returns null and no detachment of
    // that part counts.
    switch (name) {
        case N::frontBumper: return parts.frontBamper.get();
        case N::backBumper: return parts.backBamper.get();
        case N::frontHood: return parts.frontHood.get();
        case N::backHood: return parts.backHood.get();
        case N::leftDoor: return parts.leftDoor.get();
        case N::rightDoor: return parts.rightDoor.get();
        case N::leftBackDoor: return parts.leftBackDoor.get();
        case N::rightBackDoor: return parts.rightBackDoor.get();
        case N::FL_Wheel: return parts.FL_Wheel.get();
        case N::FR_Wheel: return parts.FR_Wheel.get();
        case N::RR_Wheel: return parts.RR_Wheel.get();
        case N::RL_Wheel: return parts.RL_Wheel.get();
    }
    return nullptr;
}

// Kinds that count one report when its amount passes the difficulty's second threshold.
template <typename Pass>
void CountWhen(Quest& quest, Listeners<float>& event, Pass pass) {
    // pass is copied because the handler outlives this call; quest is held by reference and must
    // outlive the subscription. The threshold is looked up at each report, using the quest's
    // difficulty.
    event.Add([&quest, pass](float amount) {
        if (quest.IsCompleted()) return;
        if (pass(amount, static_cast<float>(quest.AdditionalGoal()))) quest.setProgress(quest.Progress() + 1);
    });
}

}  // namespace

void QuestGetScore::SetEvent(QuestEvents& events) {
    events.OnGetScore.Add([this](int score, scoretype type) {
        if (IsCompleted()) return;
        // The filter applies only when the record asks for a specific type. With a goal of 1000,
        // matching scores of 600 and 500 bring progress to 600 and then 1100, which completes the
        // quest.
        if (IsSpecificScoretype() && type != ScoreType()) return;
        Add(static_cast<float>(score));
    });
}

void QuestFallFromHeight::SetEvent(QuestEvents& events) {
    CountWhen(*this, events.OnFallFromHeight, [](float height, float least) { return height >= least; });
}

void QuestJumpWithSpeed::SetEvent(QuestEvents& events) {
    CountWhen(*this, events.OnJumpWithSpeed, [](float speed, float least) { return speed >= least; });
}

void QuestDerbyWinWithHP::SetEvent(QuestEvents& events) {
    // Here the threshold is an upper limit, unlike the two kinds above: with 30, a win at 30
    // percent counts and one at 31 does not.
    CountWhen(*this, events.OnDerbyWinWithHP, [](float percent, float most) { return percent <= most; });
}

void QuestGetCombo::SetEvent(QuestEvents& events) {
    events.OnGetCombo.Add([this](int combo) {
        if (IsCompleted()) return;
        // Equality rather than at least: with a threshold of 5, a report of 5 adds one and reports
        // of 6 or 7 add nothing, so a combo that keeps growing is not counted again at each step.
        if (combo == AdditionalGoal()) Add(1);
    });
}

void QuestDerbyWinNoBarrels::SetEvent(QuestEvents& events) {
    events.OnDerbyWinNoBarrels.Add([this](bool touched, bool win) {
        if (IsCompleted()) return;
        // The flag is set before the win is judged, so a report with both values true does not
        // count. It also holds across reports, so a later win is refused until SceneLoaded clears
        // it.
        if (touched) IsBarrelTouched = true;
        if (win && !IsBarrelTouched) Add(1);
    });
}

void QuestDisassemble::SetEvent(QuestEvents& events) {
    events.OnDisassemble.Add([this](DisassemblePart& part) {
        // The part's own manager supplies the list of parts to compare with, so a part without one
        // cannot be identified.
        if (IsCompleted() || !part._disassembleManager) return;
        const DisassembleManager::DisassembleParts& parts = part._disassembleManager->parts;
        for (DisassemblePartName name : disassemblePartName()) {
            // Parts are matched by address, so a slot the car leaves empty is null and never
            // matches. Returning after the first match counts a detachment once even if the record
            // repeats a name.
            if (PartOf(parts, name) == &part) {
                Add(1);
                return;
            }
        }
    });
}

std::unique_ptr<Quest> MakeQuest(const QuestData& data, int difficulty, QuestEvents& events) {
    using T = QuestTypes;
    std::unique_ptr<Quest> quest;
    switch (data.questType) {
        case T::DealDerbyDamage: quest = std::make_unique<QuestDealDerbyDamage>(); break;
        case T::DerbyKillOther: quest = std::make_unique<QuestDerbyKillOther>(); break;
        case T::ReceiveDerbyDamage: quest = std::make_unique<QuestReceiveDerbyDamage>(); break;
        case T::Disassemble: quest = std::make_unique<QuestDisassemble>(); break;
        case T::GetScore: quest = std::make_unique<QuestGetScore>(); break;
        case T::FallFromHeight: quest = std::make_unique<QuestFallFromHeight>(); break;
        case T::CollectCoin: quest = std::make_unique<QuestCollectCoin>(); break;
        case T::GetCombo: quest = std::make_unique<QuestGetCombo>(); break;
        case T::DerbyWin: quest = std::make_unique<QuestDerbyWin>(); break;
        case T::BlowUpOnBarrel: quest = std::make_unique<QuestBlowUpOnBarrel>(); break;
        case T::KillDerbyLeader: quest = std::make_unique<QuestKillDerbyLeader>(); break;
        case T::DriveDistance: quest = std::make_unique<QuestDriveDistance>(); break;
        case T::FlyDistance: quest = std::make_unique<QuestFlyDistance>(); break;
        case T::ChangeDisks: quest = std::make_unique<QuestChangeDisks>(); break;
        case T::JumpWithSpeed: quest = std::make_unique<QuestJumpWithSpeed>(); break;
        case T::DerbyWinNoBarrels: quest = std::make_unique<QuestDerbyWinNoBarrels>(); break;
        case T::DerbyWinWithHP: quest = std::make_unique<QuestDerbyWinWithHP>(); break;
    }
    // The pointer is still null when no case matched. Subscribing is the last step, and handing
    // the unique_ptr to the caller does not move the quest itself, so the handlers' pointers stay
    // valid.
    if (quest) quest->SetQuestData(data, difficulty, events);
    return quest;
}

}  // namespace crumple
