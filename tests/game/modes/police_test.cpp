#include <gtest/gtest.h>

#include "game/modes/police_bots_container.h"
#include "game/modes/police_car.h"
#include "game/modes/police_siren.h"
#include "game/vehicle/car_health.h"
#include "game/vehicle/disassemble_part.h"
#include "platform/engine/scene_files.h"
#include "tests/game/modes/police_traffic_fixture.h"

namespace crumple::test {
namespace {

class PoliceTest : public PoliceTrafficTest {
protected:
    PoliceBotsContainer* Police() { return PoliceBotsContainer::Instance; }
    static PoliceCar* PoliceOf(const Ref<CarHealth>& car) { return car ? car->GetComponent<PoliceCar>() : nullptr; }
    // A point of the route the car drives, by its index.
    static Vector3 Point(const PoliceCar& car, int i) {
        return car.patrolWaypoints->waypoints()[static_cast<std::size_t>(i)]->position();
    }
    static float DistanceToRoute(const PoliceCar& car) {
        float best = 1e9f;
        for (Transform* p : car.patrolWaypoints->waypoints()) {
            best = std::min(best, Vector3::Distance(p->position(), car.transform().position()));
        }
        return best;
    }
};

TEST_F(PoliceTest, TwoCarsPatrolTheirRoutesAtTheLimitedSpeed) {
    Pieces({"ground", "police"});
    Frames(2);
    ASSERT_NE(Police(), nullptr);
    PoliceCar* north = PoliceOf(Police()->currentPoliceCar1);
    PoliceCar* south = PoliceOf(Police()->currentPoliceCar2);
    ASSERT_TRUE(north && south);
    EXPECT_EQ(north->patrolWaypoints.get(), Police()->waypointsContainer1.get());
    EXPECT_EQ(south->patrolWaypoints.get(), Police()->waypointsContainer2.get());
    EXPECT_TRUE(north->transform().IsChildOf(Police()->transform()));
    EXPECT_LT(DistanceToRoute(*north), 2);  // on a point of its route, a metre up
    EXPECT_EQ(north->gameObject().tag, "AI");
    EXPECT_TRUE(north->GetComponent<CarHealth>()->isPoliceCar);
    EXPECT_TRUE(north->GetComponent<CarStats>()->isPoliceCar);
    EXPECT_FLOAT_EQ(north->aiDriver->detectorRadius, 40);
    ASSERT_NE(north->policeSiren.get(), nullptr);
    float fastest = 0;
    for (int i = 0; i < 60 * 12; ++i) {
        Frames(1);
        fastest = std::max(fastest, north->GetComponent<VehicleController>()->speed());
    }
    EXPECT_TRUE(north->IsPatrolling());
    EXPECT_TRUE(north->aiDriver->limitSpeed);
    for (DisassemblePart* part : north->gameObject().GetComponentsInChildren<DisassemblePart>()) {
        EXPECT_EQ(part->currState, DisassemblePart::State::assembled) << part->gameObject().name << " hangs loose";
    }
    EXPECT_GT(fastest, 35);
    EXPECT_LT(fastest, 68);
    EXPECT_FALSE(north->policeSiren->sounding);
}

// The player's car comes close: the car leaves its route and chases it flat out with its siren
// on. The player leads it across to the far corner of its square and gets away there: the car
// rejoins its route at that corner, the point nearest to it, not at the one it left for.
TEST_F(PoliceTest, ChasesThePlayerWhoComesCloseAndRejoinsItsRouteAtTheNearestPoint) {
    Pieces({"ground", "police"});
    Frames(2);
    PoliceCar* police = PoliceOf(Police()->currentPoliceCar1);
    ASSERT_NE(police, nullptr);
    Seconds(3);
    const int leftFor = police->aiDriver->currentWaypoint;
    const int across = (leftFor + 2) % 4;
    GameObject* player = PlayerStandIn(police->transform().position() + police->transform().right() * 15 +
                                       Vector3{0, 0.7f, 0});
    Frames(3);
    ASSERT_EQ(police->aiDriver->target(), player);
    EXPECT_TRUE(police->IsChasing());
    EXPECT_FALSE(police->aiDriver->limitSpeed);
    EXPECT_TRUE(police->policeSiren->sounding);
    Vector3 corner = Point(*police, across) + Vector3{0, 0.7f, 0};
    for (int i = 0; i < 60 * 30 && Vector3::Distance(player->transform().position(), corner) > 1; ++i) {
        Vector3 to = corner - player->transform().position();
        player->transform().Translate(to.normalized() * std::min(to.magnitude(), 40 / 3.6f / 60));
        Frames(1);
        ASSERT_TRUE(police->IsChasing()) << "lost the player at frame " << i;
    }
    EXPECT_LT(Vector3::Distance(police->transform().position(), corner), 25);

    player->transform().localPosition = {500, 0.7f, 500};
    Frames(3);
    EXPECT_TRUE(police->IsPatrolling());
    EXPECT_TRUE(police->aiDriver->limitSpeed);
    EXPECT_FALSE(police->policeSiren->sounding);
    // Within these frames it may already have passed that corner; then it heads for the next.
    int now = police->aiDriver->currentWaypoint;
    EXPECT_TRUE(now == across || now == (across + 1) % 4) << now << ", left for " << leftFor;
}

TEST_F(PoliceTest, AWreckedCarPaysOnceGoesSilentAndIsReplacedAfterFiveSeconds) {
    GameData::setMoney(1000);
    Pieces({"ground", "police"});
    Frames(2);
    Ref<CarHealth> first = Police()->currentPoliceCar1;
    PoliceCar* police = PoliceOf(Police()->currentPoliceCar1);
    first->WreckCar();
    first->WreckCar();
    first->DamageCar(1000);
    Frames(1);
    EXPECT_FLOAT_EQ(GameData::Money(), 1500);
    EXPECT_FALSE(police->policeSiren->gameObject().activeSelf());
    EXPECT_EQ(first->GetComponent<AiDriver>(), nullptr);
    Seconds(4.8f);
    EXPECT_EQ(Police()->currentPoliceCar1.get(), first.get());
    Seconds(0.3f);
    CarHealth* second = Police()->currentPoliceCar1.get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.get());
    EXPECT_FALSE(second->IsCarWrecked());
    EXPECT_FLOAT_EQ(Police()->time, 0);
    EXPECT_EQ(PoliceOf(Police()->currentPoliceCar1)->patrolWaypoints.get(), Police()->waypointsContainer1.get());
    Frames(1);
    EXPECT_FALSE(first);  // the wreck is gone
    EXPECT_FLOAT_EQ(GameData::Money(), 1500);
}

// Both down: the one counter runs twice a frame, so the first comes back after half the delay;
// it restarts at zero, and the second follows a whole delay later.
TEST_F(PoliceTest, TwoWrecksShareTheCounter) {
    Pieces({"ground", "police"});
    Frames(2);
    Ref<CarHealth> one = Police()->currentPoliceCar1, two = Police()->currentPoliceCar2;
    one->WreckCar();
    two->WreckCar();
    Seconds(2.4f);
    EXPECT_TRUE(one && two);
    Seconds(0.2f);
    // Whichever check takes the counter past the delay replaces its car.
    ASSERT_NE(static_cast<bool>(one), static_cast<bool>(two));
    Ref<CarHealth>& waiting = one ? one : two;
    Seconds(4.8f);
    EXPECT_TRUE(waiting);
    Seconds(0.3f);
    EXPECT_FALSE(waiting);
    EXPECT_FALSE(Police()->currentPoliceCar1->IsCarWrecked());
    EXPECT_FALSE(Police()->currentPoliceCar2->IsCarWrecked());
}

TEST_F(PoliceTest, NoPoliceInATrialOrInAnOnlineRoom) {
    struct Case { bool trial, online; };
    for (Case c : {Case{true, false}, Case{false, true}}) {
        Session().StartMission = c.trial;
        Session().MultiplayerMode = c.online;
        Pieces({"ground", "police"});
        Frames(3);
        EXPECT_EQ(Police(), nullptr) << c.trial;
        EXPECT_TRUE(FindObjectsOfType<PoliceCar>().empty()) << c.trial;
    }
}

TEST_F(PoliceTest, ARouteOfOnePointIsADataError) {
    LoadSceneNow("BadRoute", [] {
        std::vector<DataIssue> issues = SceneFiles::BuildNow(Piece("bad_route"));
        ASSERT_EQ(issues.size(), 1u);
        EXPECT_EQ(issues[0].component, "PoliceBotsContainer");
        EXPECT_EQ(issues[0].field, "waypointsContainer2");
        EXPECT_NE(issues[0].message.find("route \"Lonely\" has 1 point"), std::string::npos) << issues[0].message;
    });
}

TEST(PoliceSiren, ItsVolumeFallsWithDistance) {
    PoliceSiren siren;
    siren.volume = 0.5f;
    siren.hearingRange = 110;
    EXPECT_FLOAT_EQ(siren.VolumeAt(0), 0.5f);
    EXPECT_FLOAT_EQ(siren.VolumeAt(10), 0.5f);
    EXPECT_FLOAT_EQ(siren.VolumeAt(60), 0.25f);
    EXPECT_FLOAT_EQ(siren.VolumeAt(110), 0);
    EXPECT_FLOAT_EQ(siren.VolumeAt(500), 0);
}

}  // namespace
}  // namespace crumple::test
