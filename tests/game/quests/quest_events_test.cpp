// Every kind of quest advances from the game's own event in a scene where it happens: derby
// fights, barrels, online kills and damage, parts torn off, stunt scores and combos, coins,
// rims, and the motion tracker's driving, flights, falls and fast jumps.
#include <functional>

#include "game/modes/barrel.h"
#include "game/modes/coins_container.h"
#include "game/modes/derby_manager.h"
#include "game/modes/derby_room.h"
#include "game/modes/score_counter.h"
#include "game/vehicle/body_damage.h"
#include "game/vehicle/disassemble_manager.h"
#include "game/vehicle/disassemble_part.h"
#include "tests/game/quests/quest_fixture.h"

namespace crumple::test {
namespace {

// A room of three players as this client, the master, sees it.
class ThreePlayerRoom : public DerbyRoom {
public:
    // Player id, then property key, then the value as text. Writing here directly, unlike
    // SetPlayerProperty, notifies nobody.
    std::map<std::string, std::map<std::string, std::string>> properties;
    DerbyManager* manager = nullptr;

    bool IsMasterClient() const override { return true; }
    std::string LocalUserId() const override { return "A"; }
    std::vector<Player> Players() const override { return {{"A", "Ann"}, {"B", "Bob"}, {"C", "Cid"}}; }
    std::string PlayerProperty(const std::string& id, const std::string& key) const override {
        auto p = properties.find(id);
        if (p == properties.end() || !p->second.count(key)) return "";
        return p->second.at(key);
    }
    void SetPlayerProperty(const std::string& id, const std::string& key, int value) override {
        properties[id][key] = std::to_string(value);
        // The manager is told within the same call, so a kill has been handled by the time the
        // setter returns. Until a manager is attached, values are stored silently.
        if (manager) manager->OnPlayerPropertiesUpdate(id, key == DerbyManager::kKills);
    }
    // Remote calls go nowhere: the other two players exist only as entries in the list.
    void Call(const std::string&, Target, const std::string&, const std::vector<std::string>&) override {}
    void RemoveBufferedCalls() override {}
};

// Row's function takes the fixture by reference and the fixture is parameterised by Row, so one of
// them has to be declared ahead.
class QuestEventsTest;
struct Row {
    QuestTypes type;
    std::function<void(QuestEventsTest&)> play;
};

class QuestEventsTest : public QuestTest, public ::testing::WithParamInterface<Row> {
public:
    // The fixture owns the room. Rows that play offline leave it null, which delete accepts.
    ~QuestEventsTest() override { delete room; }
    // What the rows of the table use.
    using QuestTest::Car;
    using QuestTest::Frames;
    using QuestTest::PlayerCar;
    using QuestTest::PlayerHealth;
    using QuestTest::Session;

    void Yard() {
        Session().IsDerbyMode = false;
        UseGameScenes();
        Arena();
    }
    // The player's car standing in the yard.
    GameObject* StandingCar(Vector3 at = {0, 0.5f, 0}) {
        GameObject* car = PlayerCar(at);
        // The car is placed above the ground, so these frames let it drop and settle before a row
        // uses it.
        Frames(40);
        return car;
    }
    // The car taken up off its wheels (the drop after it was placed counts for nothing).
    static void Lift(GameObject& car, float height, Vector3 velocity = {}) {
        auto* body = car.GetComponent<Rigidbody>();
        // The car also goes back to the middle of the yard, whatever its position was, and its old
        // velocity is replaced, by zero unless the row gives one.
        body->setPosition({0, height, 0});
        body->setVelocity(velocity);
    }
    void OnlineRoom(int leaderKills) {
        Yard();
        room = new ThreePlayerRoom();
        // C's kills are stored before the manager exists, so they raise no update. The leaderboard
        // call at the end then ranks the players with C in front whenever leaderKills is above
        // zero.
        room->properties["C"][DerbyManager::kKills] = std::to_string(leaderKills);
        derby = GameObject::Create("DerbyManager")->AddComponent<DerbyManager>();
        derby->room = room;
        room->manager = derby;
        Frames(1);
        derby->UpdateLeaderboard();
    }
    // Sets up the yard itself, so a row that uses it must not call Yard as well. The counter is
    // stepped by hand and needs no real car.
    ScoreCounter& Counter() {
        Yard();
        auto* counter = GameObject::Create("PlayerCar")->AddComponent<ScoreCounter>();
        Frames(1);
        return *counter;
    }
    static void Steps(ScoreCounter& c, float seconds, bool drifting, bool airborne) {
        // Adding a half rounds to the nearest step, so float error can't drop one: 3.2 s gives 192
        // steps of a sixtieth.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) c.Step(1.0f / 60, drifting, airborne);
    }
    // The derby fixture's arena, the fight started.
    void DerbyFight() {
        Open();
        Fight();
    }
    void WinTheDerby() {
        WreckAllBots();
        RealSeconds(1);
    }

    ThreePlayerRoom* room = nullptr;
    DerbyManager* derby = nullptr;
};

TEST_P(QuestEventsTest, TheQuestAdvancesFromItsGameEvent) {
    const Row& row = GetParam();
    // The quest has to be current and live before the event is played, since progress is counted
    // as events arrive.
    int id = MakeCurrent(row.type);
    Quest* quest = Live(id);
    ASSERT_TRUE(quest);
    ASSERT_EQ(quest->Progress(), 0);
    row.play(*this);
    // Looked up again by id instead of reusing the earlier pointer, as the live quests may have
    // been rebuilt during play.
    quest = Live(id);
    ASSERT_TRUE(quest) << "the quest stays in the set while it counts";
    // Any progress is enough; the goals differ between kinds and aren't meant to be reached here.
    EXPECT_GT(quest->Progress(), 0) << QuestTypeName(row.type);
}

const Row kRows[] = {
    {QuestTypes::DealDerbyDamage,
     [](QuestEventsTest& t) {
         t.Session().MultiplayerMode = true;
         t.Yard();
         GameObject* own = t.StandingCar();
         GameObject* other = t.Car(CarCatalog::All().front().name, {0, 0.5f, 6});
         t.Frames(40);
         Collision hit;
         hit.collider = other->GetComponentInChildren<Collider>();
         // The impact is handed straight to the damage code, so the row doesn't depend on driving
         // one car into the other.
         own->GetComponent<BodyDamage>()->ProcessImpact({0, 0.6f, 2}, {0, 0, -20}, hit, 60);
     }},
    {QuestTypes::DerbyKillOther, [](QuestEventsTest& t) {
         t.OnlineRoom(0);
         t.derby->AddPointToPlayer("A", "B");
     }},
    {QuestTypes::ReceiveDerbyDamage, [](QuestEventsTest& t) {
         t.DerbyFight();
         t.PlayerHealth().DamageCar(10);
     }},
    {QuestTypes::Disassemble, [](QuestEventsTest& t) {
         t.Yard();
         t.StandingCar()->GetComponent<DisassembleManager>()->parts.frontBamper->Disassemble(100.0f);
     }},
    {QuestTypes::GetScore, [](QuestEventsTest& t) {
         ScoreCounter& c = t.Counter();
         QuestEventsTest::Steps(c, 2, true, false);   // a drift
         QuestEventsTest::Steps(c, 3.2f, false, false);  // closed and paid
     }},
    {QuestTypes::FallFromHeight, [](QuestEventsTest& t) {
         t.Yard();
         t.Lift(*t.StandingCar(), 7);  // dropped from 7 m
         t.Frames(120);
     }},
    {QuestTypes::CollectCoin, [](QuestEventsTest& t) {
         t.Yard();
         GameObject* coins = GameObject::Create("Coins");
         // The coin is made a child of Coins before the container is added, and the car arrives
         // two frames later, once both are in place.
         Assets::Instantiate("Props/Coin", {0, 0.8f, 0}, Quaternion::identity(), &coins->transform());
         coins->AddComponent<CoinsContainer>();
         t.Frames(2);
         t.PlayerCar({0, 1.5f, 0});  // dropped onto the coin
         t.Frames(60);
     }},
    {QuestTypes::GetCombo, [](QuestEventsTest& t) {
         ScoreCounter& c = t.Counter();
         // Drift, a pause, air, a pause, drift: the multiplier goes 1, 2, 3.
         for (bool drift : {true, false, true}) {
             QuestEventsTest::Steps(c, 1.5f, drift, !drift);
             // The 0.3 s pause is far shorter than the 3.2 s that closes a series in the GetScore
             // row, so the three stunts count as one combo.
             QuestEventsTest::Steps(c, 0.3f, false, false);
         }
     }},
    {QuestTypes::DerbyWin, [](QuestEventsTest& t) {
         t.DerbyFight();
         t.WinTheDerby();
     }},
    {QuestTypes::BlowUpOnBarrel, [](QuestEventsTest& t) {
         t.DerbyFight();
         GameObject* barrel = Assets::Instantiate("Props/Barrel");
         barrel->transform().localPosition = CarContainer::Instance->currCar->transform().position() + Vector3{2.5f, 0, 0};
         t.Frames(1);
         barrel->GetComponent<ExplodeBarrel>()->Detonation();
         t.Frames(5);
     }},
    {QuestTypes::KillDerbyLeader, [](QuestEventsTest& t) {
         t.OnlineRoom(2);
         // C holds two kills and the others none, so this victim is the leader.
         t.derby->AddPointToPlayer("A", "C");
     }},
    {QuestTypes::DriveDistance, [](QuestEventsTest& t) {
         t.Yard();
         t.StandingCar()->GetComponent<VehicleController>()->StartEngine();
         VehicleRegistry::PlayerInput().throttle = 1;
         t.Frames(120);
         // The player input is shared static state, so the throttle is released before the next
         // row runs.
         VehicleRegistry::PlayerInput().throttle = 0;
     }},
    {QuestTypes::FlyDistance, [](QuestEventsTest& t) {
         t.Yard();
         t.Lift(*t.StandingCar(), 7);
         t.Frames(120);
     }},
    {QuestTypes::ChangeDisks, [](QuestEventsTest& t) {
         t.Yard();
         auto* stats = t.StandingCar()->GetComponent<CarStats>();
         // Always picks a different rim: 1 becomes 3, 39 becomes 41 and 40 wraps round to 2.
         // Saving an unchanged id might not count as a change.
         stats->CurrentRimsId = stats->CurrentRimsId % 40 + 2;
         stats->SaveWheelsUpgrades();
     }},
    {QuestTypes::JumpWithSpeed, [](QuestEventsTest& t) {
         t.Yard();
         // Thrown off at 90 km/h from 12 m up: well over a second in the air.
         t.Lift(*t.StandingCar(), 12, {0, 0, 25});
         // Three seconds of frames, enough for the flight and the landing.
         t.Frames(180);
     }},
    {QuestTypes::DerbyWinNoBarrels, [](QuestEventsTest& t) {
         t.DerbyFight();
         t.WinTheDerby();
     }},
    {QuestTypes::DerbyWinWithHP, [](QuestEventsTest& t) {
         t.DerbyFight();
         CarHealth& health = t.PlayerHealth();
         // Set before the bots are wrecked, so the health is already low when the win is counted.
         health.setCarHp(health.originalCarHP * 0.2f);  // a battered car, 20 % left
         t.WinTheDerby();
     }},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, QuestEventsTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             // The kind's name becomes the test's name. These must be unique
                             // within the suite, so a kind can have only one row.
                             return std::string(QuestTypeName(info.param.type));
                         });

}  // namespace
}  // namespace crumple::test
