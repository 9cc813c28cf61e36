/*
 * Feeds the game's reports to the live quests and keeps the stored ids, those quests and the rows
 * of the window in step. Awake loads the catalogue, hooks the reports and calls LoadQuests, which
 * rebuilds quests and rows from the stored ids; a reroll or a newly attached window goes through
 * LoadQuests again. A report travels from its hook to a Send method, on to the quests listening on
 * `events`, and then to UpdateQuestsGraphics, which redraws the rows and announces whether a
 * reward waits. Rows hold plain pointers to quests owned by quests_, so they must let go before
 * the quests are freed.
 */
#include "game/quests/quest_manager.h"

#include <algorithm>
#include <limits>

#include "game/modes/derby_events.h"
#include "game/modes/play_events.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/quests/new_quests_timer.h"
#include "game/quests/quest_clock.h"
#include "game/quests/quest_kinds.h"
#include "game/quests/quest_ui.h"
#include "game/services/ad_controller.h"
#include "game/services/no_internet_popup.h"
#include "game/vehicle/damage_events.h"
#include "game/vehicle/tuning_events.h"
#include "platform/engine/component_class.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace crumple {
namespace {

using K = GameConstants;

// The first free money is ready at once: its stamp starts on 10 November 2021.
quest_clock::TimePoint LongAgo() {
    using namespace std::chrono;
    return sys_days(year_month_day(year(QuestManager::kFirstFreemoneyYear), November, day(10)));
}

// A handler on one of the game's report hooks that forwards to the manager while it lives.
template <typename... Args, typename Send>
std::function<void()> Hook(Listeners<Args...>& hook, Ref<QuestManager> self, Send send) {
    int handle = hook.Add([self, send](Args... args) {
        if (self) (self.get()->*send)(args...);
    });
    // The returned function keeps a reference to the hook, so the hook must outlive it; the handle
    // picks out this one listener among those on the hook.
    return [&hook, handle] { hook.Remove(handle); };
}

}  // namespace

void QuestManager::Awake() {
    DontDestroyOnLoad(&gameObject());
    // Written only when no stamp is stored, so a later run keeps the wait already under way. It
    // must come before LoadQuests, because HasUncollected reads this stamp when there is no window
    // and counts a missing one as not ready.
    if (!quest_clock::Read(K::FreemoneySavedTime)) quest_clock::Write(K::FreemoneySavedTime, LongAgo());
    quest_clock::ReadOrStartNow(K::QuestsSavedTime);
    try {
        allQuests = QuestData::LoadAll();
    } catch (const AssetError& e) {
        // After a failed load allQuests stays empty: LoadQuests then finds no record for any id
        // and makes no live quest, while the free money goes on working.
        Log::Error(std::string("[QuestManager] no quests: ") + e.what());
    }
    ListenToTheGame();
    LoadQuests();
}

// The order matters: the reports are cut off first, then the quests' subscriptions, and only then
// are the quests freed, so no event can reach a destroyed quest.
void QuestManager::OnDestroy() {
    StopListening();
    events.ClearQuestSubscriptions();
    events.OnQuestUpdate.Clear();
    quests_.clear();
}

void QuestManager::ListenToTheGame() {
    Ref<QuestManager> self(this);
    unhook_ = {
        Hook(DamageEvents::SendDisassemble, self, &QuestManager::SendDisassemble),
        Hook(DamageEvents::SendReceiveDerbyDamage, self, &QuestManager::SendReceiveDerbyDamage),
        Hook(DamageEvents::SendDealDerbyDamage, self, &QuestManager::SendDealDerbyDamage),
        Hook(DerbyEvents::SendDerbyWin, self, &QuestManager::SendDerbyWin),
        Hook(DerbyEvents::SendDerbyWinNoBarrels, self, &QuestManager::SendDerbyWinNoBarrels),
        Hook(DerbyEvents::SendDerbyWinWithHP, self, &QuestManager::SendDerbyWinWithHP),
        Hook(DerbyEvents::SendDerbyKillOther, self, &QuestManager::SendDerbyKillOther),
        Hook(DerbyEvents::SendKillDerbyLeader, self, &QuestManager::SendKillDerbyLeader),
        Hook(DerbyEvents::SendBlowUpOnBarrel, self, &QuestManager::SendBlowUpOnBarrel),
        Hook(PlayEvents::SendScore, self, &QuestManager::SendScore),
        Hook(PlayEvents::SendGetCombo, self, &QuestManager::SendGetCombo),
        Hook(PlayEvents::SendCoinCollected, self, &QuestManager::SendCoinCollected),
        Hook(TuningEvents::SendChangeDisks, self, &QuestManager::SendChangeDisks),
    };
    // Each map starts the derby quests afresh; a day that turned brings its new set.
    SceneManager::AddSceneLoadedListener([self](Scene&) {
        // StopListening does not cover this listener; the check of self is what makes it do
        // nothing once the manager is gone.
        if (!self) return;
        for (const std::unique_ptr<Quest>& quest : self->quests_) quest->SceneLoaded();
        NewQuestsTimer::RefreshIfDue();
    });
}

void QuestManager::StopListening() {
    for (const std::function<void()>& unhook : unhook_) unhook();
    unhook_.clear();
}

std::vector<int> QuestManager::Quests() {
    std::vector<int> ids = PrefsArray::GetIntArray(CurrentQuestsKey);
    if (static_cast<int>(ids.size()) >= QuestsCount) return ids;
    RefreshQuestsData();
    // When the draw fails the stored list is unchanged, so the result can still be short or empty.
    // Callers must not count on three ids.
    return PrefsArray::GetIntArray(CurrentQuestsKey);
}

void QuestManager::setQuests(const std::vector<int>& ids) { PrefsArray::SetIntArray(CurrentQuestsKey, ids); }

void QuestManager::AttachWindow(GameObject* window, GameObject* content, GameObject* blocker,
                                GameObject* refreshButton) {
    QuestWindow = window;
    questsUIContnet = content;
    clickBlocker = blocker;
    refreshButtonGameObj = refreshButton;
    // The parts must be set before this call, since AddRow makes no row without the content
    // object. The rebuild replaces the live quests as well as the rows.
    LoadQuests();
    if (windowDue_) {
        windowDue_ = false;
        ShowQuestWindow();
    }
}

void QuestManager::DestroyRows() {
    for (const Ref<QuestUI>& row : questUIList) {
        if (!row) continue;
        // The row goes at the end of the frame; it must not touch its quest before then.
        row->questInfo = nullptr;
        // Hidden at once, so the old row is not seen beside the one that replaces it during the
        // rest of the frame.
        row->gameObject().SetActive(false);
        Destroy(&row->gameObject());
    }
    questUIList.clear();
}

// Returns null when no window is attached, when the template cannot be instantiated or when it has
// no QuestUI; in the last case the new object is destroyed again. A null only means that nothing
// is drawn: the quest itself still lives and counts.
QuestUI* QuestManager::AddRow(const std::string& name) {
    if (!questsUIContnet) return nullptr;
    GameObject* row = Assets::Instantiate(questPrefab);
    if (!row) return nullptr;
    row->name = name;
    row->transform().SetParent(&questsUIContnet->transform(), false);
    QuestUI* ui = row->GetComponent<QuestUI>();
    if (!ui) {
        Log::Error("[QuestManager] the template \"" + questPrefab + "\" has no QuestUI");
        Destroy(row);
        return nullptr;
    }
    questUIList.emplace_back(ui);
    return ui;
}

void QuestManager::LoadQuests() {
    // Old subscriptions go before MakeQuest hands `events` to the new quests, and DestroyRows runs
    // before quests_.clear() because the rows point into those quests.
    events.ClearQuestSubscriptions();
    std::vector<int> ids = Quests();
    DestroyRows();
    quests_.clear();
    AddFreemoneyQuest();
    int slot = 0;
    for (int id : ids) {
        // The slot advances even for an id that is skipped below, so difficulty follows the stored
        // position. With ids 5, 99, 7 and no record for 99, the quests get difficulties 0 and 2
        // and the rows are Quest0 and Quest2.
        const int difficulty = slot++;
        auto record = std::find_if(allQuests.begin(), allQuests.end(), [id](const QuestData& q) { return q.id == id; });
        if (record == allQuests.end()) continue;
        std::unique_ptr<Quest> quest = MakeQuest(*record, difficulty, events);
        if (!quest) continue;
        if (QuestUI* row = AddRow("Quest" + std::to_string(difficulty))) {
            row->Check(quest.get());
            row->UpdateInfo();
        }
        // Moving the unique_ptr does not move the Quest, so the pointer given to the row stays
        // valid, also when the vector grows.
        quests_.push_back(std::move(quest));
    }
    UpdateQuestsGraphics();
}

void QuestManager::AddFreemoneyQuest() {
    if (QuestUI* row = AddRow("FreeMoney")) row->CheckFreemoney();
}

bool QuestManager::HasUncollected() const {
    for (const Ref<QuestUI>& row : questUIList) {
        // With a window open the free-money row answers from its own flags, so the announcement
        // agrees with the collect button the player sees.
        if (row && row->isFreemoney) return row->IsCompletedAndNonCollected() || HasUncollectedQuest();
    }
    // No window: the free money's stamp says it.
    std::optional<quest_clock::TimePoint> saved = quest_clock::Read(K::FreemoneySavedTime);
    bool freeMoney = saved && quest_clock::FreeMoneyReady(*saved, TimeManager::UtcNow());
    return freeMoney || HasUncollectedQuest();
}

float QuestManager::DriveMetresToGoal() const {
    float least = std::numeric_limits<float>::infinity();
    for (const std::unique_ptr<Quest>& quest : quests_) {
        if (quest->QuestType() != QuestTypes::DriveDistance || quest->IsCompleted()) continue;
        // Two drive quests at 120 of 500 and 250 of 300 metres leave 380 and 50, so the result is
        // 50.
        least = std::min(least, static_cast<float>(quest->Goal()) - quest->Progress());
    }
    return least;
}

bool QuestManager::HasUncollectedQuest() const {
    for (const std::unique_ptr<Quest>& quest : quests_) {
        if (quest->IsCompleted() && !quest->IsCollected()) return true;
    }
    return false;
}

void QuestManager::UpdateQuestsGraphics() {
    for (const Ref<QuestUI>& row : questUIList) {
        if (row) row->UpdateInfo();
    }
    // This invokes OnQuestUpdate directly. Going through Send would call UpdateQuestsGraphics
    // again after the event and recurse without end.
    SendUpdateQuest(HasUncollected());
}

void QuestManager::RefreshQuests() {
    if (!GameData::CheckInternetAvailability()) {
        NoInternetPopup::Show(nullptr);
        return;
    }
    // The ad reports back later, so the callback holds a Ref and checks it instead of using a bare
    // `this`.
    Ref<QuestManager> self(this);
    AdController::ShowRewarded(RefreshPlacement, [self] {
        if (self) self->CompleteMethod();
    });
}

// When no new set can be drawn the stored ids stay as they were, and LoadQuests merely rebuilds
// the same quests.
void QuestManager::CompleteMethod() {
    RefreshQuestsData();
    LoadQuests();
}

void QuestManager::ShowQuestWindow() {
    QuestManager* m = Instance;
    if (!m) return;
    if (m->clickBlocker) m->clickBlocker->SetActive(true);
    if (m->QuestWindow) m->QuestWindow->SetActive(true);
}

void QuestManager::CloseQuestWindow() {
    QuestManager* m = Instance;
    if (!m) return;
    if (m->clickBlocker) m->clickBlocker->SetActive(false);
    if (m->QuestWindow) m->QuestWindow->SetActive(false);
}

void QuestManager::ShowQuestWindowForTheFirstTime() {
    QuestManager* m = Instance;
    if (!m || m->questWindowWasShownFirstTime) return;
    // Set even when no window is attached yet: windowDue_ then carries the request to
    // AttachWindow, and further calls do nothing.
    m->questWindowWasShownFirstTime = true;
    if (m->QuestWindow) {
        ShowQuestWindow();
    } else {
        m->windowDue_ = true;
    }
}

void QuestManager::ShowQuestReward() {
    QuestManager* m = Instance;
    if (!m || !m->questRewardCanvasGroup) return;
    GameObject& notice = *m->questRewardCanvasGroup;
    // A second notice can come while the first is still fading. Without this the old fade would go
    // on and its OnComplete would hide the new notice. Kill finds the tweens by their target, so
    // each tween below must set it.
    Tweens::Kill(notice);
    notice.SetActive(true);
    // The notice moves 90 units in Y while its alpha goes from 1 to 0; both share the duration and
    // the ease, so they end together.
    constexpr float kFrom = 175, kTo = 265, kSeconds = 1.5f;
    if (RectTransform* rect = notice.GetComponent<RectTransform>()) {
        rect->anchoredPosition.y = kFrom;
        Tweens::AnchorPosY(*rect, kTo, kSeconds).SetEase(Ease::InOutQuint).SetUpdate(true).SetTarget(notice);
    }
    std::vector<Ref<Graphic>> graphics;
    // Held as Refs, so a graphic destroyed during the fade is skipped by the check in each step.
    for (Graphic* g : notice.GetComponentsInChildren<Graphic>(true)) graphics.emplace_back(g);
    Ref<GameObject> held(&notice);
    Tweens::Value(1, 0, kSeconds,
                  [graphics](float alpha) {
                      for (const Ref<Graphic>& g : graphics) {
                          if (g) g->color.a = alpha;
                      }
                  })
        .SetEase(Ease::InOutQuint)
        .SetUpdate(true)
        .SetTarget(notice)
        .OnComplete([held] {
            if (held) held->SetActive(false);
        });
}

void QuestManager::Describe(ComponentClass<QuestManager>& c) {
    c.Field("questRewardCanvasGroup", &QuestManager::questRewardCanvasGroup)
        .Template("questPrefab", &QuestManager::questPrefab);
}

}  // namespace crumple
