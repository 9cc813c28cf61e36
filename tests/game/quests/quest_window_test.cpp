// The daily quests as a player meets them in the garage: the window's rows, collecting and
// the five seconds of the x2 reward, free money every 30 minutes, the daily set turning on the
// trusted clock, the reroll after a rewarded ad, and what a restart keeps.
#include <algorithm>
#include <set>

#include "game/modes/play_events.h"
#include "game/quests/new_quests_timer.h"
#include "game/quests/quest_clock.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_ui.h"
#include "game/vehicle/tuning_events.h"
#include "platform/format.h"
#include "tests/game/garage/garage_fixture.h"

namespace crumple::test {
namespace {

using K = GameConstants;
// The paths of the window's buttons are built on this one. Callers wrap it in std::string first,
// because + does not join a string_view and a literal.
constexpr std::string_view kWindow = "GarageCanvas/QuestsWindow";

// The helpers look at the quests from two sides: Set() reads the ids as they are stored, Row() the
// rows as the window shows them. Many tests compare the two, since a quest that is replaced must
// change in both places.
class QuestWindowTest : public GarageTest {
protected:
    // The home window after the first car, the quest window's greeting closed (the greeting
    // has its own tests): each test opens the window with its button.
    std::unique_ptr<GameRun> EnterWithFirstCar() {
        // The qualified name picks the base fixture's version; unqualified, this function would
        // call itself. The checks below are EXPECT and not ASSERT because an ASSERT returns
        // without a value, which does not compile in a function that returns the run.
        auto run = GarageTest::EnterWithFirstCar();
        EXPECT_TRUE(Shown(Manager().QuestWindow)) << "the window greets the run's first visit";
        EXPECT_TRUE(Press(std::string(kWindow) + "/CloseButton"));
        run->Frames(1);
        return run;
    }
    // Looks the instance up on each call and keeps nothing, so the restart test does not hold on
    // to the first run's manager. It needs a live run, as the pointer is dereferenced unchecked.
    static QuestManager& Manager() { return *QuestManager::Instance; }
    // The index in the result is the slot, 0 to 2, and the value is the quest's id.
    static std::vector<int> Set() { return PrefsArray::GetIntArray(QuestManager::CurrentQuestsKey); }
    // Searches without the first and the last record, since a draw gives neither of them. The kind
    // has to occur in between. The result is a copy, because the loaded list ends with this
    // function.
    static QuestData Record(QuestTypes type) {
        std::vector<QuestData> all = QuestData::LoadAll();
        return *std::find_if(all.begin() + 1, all.end() - 1, [type](const QuestData& q) { return q.questType == type; });
    }
    // The current set made of these kinds (slot 0 first), each from nothing.
    static std::vector<int> MakeCurrent(std::vector<QuestTypes> kinds) {
        std::vector<int> ids;
        for (QuestTypes kind : kinds) {
            QuestData q = Record(kind);
            // Progress is stored under the quest's id, so a quest that was already drawn or played
            // in this run would otherwise come back with its old count.
            Quest::ResetStoredState(q.id, q.questType);
            ids.push_back(q.id);
        }
        // The ids are stored before LoadQuests runs: it takes no arguments and works from what is
        // stored. The other way round, the manager would keep the set drawn on entry while Set()
        // already names the new one.
        QuestManager::setQuests(ids);
        Manager().LoadQuests();
        return ids;
    }
    // Row 0 is the free money, so the quest of slot n is in row n + 1: slot 1 is Row(2). A missing
    // row makes at() throw instead of reading past the list. After a replacement, ask for the row
    // again and do not reuse the old reference.
    static QuestUI& Row(std::size_t i) { return *Manager().questUIList.at(i); }
    static bool Open() { return Press("GarageCanvas/CarsPanel/QuestsButton"); }
    // False for an empty reference as well as for a hidden object. It asks activeInHierarchy, so a
    // button that is itself switched on still counts as hidden while its row or window is off.
    static bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
    static std::string TextOf(const Ref<Text>& t) { return t ? t->text : ""; }
    // Moves a stored time into the past instead of waiting for it. The time is taken from
    // TimeManager, the clock the later checks also compare with, and not from the system clock
    // directly.
    static void Stamp(std::string_view key, std::chrono::seconds ago) {
        quest_clock::Write(key, TimeManager::UtcNow() - ago);
    }
};

TEST_F(QuestWindowTest, TheWindowShowsFreeMoneyFirstThenTheThreeQuestsOfAFreshDraw) {
    auto run = EnterWithFirstCar();
    std::vector<int> ids = Set();
    ASSERT_EQ(ids.size(), 3u);
    std::size_t records = QuestData::LoadAll().size();
    // A set drops duplicates, so three ids that leave three elements are all different.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 3u) << "three different quests";
    for (int id : ids) {
        EXPECT_GT(id, 0) << "the first record is never drawn";
        // With 10 records the highest index is 9, so the ids allowed here are 1 to 8.
        EXPECT_LT(id, static_cast<int>(records) - 1) << "nor the last";
    }
    EXPECT_FALSE(Shown(Manager().QuestWindow));
    ASSERT_TRUE(Open());
    run->Frames(2);
    EXPECT_TRUE(Shown(Manager().QuestWindow));
    EXPECT_TRUE(Shown(Manager().clickBlocker));
    ASSERT_EQ(Manager().questUIList.size(), 4u);
    EXPECT_TRUE(Row(0).isFreemoney);
    for (std::size_t slot = 0; slot < 3; ++slot) {
        QuestUI& row = Row(slot + 1);
        ASSERT_TRUE(row.questInfo);
        // Ties the screen to the store: the ids at index 0, 1 and 2 of the stored set appear in
        // rows 1, 2 and 3, in that order.
        EXPECT_EQ(row.GetQuestID(), ids[slot]);
        EXPECT_EQ(row.questInfo->difficulty, static_cast<int>(slot)) << "the slot is the difficulty";
        EXPECT_EQ(TextOf(row.Goal), "0/" + std::to_string(row.questInfo->Goal()));
    }
    // A first run's free money is ready at once, and the button pulses for it.
    EXPECT_TRUE(Row(0).isFreemoneyReady);
    EXPECT_TRUE(Shown(Row(0).CollectButton));
    EXPECT_TRUE(Manager().HasUncollected());
    ASSERT_TRUE(Press(std::string(kWindow) + "/CloseButton"));
    run->Frames(1);
    EXPECT_FALSE(Shown(Manager().QuestWindow));
    EXPECT_FALSE(Shown(Manager().clickBlocker));
}

TEST_F(QuestWindowTest, CollectingPaysOnceThenANewQuestTakesTheSlotAfterFiveSeconds) {
    auto run = EnterWithFirstCar();
    // The rims quest goes to slot 1 on purpose. Its goal grows with the slot's difficulty: one
    // change in slot 0, two in slot 1, so here there is a half-done state to check.
    std::vector<int> before = MakeCurrent({QuestTypes::GetScore, QuestTypes::ChangeDisks, QuestTypes::DriveDistance});
    ASSERT_TRUE(Open());
    run->Frames(2);
    // The rims quest in slot 1 takes two changes of rims.
    TuningEvents::SendChangeDisks.Invoke();
    ASSERT_FALSE(Row(2).questInfo->IsCompleted());
    TuningEvents::SendChangeDisks.Invoke();
    QuestUI& row = Row(2);
    ASSERT_TRUE(row.questInfo && row.questInfo->IsCompleted());
    EXPECT_TRUE(Shown(row.CollectButton));
    // The quest counts as completed when its goal is reached, before the player collects anything.
    EXPECT_EQ(GameData::QuestsCompleted(), 1);
    // Read before collecting, as the checks below compare against this amount plus one reward,
    // including the last one after the quest has been replaced.
    float money = GameData::Money();
    int reward = row.questInfo->Reward();
    row.CollectReward();
    row.CollectReward();  // a second tap in the same moment pays nothing more
    EXPECT_FLOAT_EQ(GameData::Money(), money + static_cast<float>(reward));
    EXPECT_FALSE(Shown(row.CollectButton));
    run->Frames(3);
    EXPECT_TRUE(Shown(row.CollectX2Button));
    // Three frames are a tenth of a second, so 4.9 s are left, and the label drops the fraction.
    EXPECT_EQ(TextOf(row.RemainTime), "00:04");
    EXPECT_EQ(Set(), before) << "the slot waits out the five seconds";

    // 156 frames, a little more than the whole five seconds, so the countdown ends inside this
    // call however the three frames before are counted.
    run->Frames(static_cast<int>(5.2 * 30));
    std::vector<int> after = Set();
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[2], before[2]);
    // Compared with all three old ids, not just the one that left, because a quest from a
    // neighbouring slot would put the same quest in the set twice.
    EXPECT_EQ(std::count(before.begin(), before.end(), after[1]), 0) << "none of the old set comes back";
    ASSERT_EQ(Manager().questUIList.size(), 4u);
    EXPECT_EQ(Row(2).GetQuestID(), after[1]);
    EXPECT_EQ(Row(2).questInfo->difficulty, 1) << "the new quest keeps the slot's difficulty";
    // Letting the x2 offer run out pays nothing: the money still shows the single reward.
    EXPECT_FLOAT_EQ(GameData::Money(), money + static_cast<float>(reward));
}

TEST_F(QuestWindowTest, TheX2WithinFiveSecondsPaysTheRewardAgainAndReplacesTheQuestAtOnce) {
    auto run = EnterWithFirstCar();
    std::vector<int> before = MakeCurrent({QuestTypes::ChangeDisks, QuestTypes::GetScore, QuestTypes::DriveDistance});
    ASSERT_TRUE(Open());
    run->Frames(2);
    // One change is enough here, as the quest sits in slot 0, the easiest.
    TuningEvents::SendChangeDisks.Invoke();
    int reward = Row(1).questInfo->Reward();
    float money = GameData::Money();
    Row(1).CollectReward();
    // One second of the five, so the offer is still open when the button is pressed.
    run->Frames(30);
    ASSERT_TRUE(Shown(Row(1).CollectX2Button));
    ASSERT_TRUE(Row(1).CollectX2Button->GetComponent<Button>()->Press());  // the ad is watched at once
    run->Frames(2);
    EXPECT_EQ(run->ads.lastRewardedPlacement(), "[QuestUI].CollectWithReward()");
    // The base was read before the first collect. With a reward of 100, collecting adds 100 and
    // the x2 adds another 100, which makes money + 200.
    EXPECT_FLOAT_EQ(GameData::Money(), money + 2.0f * static_cast<float>(reward));
    EXPECT_NE(Set()[0], before[0]) << "replaced without waiting out the five seconds";
    EXPECT_EQ(Set()[1], before[1]);
}

// The quest-complete notice rises from 175 to 265 and fades out on one curve in a second and a
// half, then goes; a second quest done meanwhile starts it again from the bottom.
TEST_F(QuestWindowTest, TheNoticeRisesAsItFadesAndGoesAfterASecondAndAHalf) {
    auto run = EnterWithFirstCar();
    GameObject& notice = *Manager().questRewardCanvasGroup;
    auto* rect = notice.GetComponent<RectTransform>();
    auto* title = notice.GetComponentInChildren<Text>(true);  // the notice starts hidden
    ASSERT_TRUE(rect && title);
    EXPECT_FALSE(notice.activeSelf());
    // The second pass starts while the notice of the first is still on its way up, so the check
    // for 175 right after ShowQuestReward proves that it starts over and does not continue from
    // where it was.
    for (int shown = 0; shown < 2; ++shown) {
        QuestManager::ShowQuestReward();
        EXPECT_TRUE(notice.activeSelf());
        EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 175);
        for (int frame = 0; frame < 20; ++frame) {
            run->Frames(1);
            // 90 is the whole way from 175 to 265. Halfway, at 220, risen is 0.5 and the title's
            // alpha has to be 0.5 too. Comparing the two with each other keeps the check
            // independent of the shape of the curve.
            const float risen = (rect->anchoredPosition.y - 175) / 90;
            EXPECT_NEAR(title->color.a, 1 - risen, 0.01f) << "frame " << frame;
        }
        EXPECT_GT(rect->anchoredPosition.y, 185) << "on its way up after 0.67 s";
        EXPECT_LT(rect->anchoredPosition.y, 255);
    }
    // 47 frames on top of the 20 already run since the second start, which is past the second and
    // a half.
    run->Frames(static_cast<int>(1.5 * 30) + 2);
    EXPECT_FALSE(notice.activeSelf());
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 265);
}

TEST_F(QuestWindowTest, ReopeningTheWindowReplacesACollectedQuestAtOnce) {
    auto run = EnterWithFirstCar();
    std::vector<int> before = MakeCurrent({QuestTypes::ChangeDisks, QuestTypes::GetScore, QuestTypes::DriveDistance});
    ASSERT_TRUE(Open());
    run->Frames(2);
    TuningEvents::SendChangeDisks.Invoke();
    Row(1).CollectReward();
    ASSERT_TRUE(Press(std::string(kWindow) + "/CloseButton"));
    // The frames run with the window shut, so a countdown that went on without it would have a
    // chance to show.
    run->Frames(2);
    EXPECT_EQ(Set(), before) << "a closed window counts nothing down";
    ASSERT_TRUE(Open());
    run->Frames(2);
    // Only a few frames have passed since the collect, far fewer than five seconds, so it is the
    // row being shown again that replaces the quest.
    EXPECT_NE(Set()[0], before[0]);
}

TEST_F(QuestWindowTest, FreeMoneyWaitsItsThirtyMinutesFromTheLastCollect) {
    auto run = EnterWithFirstCar();
    // Collected 29 min 58 s ago.
    Stamp(K::FreemoneySavedTime, std::chrono::seconds(30 * 60 - 2));
    // Loads again after the stamp was written, so that the rows start from the new time and not
    // from the state they had on entry.
    Manager().LoadQuests();
    ASSERT_TRUE(Open());
    run->Frames(2);
    QuestUI& free = Row(0);
    EXPECT_FALSE(free.isFreemoneyReady);
    EXPECT_FALSE(Shown(free.CollectButton));
    EXPECT_EQ(TextOf(free.RemainTime), "00:02");
    float money = GameData::Money();
    // Called directly, because the hidden button offers no way to press it. The refusal therefore
    // has to come from CollectReward itself.
    free.CollectReward();
    EXPECT_FLOAT_EQ(GameData::Money(), money) << "not before its time";

    // These 60 frames follow the two already run, so the remaining two seconds are over.
    run->Frames(2 * 30);
    ASSERT_TRUE(free.isFreemoneyReady);
    ASSERT_TRUE(Shown(free.CollectButton));
    ASSERT_TRUE(free.CollectButton->GetComponent<Button>()->Press());
    EXPECT_FLOAT_EQ(GameData::Money(), money + K::FreeMoneyButtonReward);
    auto stamped = quest_clock::Read(K::FreemoneySavedTime);
    ASSERT_TRUE(stamped);
    // The collect writes the present as the new start of the wait. The difference may have either
    // sign, hence the abs.
    EXPECT_LE(std::chrono::abs(*stamped - TimeManager::UtcNow()), std::chrono::seconds(1));
    run->Frames(6 * 30);  // the x2's five seconds pass
    EXPECT_FALSE(free.isFreemoneyReady);
    // Six seconds after the collect about 29:54 is left. Comparing just the first four characters
    // accepts 29:50 to 29:59, so a frame more or less does not matter.
    EXPECT_EQ(TextOf(free.RemainTime).substr(0, 4), "29:5") << "a new half hour from the collect";
    EXPECT_FALSE(Manager().HasUncollected());
}

TEST_F(QuestWindowTest, TheDailySetChangesAtTheDayBoundaryOfTheTrustedClockAndNotBefore) {
    auto run = EnterWithFirstCar();
    std::vector<int> before = MakeCurrent({QuestTypes::ChangeDisks, QuestTypes::GetScore, QuestTypes::DriveDistance});
    // Puts the last refresh 23:59:58 back, two seconds before the day is full. The 30 frames below
    // use up one of them, which leaves the 00:00:01 on the timer.
    Stamp(K::QuestsSavedTime, std::chrono::hours(24) - std::chrono::seconds(2));
    ASSERT_TRUE(Open());
    run->Frames(30);
    EXPECT_EQ(Set(), before);
    EXPECT_EQ(TextOf(Manager().QuestWindow->GetComponentInChildren<NewQuestsTimer>()->timerText), "00:00:01");

    // Two more seconds make three in all, one past the boundary.
    run->Frames(2 * 30);
    std::vector<int> after = Set();
    ASSERT_EQ(after.size(), 3u);
    for (int id : after) EXPECT_EQ(std::count(before.begin(), before.end(), id), 0) << id;
    auto stamped = quest_clock::Read(K::QuestsSavedTime);
    ASSERT_TRUE(stamped);
    // The refresh happened up to about a second before this check, so the tolerance is wider than
    // for a stamp written just now.
    EXPECT_LE(std::chrono::abs(*stamped - TimeManager::UtcNow()), std::chrono::seconds(2));
    EXPECT_EQ(TextOf(Manager().QuestWindow->GetComponentInChildren<NewQuestsTimer>()->timerText).substr(0, 5), "23:59");
}

TEST_F(QuestWindowTest, ADayThatTurnedWithTheWindowShutBringsItsSetOnTheNextSceneChange) {
    auto run = EnterWithFirstCar();
    std::vector<int> before = MakeCurrent({QuestTypes::ChangeDisks, QuestTypes::GetScore, QuestTypes::DriveDistance});
    // An hour past the boundary, and the window stays shut throughout, so its timer cannot be what
    // brings the new set.
    Stamp(K::QuestsSavedTime, std::chrono::hours(25));
    ASSERT_TRUE(SceneManager::LoadScene("TestTrack"));
    run->Frames(5);
    for (int id : Set()) EXPECT_EQ(std::count(before.begin(), before.end(), id), 0) << id;
}

TEST_F(QuestWindowTest, ARerollAfterTheRewardedAdReplacesAllThreeAndOnlyTheNewSetCounts) {
    auto run = EnterWithFirstCar();
    std::vector<int> before = MakeCurrent({QuestTypes::ChangeDisks, QuestTypes::GetScore, QuestTypes::DriveDistance});
    // Kept as the raw stored string, so the comparison after the reroll notices even a rewrite
    // with a nearly equal time.
    std::string dailyStamp = PrefsStore::GetString(K::QuestsSavedTime);
    ASSERT_TRUE(Open());
    run->Frames(2);
    ASSERT_TRUE(Press(std::string(kWindow) + "/RerollButton"));
    run->Frames(2);
    EXPECT_EQ(run->ads.lastRewardedPlacement(), QuestManager::RefreshPlacement);
    std::vector<int> after = Set();
    ASSERT_EQ(after.size(), 3u);
    for (int id : after) EXPECT_EQ(std::count(before.begin(), before.end(), id), 0) << id;
    EXPECT_EQ(PrefsStore::GetString(K::QuestsSavedTime), dailyStamp) << "the daily refresh keeps its time";
    ASSERT_EQ(Manager().questUIList.size(), 4u);

    // The quests that left hear nothing more.
    TuningEvents::SendChangeDisks.Invoke();
    // 500 points would show at once in the old score quest if it still listened. The checks read
    // the stored progress by the old ids, which MakeCurrent had cleared, so it must still be 0.
    PlayEvents::SendScore.Invoke(500, scoretype::drift);
    EXPECT_EQ(PrefsStore::GetInt(Format(Quest::ProgressKey, before[0]), 0), 0);
    EXPECT_EQ(PrefsStore::GetInt(Format(Quest::ProgressKey, before[1]), 0), 0);
}

TEST_F(QuestWindowTest, ProgressAndCollectedStateSurviveARestart) {
    // Declared outside the block because they must outlive the first run, which ends with the
    // block. The second run starts from what was stored.
    std::vector<int> ids;
    float money = 0;
    {
        auto run = EnterWithFirstCar();
        ids = MakeCurrent({QuestTypes::ChangeDisks, QuestTypes::GetScore, QuestTypes::DriveDistance});
        TuningEvents::SendChangeDisks.Invoke();
        PlayEvents::SendScore.Invoke(40, scoretype::drift);
        Manager().SendDriveDistance(12.5f);
        ASSERT_TRUE(Open());
        run->Frames(2);
        // The run ends well within the five seconds, so the quest is stored as collected but not
        // yet replaced. That is the state the next start has to deal with.
        Row(1).CollectReward();
        money = GameData::Money();
    }
    // The next run's greeting shows the rows, and a row shown again replaces its collected
    // quest at once; the other two carry their progress over.
    auto run = Enter();
    ASSERT_TRUE(Shown(Manager().QuestWindow));
    std::vector<int> after = Set();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), after[0]), 0) << "the collected quest was stored as collected";
    EXPECT_EQ(after[1], ids[1]);
    EXPECT_EQ(after[2], ids[2]);
    // This list has no entry for the free money, so its index is the slot itself, unlike the index
    // of Row().
    const auto& live = Manager().LiveQuests();
    ASSERT_EQ(live.size(), 3u);
    EXPECT_FALSE(live[0]->IsCompleted());
    EXPECT_FLOAT_EQ(live[1]->Progress(), 40);
    EXPECT_FALSE(live[1]->IsCompleted());
    EXPECT_FLOAT_EQ(live[2]->Progress(), 12.5f);
    EXPECT_FLOAT_EQ(GameData::Money(), money) << "the reward was saved with the profile";
}

}  // namespace
}  // namespace crumple::test
