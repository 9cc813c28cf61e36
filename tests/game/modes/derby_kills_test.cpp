// The online derby's kill count and leader against a stand-in for a room: the master client
// counts each wreck as a kill for the last toucher, the killer's own client is paid, the
// leader pays double and wears the mark.
#include <map>
#include <string>
#include <vector>

#include "game/modes/derby_events.h"
#include "game/modes/derby_manager.h"
#include "game/modes/derby_room.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/vehicle/bot_hp_slider.h"
#include "game/vehicle/car_health.h"
#include "tests/game/vehicle/damage_fixture.h"
#include "tests/support/game_scenes.h"

namespace crumple::test {
namespace {

// One client's view of a room; property changes come back to its manager as the service's
// notifications would.
class StandInRoom : public DerbyRoom {
public:
    // The defaults make this client both the master, which counts kills, and player A, who is paid
    // for them. A test switches either role off by changing the field.
    bool master = true;
    std::string local = "A";
    std::vector<Player> players{{"A", "Ann"}, {"B", "Bob"}, {"C", "Cid"}};
    std::map<std::string, std::map<std::string, std::string>> properties;
    std::vector<std::string> calls;
    DerbyManager* manager = nullptr;

    bool IsMasterClient() const override { return master; }
    std::string LocalUserId() const override { return local; }
    std::vector<Player> Players() const override { return players; }
    // An unknown player or key gives an empty string. The lookup uses find, so asking never
    // creates an entry.
    std::string PlayerProperty(const std::string& id, const std::string& key) const override {
        auto p = properties.find(id);
        if (p == properties.end()) return "";
        auto v = p->second.find(key);
        return v == p->second.end() ? "" : v->second;
    }
    // The value is stored before the manager is told, so a manager that reads the property back
    // sees the new count. The notification runs inside this call, not in a later frame. The
    // manager is null until the fixture links it.
    void SetPlayerProperty(const std::string& id, const std::string& key, int value) override {
        properties[id][key] = std::to_string(value);
        if (manager) manager->OnPlayerPropertiesUpdate(id, key == DerbyManager::kKills);
    }
    // Calls are only written down, not delivered. A line holds the method, the target and the
    // arguments in order, such as "ChangeManagerValues to D B B C", with "-" for an empty
    // argument. The recipient's id counts only for Target::One.
    void Call(const std::string& method, Target target, const std::string& to, const std::vector<std::string>& args) override {
        std::string line = method + (target == Target::One ? " to " + to : target == Target::AllViaServer ? " to all" : " to master");
        for (const std::string& a : args) line += " " + (a.empty() ? "-" : a);
        calls.push_back(line);
    }
    void RemoveBufferedCalls() override { calls.push_back("remove buffered"); }
};

class DerbyKillsTest : public DamageTest {
protected:
    // The manager and the room are linked to each other before the first frame runs, so the
    // manager's opening work already has a room to ask and to write to. The handlers capture this
    // fixture, which is why the destructor clears the events.
    DerbyKillsTest() {
        Arena();
        DerbyEvents::Clear();
        DerbyEvents::SendDerbyKillOther.Add([this] { ++kills; });
        DerbyEvents::SendKillDerbyLeader.Add([this] { ++leaderKills; });
        manager = GameObject::Create("DerbyManager")->AddComponent<DerbyManager>();
        manager->room = &room;
        room.manager = manager;
        Frames(1);
    }
    ~DerbyKillsTest() override { DerbyEvents::Clear(); }
    void SetKills(const std::string& id, int n) { room.properties[id][DerbyManager::kKills] = std::to_string(n); }

    StandInRoom room;
    DerbyManager* manager = nullptr;
    int kills = 0, leaderKills = 0;
};

// Nothing is called here: the one frame in the fixture's constructor is enough to choose the
// leader and write the zero.
TEST_F(DerbyKillsTest, TheMasterLeadsFromTheStartWithNoKills) {
    EXPECT_EQ(manager->GetCurrentLeaderID(), "A");
    EXPECT_EQ(room.PlayerProperty("A", DerbyManager::kKills), "0");
}

TEST_F(DerbyKillsTest, AWreckCountsOneKillForTheLastToucherAndPaysTheKiller) {
    float money = GameData::Money();
    // The first argument is the killer and the second the wrecked player. A is the local player as
    // well as the master, so this one call both counts the kill and pays for it.
    manager->AddPointToPlayer("A", "B");
    EXPECT_EQ(room.PlayerProperty("A", DerbyManager::kKills), "1");
    ASSERT_FALSE(room.calls.empty());
    EXPECT_EQ(room.calls.back(), "ChangeManagerValues to all A A B") << "last killer, leader, last killed";
    EXPECT_EQ(manager->_lastKiller, "A");
    EXPECT_EQ(manager->_lastKilled, "B");
    EXPECT_EQ(manager->_leaderboard["A"].Score, 1);
    EXPECT_EQ(manager->_leaderboard["B"].PlayerNickname, "Bob");
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(GameData::PlayersDestroyed(), 1);
    // The master led already; killing a player who does not lead pays once.
    EXPECT_FLOAT_EQ(GameData::Money(), money + GameConstants::MultiplayerDerbyKillReward);
    EXPECT_EQ(leaderKills, 0);

    // C now has 1 kill, level with A. A comes first in the room, so the lead passes to C only
    // because C killed last.
    manager->AddPointToPlayer("C", "A");
    EXPECT_EQ(room.PlayerProperty("C", DerbyManager::kKills), "1");
    EXPECT_EQ(kills, 1) << "another player's kill pays this client nothing";
    EXPECT_EQ(manager->GetCurrentLeaderID(), "C") << "a tie goes to the one who killed last";
}

TEST_F(DerbyKillsTest, KillingTheLeaderPaysDouble) {
    // Two kills keep C in front even after A's kill brings A to 1, so the double pay depends on
    // whom A wrecked and not on A taking the lead.
    SetKills("C", 2);
    manager->UpdateLeaderboard();
    ASSERT_EQ(manager->GetCurrentLeaderID(), "C");
    float money = GameData::Money();
    manager->AddPointToPlayer("A", "C");
    EXPECT_FLOAT_EQ(GameData::Money(), money + 2 * GameConstants::MultiplayerDerbyKillReward);
    EXPECT_EQ(leaderKills, 1);
    EXPECT_EQ(kills, 1);
}

TEST_F(DerbyKillsTest, TheLeaderHasMostKillsAndATieGoesToTheLastKillerElseTheFirstInTheRoom) {
    struct Case {
        int a, b, c;
        std::string lastKiller, leader;
    };
    // In {1, 1, 0} with C as last killer, C is not among those tied, so the tie falls to A, first
    // in the room. In {2, 3, 3} C is tied with B and killed last, so C leads although B is listed
    // earlier.
    for (const Case& t : {Case{0, 2, 1, "", "B"}, Case{1, 1, 0, "B", "B"}, Case{1, 1, 0, "C", "A"},
                          Case{0, 0, 0, "", "A"}, Case{2, 3, 3, "C", "C"}}) {
        SetKills("A", t.a);
        SetKills("B", t.b);
        SetKills("C", t.c);
        manager->_lastKiller = t.lastKiller;
        manager->UpdateLeaderboard();
        EXPECT_EQ(manager->GetCurrentLeaderID(), t.leader) << t.a << "/" << t.b << "/" << t.c << " last " << t.lastKiller;
    }
}

TEST_F(DerbyKillsTest, ANewcomerLearnsTheCountsAndALeaverIsForgotten) {
    // B's single kill puts B in the lead, so the newcomer is sent B as last killer, B as leader
    // and C as last killed.
    manager->AddPointToPlayer("B", "C");
    room.players.push_back({"D", "Dee"});
    manager->OnPlayerEnteredRoom("D");
    EXPECT_EQ(room.calls.back(), "ChangeManagerValues to D B B C");
    // The newcomer's count is written as "0" and not left empty.
    EXPECT_EQ(room.PlayerProperty("D", DerbyManager::kKills), "0");
    EXPECT_TRUE(manager->_leaderboard.count("D"));

    // The player is taken off the room's list first, so the manager is told about someone the room
    // no longer holds.
    room.players.pop_back();
    manager->OnPlayerLeftRoom("D");
    EXPECT_FALSE(manager->_leaderboard.count("D"));
    EXPECT_EQ(room.calls.back(), "remove buffered");
}

TEST_F(DerbyKillsTest, OnlyTheMasterCountsKills) {
    // The role is dropped only after the fixture's first frame, in which A as master wrote its
    // count of "0". That is the value that must stay untouched below.
    room.master = false;
    manager->AddPointToPlayer("A", "B");
    EXPECT_EQ(room.PlayerProperty("A", DerbyManager::kKills), "0");
    EXPECT_EQ(kills, 0);
}

TEST_F(DerbyKillsTest, AnEmptyRoomFindsNoLeaderKeepsTheOldOneAndSaysSo) {
    room.players.clear();
    manager->UpdateLeaderboard();
    EXPECT_EQ(manager->GetCurrentLeaderID(), "A");
    // The search starts from -1, which lets a player with no kills lead. With nobody to look at,
    // it ends there with an empty name, and the leader chosen earlier stays.
    EXPECT_TRUE(Logged("Something went wrong. newLeader = ; maxPoints = -1"));
}

TEST_F(DerbyKillsTest, TheLeadersCarWearsTheMark) {
    UseGameScenes();
    std::map<std::string, BotHPSlider*> bars;
    for (const char* id : {"A", "B"}) {
        GameObject* car = GameObject::Create(std::string("Car") + id);
        auto* health = car->AddComponent<CarHealth>();
        health->originalCarHP = 100;
        // The user id is what ties a car to a player in the room, and so to the leader.
        health->ownerUserId = id;
        health->AttachHitPointBar();
        bars[id] = health->CarHealthSlider.get();
        ASSERT_TRUE(bars[id]);
    }
    Frames(1);
    // A led from the start. This kill makes it 1 to 0 for B, so the mark has to appear on one bar
    // and be absent from the other.
    manager->AddPointToPlayer("B", "A");
    ASSERT_EQ(manager->GetCurrentLeaderID(), "B");
    EXPECT_TRUE(bars["B"]->_leaderMark->activeSelf());
    EXPECT_FALSE(bars["A"]->_leaderMark->activeSelf());
}

}  // namespace
}  // namespace crumple::test
