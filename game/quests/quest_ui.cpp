/*
 * Runs one row of the quest window, bound either to a live quest by Check or to the timed free
 * money by CheckFreemoney. CollectReward pays once and opens a short offer, counted down by
 * Update, during which CollectWithReward can pay the same sum again for an ad. When a quest's
 * offer ends or its second reward is paid, ReplaceQuest draws a new quest and has the manager
 * rebuild the rows, this one included. The field currentTime serves two purposes: seconds left of
 * the offer, and time since the free-money row last checked its clock.
 */
#include "game/quests/quest_ui.h"

#include <cctype>

#include "game/modes/top_bar.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/quests/quest_manager.h"
#include "game/services/ad_controller.h"
#include "game/services/no_internet_popup.h"
#include "platform/audio.h"
#include "platform/engine/component_class.h"
#include "platform/format.h"
#include "platform/services.h"

namespace crumple {
namespace {

using K = GameConstants;
constexpr float kBuyVolume = 0.5f;

void Show(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
void Show(const Ref<Text>& text, bool on) {
    if (text) text->gameObject().SetActive(on);
}
void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

std::string Word(std::string_view id) {
    return Services::localization().Get(id);
}

std::string WordOfType(QuestTypes type) {
    std::string id = "quest_";
    // DriveDistance gives "quest_drivedistance". The cast to unsigned char is needed because
    // tolower is undefined for negative char values.
    for (char c : QuestTypeName(type)) id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return id;
}

// The score kind a GetScore quest names, quoted, or nothing for any kind.
std::string ScoreKindArgument(const QuestData& data) {
    if (!data.additionalBool) return "";
    std::string_view id;
    switch (data.scoreType) {
        case scoretype::drift: id = "scores_drift"; break;
        case scoretype::crash: id = "scores_crash"; break;
        case scoretype::airtime: id = "scores_airtime"; break;
        default: return "";
    }
    // The trailing space belongs to the argument, so the pattern need not hold one that would be
    // left over when the argument is empty.
    return "\"" + Word(id) + "\" ";
}

// The parts a Disassemble quest names, by their words, joined with commas.
std::string PartsArgument(const QuestData& data) {
    std::string out;
    for (DisassemblePartName part : data.disassemblePartName) {
        if (!out.empty()) out += ", ";
        // Unlike WordOfType, this key keeps the case of the name: leftDoor gives
        // "quest_part_leftDoor".
        out += Word("quest_part_" + std::string(PartNameText(part)));
    }
    return out;
}

void PlayBuySound() { Audio::PlayUISound("CarBuy", kBuyVolume); }

// Expects zero or more: 7 gives "07" and 125 stays "125".
std::string TwoDigits(std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

std::string QuestUI::DescriptionText(const Quest* quest) {
    if (!quest) return Word("quest_freemoney");
    QuestTypes type = quest->QuestType();
    // A type outside the enumeration has no name, so it stops here instead of looking up a bare
    // "quest_".
    if (QuestTypeName(type).empty()) return "???";
    std::string pattern = Word(WordOfType(type));
    switch (type) {
        case QuestTypes::GetScore: return Format(pattern, ScoreKindArgument(quest->questData));
        case QuestTypes::FallFromHeight:
        case QuestTypes::GetCombo:
        case QuestTypes::JumpWithSpeed:
        case QuestTypes::DerbyWinWithHP: return Format(pattern, quest->AdditionalGoal());
        case QuestTypes::Disassemble: return Format(pattern, PartsArgument(quest->questData));
        default: return pattern;
    }
}

// The quest must not be null and must outlive the binding. Goal shows the bare number until
// UpdateInfo, which LoadQuests calls next, writes the progress beside it.
void QuestUI::Check(Quest* quest) {
    questInfo = quest;
    isFreemoney = false;
    SetText(QuestID, std::to_string(quest->QuestDataId()));
    SetText(Reward, std::to_string(quest->Reward()));
    SetText(Goal, std::to_string(quest->Goal()));
    Show(CollectButton, false);
    UpdateDescription();
}

void QuestUI::CheckFreemoney() {
    questInfo = nullptr;
    isFreemoney = true;
    savedTime = quest_clock::ReadOrStartNow(K::FreemoneySavedTime);
    Show(QuestID, false);
    Show(Goal, false);
    Show(ProgressBar, false);
    SetText(Reward, std::to_string(static_cast<int>(K::FreeMoneyButtonReward)));
    UpdateDescription();
    RefreshFreemoneyTimer();
}

void QuestUI::UpdateDescription() { SetText(Description, DescriptionText(questInfo)); }

void QuestUI::UpdateInfo() {
    if (isFreemoney || !questInfo) return;
    UpdateDescription();
    float progress = questInfo->Progress();
    if (ProgressFill) {
        float goal = static_cast<float>(questInfo->Goal());
        // A progress of 30 towards 40 fills 0.75 and anything past the goal stays at 1; a goal of
        // zero counts as full, which avoids dividing by it.
        ProgressFill->fillAmount = goal > 0 ? std::min(progress / goal, 1.0f) : 1.0f;
    }
    if (questInfo->IsCompleted()) {
        Show(Goal, false);
        Show(CollectButton, !questInfo->IsCollected());
        return;
    }
    Show(Goal, true);
    // The cast drops the fraction, so 99.9 of 100 shows as "99/100" and the text does not reach
    // the goal too early.
    SetText(Goal, std::to_string(static_cast<int>(progress)) + "/" + std::to_string(questInfo->Goal()));
}

bool QuestUI::IsCompletedAndNonCollected() const {
    if (isFreemoney) return isFreemoneyReady && !isFreemoneyCollected;
    return IsCompleted() && !IsCollected();
}

void QuestUI::OnEnable() {
    // Zero also closes an offer still open when the row was hidden: the next Update finds no time
    // left and ends it.
    currentTime = 0;
    UpdateDescription();
    if (isFreemoney) RefreshFreemoneyTimer();
}

void QuestUI::CollectReward() {
    if (isFreemoney) {
        // Ready turns false with the first payment, so a second press pays nothing.
        if (!isFreemoneyReady || isFreemoneyCollected) return;
        PayFreemoney();
        isFreemoneyCollected = true;
        isFreemoneyReady = false;
    } else {
        // Paid once: the control shows only for a completed quest not yet collected.
        if (!questInfo || !questInfo->IsCompleted() || questInfo->IsCollected()) return;
        GameData::setMoney(GameData::Money() + static_cast<float>(questInfo->Reward()));
        questInfo->setIsCollected(true);
        questInfo->setIsCompleted(true);
        TopBar::UpdateTopBar();
        GameData::Save(false);
    }
    Show(CollectButton, false);
    // Update counts down from here. Without this the offer would start from whatever the field
    // last held and could end on the next frame.
    currentTime = kSecondRewardSeconds;
    PlayBuySound();
    if (QuestManager::Instance) QuestManager::Instance->UpdateQuestsGraphics();
}

// Serves both the first and the second reward. Each payment writes a new stamp, so taking the
// second one starts the wait over from that moment.
void QuestUI::PayFreemoney() {
    GameData::setMoney(GameData::Money() + K::FreeMoneyButtonReward);
    TopBar::UpdateTopBar();
    savedTime = TimeManager::UtcNow();
    quest_clock::Write(K::FreemoneySavedTime, savedTime);
    Show(CollectButton, false);
    GameData::Save(false);
}

void QuestUI::CollectWithReward() {
    if (!GameData::CheckInternetAvailability()) {
        NoInternetPopup::Show(nullptr);
        return;
    }
    // A rebuild can destroy this row while the ad runs; the callback then finds an empty Ref and
    // does nothing.
    Ref<QuestUI> self(this);
    AdController::ShowRewarded(DoublePlacement, [self] {
        if (self) self->CompleteMethod();
    });
}

void QuestUI::CompleteMethod() {
    if (isFreemoney) {
        if (!isFreemoneyCollected) return;  // the second reward belongs to the five seconds
        PayFreemoney();
        // Ends the offer, so it cannot pay again, and lets Update go back to timing the next free
        // money.
        isFreemoneyCollected = false;
        PlayBuySound();
        return;
    }
    // The second reward needs the first to have been collected; a quest still waiting for its
    // first payment gets nothing here.
    if (!questInfo || !questInfo->IsCollected()) return;
    GameData::setMoney(GameData::Money() + static_cast<float>(questInfo->Reward()));
    questInfo->setIsCollected(true);
    TopBar::UpdateTopBar();
    GameData::Save(false);
    PlayBuySound();
    // Must come last, since it frees the quest whose reward was read above and destroys this row.
    ReplaceQuest();
}

void QuestUI::ReplaceQuest() {
    // The id is taken while the row still has its quest. The replacement must then be stored
    // before LoadQuests, which builds from the stored ids.
    int id = GetQuestID();
    questInfo = nullptr;
    QuestManager::RefreshSpecificQuest(id);
    if (QuestManager::Instance) QuestManager::Instance->LoadQuests();
}

bool QuestUI::CountDownSecondReward(float dt) {
    Show(CollectX2Button, true);
    Show(RemainTime, true);
    currentTime -= dt;
    // The fixed "00:0" leaves room for one digit, so the offer must stay under ten seconds. 3.7
    // shows "00:03", and max keeps a negative remainder off the screen.
    SetText(RemainTime, "00:0" + std::to_string(static_cast<int>(std::max(currentTime, 0.0f))));
    return currentTime <= 0;
}

void QuestUI::Update() {
    // Unscaled time keeps the offer and the wait running when the game's time scale is zero.
    float dt = Time::unscaledDeltaTime();
    if (!isFreemoney) {
        if (!questInfo) return;
        if (!questInfo->IsCollected()) {
            Show(CollectX2Button, false);
            Show(RemainTime, false);
            return;
        }
        if (CountDownSecondReward(dt)) ReplaceQuest();
        return;
    }
    if (isFreemoneyCollected) {
        if (CountDownSecondReward(dt)) isFreemoneyCollected = false;
        return;
    }
    Show(CollectX2Button, false);
    // Outside an offer the same field counts up, and the clock is read again only once more than
    // refreshTime has passed.
    currentTime += dt;
    if (currentTime <= refreshTime) return;
    currentTime = 0;
    RefreshFreemoneyTimer();
}

void QuestUI::RefreshFreemoneyTimer() {
    quest_clock::TimePoint now = TimeManager::UtcNow();
    bool wasReady = isFreemoneyReady;
    isFreemoneyReady = quest_clock::FreeMoneyReady(savedTime, now);
    Show(CollectButton, isFreemoneyReady);
    Show(RemainTime, !isFreemoneyReady);
    if (!isFreemoneyReady) {
        // 125 seconds left show as "02:05".
        std::int64_t left = quest_clock::SecondsLeft(savedTime, now, K::freemoneyTimeToPass);
        SetText(RemainTime, TwoDigits(left / 60) + ":" + TwoDigits(left % 60));
    }
    // Only a change is passed on, so the regular checks do not redraw all the rows. During
    // LoadQuests this can run while quests_ is still empty; the update that ends LoadQuests then
    // announces the full state.
    if (wasReady != isFreemoneyReady && QuestManager::Instance) QuestManager::Instance->UpdateQuestsGraphics();
}

void QuestUI::Describe(ComponentClass<QuestUI>& c) {
    c.Field("QuestID", &QuestUI::QuestID)
        .Field("Description", &QuestUI::Description)
        .Field("Reward", &QuestUI::Reward)
        .Field("Goal", &QuestUI::Goal)
        .Field("RemainTime", &QuestUI::RemainTime)
        .Field("CollectButton", &QuestUI::CollectButton)
        .Field("CollectX2Button", &QuestUI::CollectX2Button)
        .Field("ProgressFill", &QuestUI::ProgressFill)
        .Field("ProgressBar", &QuestUI::ProgressBar)
        .Operation("CollectReward", &QuestUI::CollectReward)
        .Operation("CollectWithReward", &QuestUI::CollectWithReward);
}

}  // namespace crumple
