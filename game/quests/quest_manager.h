#pragma once
// The daily quests' owner for the whole run: the current set of three (ids stored under
// "CurrentQuests", slot = difficulty), the live quests listening to the game's reports, the
// rows of the quest window while the garage shows one, the quest-complete notice, the reroll
// after a rewarded ad, and the window's open and close. It lives in the loading scene and
// survives every scene change, so quests count in every map.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/quests/quest.h"
#include "game/quests/quest_events.h"
#include "platform/engine.h"

namespace crumple {

class QuestUI;

class QuestManager : public Component {
public:
    static void Describe(ComponentClass<QuestManager>& c);
    static constexpr int QuestsCount = 3;
    static inline QuestManager* Instance = nullptr;
    static constexpr std::string_view CurrentQuestsKey = "CurrentQuests";
    static constexpr const char* RefreshPlacement = "[QuestManager].RefreshQuests()";
    // Free money is ready on a first run: its stamp starts long ago.
    static constexpr int kFirstFreemoneyYear = 2021;

    // The quest-complete notice (scene-configured, on the manager's own canvas) and the
    // template of one row of the window.
    Ref<GameObject> questRewardCanvasGroup;
    std::string questPrefab = "Quests/QuestRow";
    // The window's parts, handed over by the garage's QuestsWindow while it lives.
    Ref<GameObject> QuestWindow;
    Ref<GameObject> questsUIContnet;
    Ref<GameObject> clickBlocker;
    Ref<GameObject> refreshButtonGameObj;

    std::vector<QuestData> allQuests;
    std::vector<Ref<QuestUI>> questUIList;  // free-money row first
    bool questWindowWasShownFirstTime = false;
    QuestEvents events;

    void Awake() override;
    void OnDestroy() override;

    // The stored set; fewer than three ids draw a new set first.
    static std::vector<int> Quests();
    static void setQuests(const std::vector<int>& ids);
    // Draws a new set of three (false, the stored set unchanged, when it cannot).
    static bool RefreshQuestsData();
    // Draws a replacement for that quest into its slot.
    static bool RefreshSpecificQuest(int questId);

    // Rebuilds the live quests (and the window's rows) from the stored set.
    void LoadQuests();
    void AddFreemoneyQuest();
    // Refreshes every row and tells the quest buttons whether a reward waits.
    void UpdateQuestsGraphics();
    bool HasUncollected() const;
    // Metres left to the goal of the nearest unfinished drive quest; infinity when none is live.
    float DriveMetresToGoal() const;
    const std::vector<std::unique_ptr<Quest>>& LiveQuests() const { return quests_; }

    // The reroll control: a rewarded ad, then a new set.
    void RefreshQuests();
    void CompleteMethod();

    // The garage's window hands over its parts and gets its rows.
    void AttachWindow(GameObject* window, GameObject* content, GameObject* blocker, GameObject* refreshButton);

    static void ShowQuestWindow();
    static void CloseQuestWindow();
    // The window greets the first garage visit of a run: opened once, here or, when the
    // garage asks before its window has handed itself over, as soon as it does.
    static void ShowQuestWindowForTheFirstTime();
    static void ShowQuestReward();

    // The game's reports, raised to the quests of the current set.
    void SendUpdateQuest(bool hasUncollected) { events.OnQuestUpdate.Invoke(hasUncollected); }
    void SendDerbyKillOther() { Send(events.OnDerbyKillOther); }
    void SendReceiveDerbyDamage(int damage) { Send(events.OnReceiveDerbyDamage, damage); }
    void SendDisassemble(DisassemblePart& part) { Send(events.OnDisassemble, part); }
    void SendScore(int score, scoretype type) { Send(events.OnGetScore, score, type); }
    void SendFallFromHeight(float height) { Send(events.OnFallFromHeight, height); }
    void SendCoinCollected() { Send(events.OnCollectCoin); }
    void SendGetCombo(int combo) { Send(events.OnGetCombo, combo); }
    void SendDerbyWin() { Send(events.OnDerbyWin); }
    void SendBlowUpOnBarrel() { Send(events.OnBlowUpOnBarrel); }
    void SendKillDerbyLeader() { Send(events.OnKillDerbyLeader); }
    void SendDriveDistance(float metres) { Send(events.OnDriveDistance, metres); }
    void SendFlyDistance(float metres) { Send(events.OnFlyDistance, metres); }
    void SendDealDerbyDamage(float damage) { Send(events.OnDealDerbyDamage, damage); }
    void SendChangeDisks() { Send(events.OnChangeDisks); }
    void SendJumpWithSpeed(float speed) { Send(events.OnJumpWithSpeed, speed); }
    void SendDerbyWinNoBarrels(bool touched, bool win) { Send(events.OnDerbyWinNoBarrels, touched, win); }
    void SendDerbyWinWithHP(float percent) { Send(events.OnDerbyWinWithHP, percent); }

private:
    template <typename... Args, typename... Given>
    void Send(Listeners<Args...>& event, Given&&... args) {
        if (event.empty()) return;
        event.Invoke(std::forward<Given>(args)...);
        UpdateQuestsGraphics();
    }
    void ListenToTheGame();
    void StopListening();
    void DestroyRows();
    // A row named for scripts: "FreeMoney", "Quest0" .. "Quest2" by slot.
    QuestUI* AddRow(const std::string& name);
    bool HasUncollectedQuest() const;

    std::vector<std::unique_ptr<Quest>> quests_;
    std::vector<std::function<void()>> unhook_;
    bool windowDue_ = false;  // opened for the first time before a window was attached
};

}  // namespace crumple
