// The motion tracker stores the distance driven in long stretches, as each report is a write
// to the store, without moving a drive quest's finish: the quest completes on the metre that
// reaches its goal, and what is still unreported is stored as the map ends.
#include "game/progression/game_data.h"
#include "tests/game/quests/quest_fixture.h"

namespace crumple::test {
namespace {

class MotionTrackerTest : public QuestTest {
protected:
    void Yard() {
        Session().IsDerbyMode = false;
        UseGameScenes();
        Arena();
    }
    void DriveOff() {
        car = PlayerCar();
        Frames(40);  // standing on its wheels
        car->GetComponent<VehicleController>()->StartEngine();
        VehicleRegistry::PlayerInput().throttle = 1;
    }
    QuestsRealtime& Tracker() { return *manager->GetComponent<QuestsRealtime>(); }
    GameObject* car = nullptr;
};

TEST_F(MotionTrackerTest, ADriveQuestCompletesOnItsMetreAndTheRestIsStoredAsTheMapEnds) {
    Yard();
    int id = MakeCurrent(QuestTypes::DriveDistance);
    Quest* quest = Live(id);
    ASSERT_TRUE(quest);
    const float toGo = 12;
    quest->setProgress(static_cast<float>(quest->Goal()) - toGo);
    float before = GameData::DrivenRecord();
    DriveOff();
    for (int i = 0; i < 60 * 10 && !quest->IsCompleted(); ++i) Frames(1);
    ASSERT_TRUE(quest->IsCompleted()) << "never drove " << toGo << " m";
    float stored = GameData::DrivenRecord() - before;
    EXPECT_GE(stored, toGo);
    EXPECT_LT(stored, toGo + QuestsRealtime::kReportMetres + 1) << "completed well past its goal";

    Frames(60);  // driving on, short of the next stretch
    float unreported = Tracker().unreportedDistance;
    ASSERT_GT(unreported, QuestsRealtime::kReportMetres);
    ASSERT_LT(unreported, QuestsRealtime::kStoreMetres);
    LoadSceneNow("Elsewhere", [] {});
    EXPECT_FLOAT_EQ(Tracker().unreportedDistance, 0);
    EXPECT_NEAR(GameData::DrivenRecord() - before, stored + unreported, 0.5f);
}

}  // namespace
}  // namespace crumple::test
