/*
 * Follows a hit on a car from the damage shares to the dents, the lost health and the crash score.
 * The share formulas are checked with worked numbers, then the dents on a bare ball of vertices,
 * then whole cars in an arena. For the cars, ProcessImpact is called directly with a point, a
 * velocity and a made-up collision, so a test sets the strength itself and need not drive. Cars
 * first need frames to settle on their wheels, and a crash reaches the stored total only some
 * frames after the hit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/modes/score_counter.h"
#include "game/vehicle/body_damage.h"
#include "game/vehicle/body_damage_split.h"
#include "game/vehicle/car_health.h"
#include "game/vehicle/disassemble_manager.h"
#include "platform/random.h"
#include "runtime/input/input_system.h"
#include "tests/game/vehicle/damage_fixture.h"

namespace crumple::test {
namespace {

// The base damage passed in is 1, so the expected numbers are plain multipliers. At speeds 100 and
// 30 the raised damage is 2.3; the faster car takes 0.7 of it, 1.61, and the slower one 1.7 of it,
// 3.91. Swapping the speeds swaps the shares.
TEST(DamageSplit, TheSlowerCarTakesMoreAndBotsAFifth) {
    struct Case { int self, other; bool player; float selfShare, otherShare; };
    const Case cases[] = {
        {100, 30, true, 1.61f, 3.91f},   // r = 0.3, D' = 2.3 D
        {30, 100, true, 3.91f, 1.61f},
        {50, 50, false, 0.6f, 0.6f},     // 3 D each, a fifth
        {50, 40, true, 2.8f, 2.8f},      // r = 0.8: even
        {0, 1, true, 3, 3},              // speeds of 1 or less count as 1
    };
    for (const Case& c : cases) {
        CarPairDamage d = SplitCarDamage(1, c.self, c.other, c.player);
        EXPECT_NEAR(d.self, c.selfShare, 1e-5) << c.self << " vs " << c.other;
        EXPECT_NEAR(d.other, c.otherShare, 1e-5) << c.self << " vs " << c.other;
    }
}

TEST(DamageSplit, WallsCapAtFiftyBotsTakeHalfAndMassScales) {
    EXPECT_FLOAT_EQ(ObstacleDamage(40, 0, true), 40);
    EXPECT_FLOAT_EQ(ObstacleDamage(400, 0, true), 50);
    EXPECT_FLOAT_EQ(ObstacleDamage(40, 0, false), 20);
    // Half of 400 is 200, which is then capped at 50. Capping first and halving afterwards would
    // give 25, so the order counts.
    EXPECT_FLOAT_EQ(ObstacleDamage(400, 0, false), 50);
    // A mass of 3000 doubles the damage and 750 halves it, so 1500 is the neutral mass. With a
    // mass of 0, as in the calls above, the damage is not scaled.
    EXPECT_FLOAT_EQ(ObstacleDamage(10, 3000, true), 20);
    EXPECT_FLOAT_EQ(ObstacleDamage(10, 750, true), 5);
}

// 600 vertices spread over a sphere of radius 1 (the dents need no triangles).
std::shared_ptr<Mesh> Ball() {
    auto m = std::make_shared<Mesh>();
    const int n = 600;
    for (int i = 0; i < n; ++i) {
        // y falls in equal steps from 1 - 1/600 to -1 + 1/600, so the root is not taken of a
        // negative number. Turning by the golden angle, about 2.4 radians, each time keeps the
        // points from lining up.
        float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / n, r = std::sqrt(1 - y * y), a = 2.39996f * static_cast<float>(i);
        m->vertices.push_back({r * std::cos(a), y, r * std::sin(a)});
    }
    return m;
}

TEST(Dents, NoVertexOrNodeEndsBeyondTheLimitAfterAThousandImpacts) {
    Engine::Reset();
    // A fixed seed gives the same thousand hits in every run.
    Random::InitState(3);
    GameObject* go = GameObject::Create("Body");
    GameObject* node = GameObject::Create("Lamp", &go->transform());
    node->transform().localPosition = {0, 0, 0.9f};
    auto mesh = Ball();
    // A copy of the undented shape. Each dent is given it, so the limit counts from the rest
    // position and not from the last dent.
    const std::vector<Vector3> original = mesh->vertices;
    DentSettings s;
    for (int i = 0; i < 1000; ++i) {
        Vector3 p{Random::Range(-1.2f, 1.2f), Random::Range(-1.2f, 1.2f), Random::Range(-1.2f, 1.2f)};
        Vector3 c{Random::Range(-3.f, 3.f), Random::Range(-3.f, 3.f), Random::Range(-3.f, 3.f)};
        BodyDamage::DeformMesh(*mesh, original, go->transform(), p, c, s);
        BodyDamage::DeformNode(node->transform(), {0, 0, 0.9f}, p, c * 0.5f, s);
    }
    float worst = 0;
    for (std::size_t i = 0; i < original.size(); ++i) worst = std::max(worst, Vector3::Distance(mesh->vertices[i], original[i]));
    EXPECT_LE(worst, s.maxDisplacement + 1e-5f);
    // Guards against passing because nothing moved: a ball without dents would meet the limit as
    // well.
    EXPECT_GT(worst, 0.4f);  // it did dent
    EXPECT_LE(Vector3::Distance(node->transform().localPosition, {0, 0, 0.9f}), s.maxDisplacement + 1e-5f);
    Engine::Reset();
}

TEST(Dents, AMeshOutOfReachIsNotRewritten) {
    Engine::Reset();
    GameObject* go = GameObject::Create("Body");
    auto mesh = Ball();
    auto version = mesh->version();
    // The point is 4 units above the top of the ball, far out of reach.
    EXPECT_EQ(BodyDamage::DeformMesh(*mesh, mesh->vertices, go->transform(), {0, 5, 0}, {0, -1, 0}, DentSettings{}), 0);
    EXPECT_EQ(mesh->version(), version);
    Engine::Reset();
}

class BodyDamageTest : public DamageTest {
protected:
    // The first car of the catalogue, parked.
    GameObject* ParkedCar() {
        Arena();
        GameObject* car = Car(CarCatalog::All().front().name, {0, 0.5f, 0});
        // Lets the car drop and come to rest, so that its own landing is over before a test reads
        // health or score.
        Frames(30);
        return car;
    }
    // The wall merely tells ProcessImpact what was hit. It stands 10 units away, so the parked car
    // does not touch it, and it is created once and reused.
    Collision Wall() {
        if (!wall_) {
            wall_ = GameObject::Create("Wall");
            wall_->transform().localPosition = {0, 1, 10};
            wall_->AddComponent<BoxCollider>();
        }
        Collision c;
        c.collider = wall_->GetComponent<Collider>();
        return c;
    }
    GameObject* wall_ = nullptr;
};

TEST_F(BodyDamageTest, AnImpactAtTheThresholdDoesNothingAndJustAboveItDents) {
    GameObject* car = ParkedCar();
    auto* dents = car->GetComponent<BodyDamage>();
    auto* health = car->GetComponent<CarHealth>();
    float hp = health->CarHp();
    // -1 stands for "no score reported", which a reported 0 could not be mistaken for.
    float crashScore = -1;
    DamageEvents::CrashScore.Add([&](GameObject&, float s) { crashScore = s; });
    // The largest speed whose measure D = (v * multiplier * 0.02)^2 is still not above 0.1.
    float scale = dents->multiplier * 0.02f;
    // Measures through the car's own rotation, because turning the vector rounds it slightly and
    // the test works right at the edge.
    auto measure = [&](float v) { return (car->transform().TransformDirection({0, 0, -v}) * scale).sqrMagnitude(); };
    // Solving (v * scale)^2 = 0.1 is exact only up to rounding, so the loop below steps down one
    // float at a time until the measure is no longer above 0.1. The second hit, 1.01 times as
    // fast, then measures about 0.102.
    float v = std::sqrt(0.1f) / scale;
    while (measure(v) > 0.1f) v = std::nextafter(v, 0.0f);
    Vector3 front = car->GetComponent<BodyDamage>()->meshes.front()->sharedMesh->bounds().max();
    Vector3 at{0, 0.6f, front.z};
    dents->ProcessImpact(at, {0, 0, -v}, Wall(), 60);
    EXPECT_EQ(dents->meshDamage(), 0);
    EXPECT_EQ(health->CarHp(), hp);
    EXPECT_EQ(crashScore, -1);
    dents->ProcessImpact(at, {0, 0, -v * 1.01f}, Wall(), 60);
    EXPECT_GT(dents->meshDamage(), 0);
    EXPECT_LT(health->CarHp(), hp);
    // The score is half of the last argument: 60 gives 30 here, and 40 gives 20 in the tests
    // below.
    EXPECT_FLOAT_EQ(crashScore, 30);
}

// Two player cars with stunt counters, as while a car is replaced by a new one: each car's
// hits go to its own counter, and the car that goes takes only its own counter's listener.
TEST_F(BodyDamageTest, HitsScoreOnTheirOwnCarsCounterAndALeavingCounterLeavesTheOthers) {
    GameObject* first = ParkedCar();
    GameObject* second = Car(CarCatalog::All().front().name, {20, 0.5f, 0});
    auto* firstCounter = first->AddComponent<ScoreCounter>();
    auto* secondCounter = second->AddComponent<ScoreCounter>();
    Frames(30);  // the second car settles on its wheels
    Vector3 front{0, 0.6f, first->GetComponent<BodyDamage>()->meshes.front()->sharedMesh->bounds().max().z};
    float firstBefore = firstCounter->score, secondBefore = secondCounter->score;
    first->GetComponent<BodyDamage>()->ProcessImpact(front, {0, 0, -20}, Wall(), 40);
    EXPECT_FLOAT_EQ(firstCounter->score - firstBefore, 20);
    EXPECT_FLOAT_EQ(secondCounter->score, secondBefore);

    Destroy(first);
    // The car and its counter are really removed in this frame, not in the Destroy call.
    Frames(1);
    // Read again, because the second car's score may have changed while the frame ran.
    secondBefore = secondCounter->score;
    second->GetComponent<BodyDamage>()->ProcessImpact(front, {0, 0, -20}, Wall(), 60);
    EXPECT_FLOAT_EQ(secondCounter->score - secondBefore, 30);
}

// Driving into its own door lying on the road, or a swinging hood banging on the body, is
// no crash for the stunt score; another car's part is.
TEST_F(BodyDamageTest, ACarScoresNoCrashAgainstItsOwnParts) {
    GameObject* car = ParkedCar();
    auto* counter = car->AddComponent<ScoreCounter>();
    GameObject* other = Car(CarCatalog::All().front().name, {20, 0.5f, 0});
    Frames(1);
    auto& parts = car->GetComponent<DisassembleManager>()->parts;
    // Covers both ways a part can be loose: the door has come off, while the hood still hangs on
    // the car.
    parts.leftDoor->Disassemble(DisassemblePart::State::disassembled);
    parts.frontHood->Disassemble(DisassemblePart::State::sway);
    Frames(30);
    auto hitBy = [&](DisassemblePart& part) {
        Collision c;
        c.collider = part.collider();
        return c;
    };
    auto* dents = car->GetComponent<BodyDamage>();
    // The total is read from the game's data, so the checks use the difference and not an absolute
    // number.
    int before = GameData::TotalCrashScore();
    dents->ProcessImpact({0, 0.3f, 0}, {0, 0, -20}, hitBy(*parts.leftDoor), 40);
    dents->ProcessImpact({0, 0.6f, 1}, {0, -20, 0}, hitBy(*parts.frontHood), 40);
    Frames(60);  // long enough for a crash to be over and stored
    EXPECT_EQ(GameData::TotalCrashScore(), before);
    EXPECT_FLOAT_EQ(counter->score, 0);
    auto& theirs = other->GetComponent<DisassembleManager>()->parts;
    // The same kind of hit, but the part belongs to the other car, so it counts: half of 40 is 20.
    dents->ProcessImpact({0, 0.3f, 2}, {0, 0, -20}, hitBy(*theirs.frontBamper), 40);
    Frames(120);  // the crash is over and stored well within two seconds
    EXPECT_EQ(GameData::TotalCrashScore(), before + 20);
}

TEST_F(BodyDamageTest, RepairBringsAVertexBackAtHalfAUnitASecondAndTheNodesLast) {
    GameObject* car = ParkedCar();
    auto* dents = car->GetComponent<BodyDamage>();
    ASSERT_FALSE(dents->nodes.empty());
    Mesh& mesh = *dents->meshes.front()->sharedMesh;
    const Vector3 home = mesh.vertices[0];
    Transform& lamp = dents->nodes.front()->transform();
    const Vector3 lampHome = lamp.localPosition;
    // 0.3 units off at half a unit a second takes 0.6 s, or 36 frames at 60 a second. After 33
    // frames 0.275 is covered and 0.025 is left, still above the 0.01 checked below.
    mesh.vertices[0] = home + Vector3{0, 0.3f, 0};
    lamp.localPosition = lampHome + Vector3{0.1f, 0, 0};
    dents->Repair();
    Frames(33);  // 0.55 s
    EXPECT_TRUE(dents->isRepairing());
    EXPECT_GT(Vector3::Distance(mesh.vertices[0], home), 0.01f);
    EXPECT_NE(lamp.localPosition, lampHome);
    Frames(4);   // 0.6 s and a frame
    EXPECT_FALSE(dents->isRepairing());
    EXPECT_LE(Vector3::Distance(mesh.vertices[0], home), BodyDamage::kRepairedDistance);
    // Exactly equal, unlike the vertex: the node is put back on its stored position when the
    // repair ends and does not creep towards it.
    EXPECT_EQ(lamp.localPosition, lampHome);
}

// R resets the car; on the game's cars it must not also take the dents away for nothing.
TEST_F(BodyDamageTest, TheResetKeyLeavesTheDentsOfAGameCar) {
    GameObject* car = ParkedCar();
    auto* dents = car->GetComponent<BodyDamage>();
    Mesh& mesh = *dents->meshes.front()->sharedMesh;
    const Vector3 dented = mesh.vertices[0] + Vector3{0, 0.3f, 0};
    mesh.vertices[0] = dented;
    InputSystem::Install();
    InputSystem::PressKey(Key::R);
    Frames(1);
    InputSystem::ReleaseKey(Key::R);
    // A second is longer than the 0.6 s that repairing this 0.3 dent would take, so a repair
    // started by the key would show in the vertex.
    Frames(60);
    EXPECT_FALSE(dents->isRepairing());
    EXPECT_EQ(mesh.vertices[0], dented);
}

TEST_F(BodyDamageTest, AHardVerticalImpactDamagesEveryPart) {
    GameObject* car = ParkedCar();
    auto* dents = car->GetComponent<BodyDamage>();
    dents->ProcessImpact({0, 0, 0}, {0, -40, 0}, Wall(), 80);  // c.y well beyond -0.5
    // Without this check the loop below would also pass on a car with no parts at all.
    ASSERT_GE(car->GetComponentsInChildren<DisassemblePart>().size(), 6u);
    for (DisassemblePart* p : car->GetComponentsInChildren<DisassemblePart>()) {
        // Wheels are left out of the expectation; the other parts must all have come loose but
        // still hang on the car.
        if (!p->_isWheel) {
            EXPECT_EQ(p->currState, DisassemblePart::State::sway) << p->gameObject().name;
        }
    }
}

}  // namespace
}  // namespace crumple::test
