/*
 * Walks detachable car parts through their three states, assembled, sway and disassembled, and
 * back again by a repair. Damage enters through DisassemblePart::Disassemble, either as a hit
 * strength that wears down part_health or as a state to go to directly. DisassembleManager holds
 * the parts, sums their states into a stage for each side, sets the scratch mask and repairs
 * everything. The fixture's disassembled list records each quest event, which lets the tests count
 * reports as well as look at states.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/vehicle/car_health.h"
#include "game/vehicle/disassemble_manager.h"
#include "game/vehicle/disassemble_part.h"
#include "tests/game/vehicle/damage_fixture.h"

namespace crumple::test {
namespace {

class PartsTest : public DamageTest {
protected:
    void SetUp() override {
        Arena();
        car = Car(CarCatalog::All().front().name, {0, 0.5f, 0});
        Frames(30);  // the hinges are made 0.15 s after the start
        parts = car->GetComponent<DisassembleManager>();
        ASSERT_TRUE(parts);
        // The tests use these two parts without checking them again.
        ASSERT_TRUE(parts->parts.frontBamper && parts->parts.frontHood);
    }
    GameObject* car = nullptr;
    DisassembleManager* parts = nullptr;
};

TEST_F(PartsTest, AHitOfFifteenSwaysThePartAndTheNextTearsItOffEachWithTheQuestEvent) {
    DisassemblePart* door = parts->parts.frontBamper.get();
    EXPECT_FLOAT_EQ(door->part_health, 12.5f);
    ASSERT_TRUE(door->hj);
    // 15 is more than the part's 12.5 health, yet a first hit only loosens it; tearing it off
    // takes another.
    door->Disassemble(15.0f);
    EXPECT_EQ(door->currState, DisassemblePart::State::sway);
    EXPECT_EQ(disassembled.size(), 1u);
    EXPECT_TRUE(door->hj);
    EXPECT_FLOAT_EQ(door->hj->limits.max, door->MaxLimit);
    door->Disassemble(15.0f);
    EXPECT_EQ(door->currState, DisassemblePart::State::disassembled);
    EXPECT_EQ(disassembled.size(), 2u);
    EXPECT_EQ(door->gameObject().layer, Layers::kLooseParts);
    // A torn-off part leaves the car's hierarchy and lies loose in the scene, on a layer of its
    // own.
    EXPECT_EQ(door->transform().parent(), nullptr);
}

// A wreck's explosion loosens every part; the bumpers, hinged at one end, drop at the other
// under their own weight, even on a car that has stood still long enough to fall asleep.
TEST_F(PartsTest, AWrecksLoosenedBumpersHangFromOneEnd) {
    // Five seconds at rest, so the car's body can fall asleep before the wreck.
    Frames(300);
    car->GetComponent<CarHealth>()->WreckCar();
    Frames(200);  // in the wreck's slow motion
    for (DisassemblePart* bumper : {parts->parts.frontBamper.get(), parts->parts.backBamper.get()}) {
        ASSERT_TRUE(bumper->hj) << bumper->gameObject().name;
        EXPECT_EQ(bumper->currState, DisassemblePart::State::sway);
        // The sign depends on the direction in which the hinge turns, so only the size of the
        // angle counts.
        EXPECT_GT(std::fabs(bumper->hj->angle()), 15) << bumper->gameObject().name;
    }
}

TEST_F(PartsTest, RepeatedHitsOfThreeSwayAtTheFirstAndTearOffAtTheFifth) {
    DisassemblePart* hood = parts->parts.frontHood.get();
    hood->Disassemble(3.0f);
    EXPECT_EQ(hood->currState, DisassemblePart::State::sway);
    // Hits two to four bring the total to 12, still under 12.5; the fifth makes 15 and tears the
    // hood off.
    for (int i = 2; i <= 4; ++i) hood->Disassemble(3.0f);
    EXPECT_EQ(hood->currState, DisassemblePart::State::sway);
    hood->Disassemble(3.0f);
    EXPECT_EQ(hood->currState, DisassemblePart::State::disassembled);
    // Five light hits give a single event, whereas the two hits of 15 above gave one each.
    EXPECT_EQ(disassembled.size(), 1u);
}

TEST_F(PartsTest, APartWithoutAHingeComesOffAtTheFirstSway) {
    DisassemblePart* bumper = parts->parts.backBamper.get();
    ASSERT_TRUE(bumper);
    // The hinge is destroyed, the reference cleared and useJoint switched off, so the part has no
    // hinge to sway on. The frame that follows lets the destruction finish.
    Destroy(bumper->hj.get());
    bumper->hj = nullptr;
    bumper->useJoint = false;
    Frames(1);
    bumper->Disassemble(DisassemblePart::State::sway);
    EXPECT_EQ(bumper->currState, DisassemblePart::State::disassembled);
    ASSERT_TRUE(bumper->rb);
    EXPECT_FLOAT_EQ(bumper->rb->mass, 500);
    EXPECT_FLOAT_EQ(bumper->rb->drag, 5);
}

TEST_F(PartsTest, ALostPartIsHiddenOnTheCarAfterTenSecondsUntilARepair) {
    DisassemblePart* bumper = parts->parts.frontBamper.get();
    // Taken before the part comes off, to compare with its parent once it is put back.
    GameObject* carBody = bumper->CarPartsParent.get();
    bumper->Disassemble(100.0f);
    // Two hits, because the first one only brings the part to sway.
    bumper->Disassemble(100.0f);
    ASSERT_EQ(bumper->currState, DisassemblePart::State::disassembled);
    Frames(9 * 60);
    EXPECT_TRUE(bumper->gameObject().activeSelf());
    EXPECT_EQ(bumper->transform().parent(), nullptr);
    // 540 + 61 = 601 frames, just past ten seconds. The part then returns to its old place under
    // the car but stays inactive until the repair.
    Frames(61);
    EXPECT_FALSE(bumper->gameObject().activeSelf());
    EXPECT_EQ(bumper->transform().parent(), &carBody->transform());
    EXPECT_EQ(bumper->transform().localPosition, bumper->origPosition);
    parts->Repair();
    Frames(2);
    EXPECT_TRUE(bumper->gameObject().activeSelf());
    EXPECT_EQ(bumper->currState, DisassemblePart::State::assembled);
    EXPECT_FLOAT_EQ(bumper->part_health, 12.5f);
    EXPECT_TRUE(bumper->hj);
    EXPECT_EQ(bumper->gameObject().layer, Layers::kCarParts);
}

TEST_F(PartsTest, SideStagesAddTheirPartsStages) {
    EXPECT_EQ(parts->GetFrontStage(), 0);
    parts->parts.frontBamper->Disassemble(DisassemblePart::State::sway);
    EXPECT_EQ(parts->GetFrontStage(), 1);
    parts->parts.frontBamper->Disassemble(DisassemblePart::State::disassembled);
    parts->parts.frontHood->Disassemble(DisassemblePart::State::sway);
    // Sway counts 1 and disassembled 2, so a lost bumper and a loose hood make 3; with both gone
    // the stage is 4.
    EXPECT_EQ(parts->GetFrontStage(), 3);
    parts->parts.frontHood->Disassemble(DisassemblePart::State::disassembled);
    EXPECT_EQ(parts->GetFrontStage(), 4);
    EXPECT_EQ(parts->GetBackStage(), 0);
}

TEST_F(PartsTest, ScratchStepsUseMasksZeroThreeSixNineOfTheOrderedSet) {
    // Step 3 reads index 9, so the set needs at least ten masks.
    ASSERT_GE(parts->detailMasks.size(), 10u);
    ASSERT_TRUE(parts->progDamageMaterials);
    // The car must have a material of its own, so that changing its mask leaves
    // BodyProgDamageMaterial alone.
    EXPECT_NE(parts->progDamageMaterials, parts->BodyProgDamageMaterial);
    parts->SetScratchesStep3();
    EXPECT_EQ(parts->progDamageMaterials->GetTexture("_DetailMask"), parts->detailMasks[9]);
    // Going down from step 3 to step 1 shows that a step sets its mask outright: 3 x 1 = index 3,
    // whatever was shown before.
    parts->SetScratchesStep1();
    EXPECT_EQ(parts->progDamageMaterials->GetTexture("_DetailMask"), parts->detailMasks[3]);
    parts->Repair();
    EXPECT_EQ(parts->progDamageMaterials->GetTexture("_DetailMask"), parts->detailMasks[0]);
}

}  // namespace
}  // namespace crumple::test
