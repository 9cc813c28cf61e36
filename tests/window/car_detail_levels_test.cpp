// A car's middle detail level in the window: from a middle distance its still pieces draw as
// a few merged meshes that look as the pieces drawn one by one do; a dent, a part swinging out
// and a part taken off are followed; close up and far away the merge stands aside.
// CRUMPLE_RENDER_SHOTS keeps the pictures.
#include "game/content/car_templates.h"
#include "game/vehicle/lod_group.h"
#include "game/vehicle/merged_detail_level.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/physics.h"
#include "platform/vehicle.h"
#include "tests/window/box_scene.h"
#include "tests/window/picture.h"
#include "tests/support/temp_dir.h"
#include "tests/window/render_fixture.h"

namespace crumple::test {
namespace {

class CarDetailLevels : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        Assets::Clear();
        Assets::SetDataRoot(std::string(CRUMPLE_SOURCE_DIR) + "/data");
        RegisterCarTemplates();
        VehicleRegistry::setAutoRegisterPlayerVehicles(false);
        Time::setTimeScale(0);  // no physics: the parts stay where the test puts them
        BuildBoxScene(0);
        car_ = Assets::Instantiate("GameReadyCars/L04");
        ASSERT_TRUE(car_);
        merged_ = car_->GetComponent<MergedDetailLevel>();
        ASSERT_TRUE(merged_);
        LookFrom(20);
    }
    void TearDown() override {
        Assets::Clear();
        RenderTest::TearDown();
    }
    // The camera `distance` metres off the car's front corner, looking at it.
    static void LookFrom(float distance) {
        Transform& eye = Camera::main()->transform();
        eye.localPosition = Vector3{0.5f, 0.35f, 0.8f}.normalized() * distance;
        eye.LookAt({0, 0.7f, 0});
        Frames(2);
    }
    // The car's piece of that name, wherever it hangs in the car.
    MeshRenderer* Piece(const std::string& name) const {
        for (MeshRenderer* r : car_->GetComponentsInChildren<MeshRenderer>(true)) {
            if (r->gameObject().name == name) return r;
        }
        ADD_FAILURE() << "no piece " << name;
        return nullptr;
    }

    ScopedPrefs prefs_;
    GameObject* car_ = nullptr;
    MergedDetailLevel* merged_ = nullptr;
};

TEST_F(CarDetailLevels, FromAMiddleDistanceTheCarIsAFewMeshesThatLookTheSame) {
    ASSERT_EQ(car_->GetComponent<LODGroup>()->currentLod(), 0);
    ASSERT_TRUE(merged_->showing());
    EXPECT_FALSE(Piece("Body")->enabled()) << "the body is drawn in the merge";
    EXPECT_TRUE(Piece("WheelModel_FL")->enabled()) << "the wheels spin apart";
    auto together = Shot("car_merged");
    const int mergedDraws = Stats().drawCalls;

    merged_->belowHeight = 0;  // the pieces one by one, at the same place
    Frames(1);
    ASSERT_FALSE(merged_->showing());
    EXPECT_TRUE(Piece("Body")->enabled());
    auto apart = Shot("car_apart");
    ASSERT_TRUE(together && apart);
    EXPECT_LT(mergedDraws, Stats().drawCalls - 20) << Stats().drawCalls << " draws apart";
    EXPECT_GT(CountPixels(*apart, IsPaintRed), 300) << "the car is in the picture";
    EXPECT_LT(DifferingPixels(*together, *apart), 30);
}

TEST_F(CarDetailLevels, ADentASwingingPartAndAPartTakenOffAreFollowed) {
    ASSERT_TRUE(merged_->showing());
    auto before = Shot("car_whole");
    int merges = merged_->merges();

    // A dent: the front of the roof pushed down.
    Mesh& body = *Piece("Body")->GetComponent<MeshFilter>()->sharedMesh;
    for (Vector3& v : body.vertices) {
        if (v.y > 0.9f && v.z > 0) v.y -= 0.3f;
    }
    body.RecalculateBounds();
    body.MarkChanged();
    auto dented = Shot("car_dented");
    EXPECT_EQ(merged_->merges(), merges + 1);
    EXPECT_GT(DifferingPixels(*before, *dented), 40) << "the merge shows the dent";
    Shot("car_dented_again");
    EXPECT_EQ(merged_->merges(), merges + 1) << "nothing new: no new merge";

    // The hood swung open: drawn by itself from now on, where it is.
    Transform& hood = Piece("frontHood")->transform();
    hood.localRotation = hood.localRotation * Quaternion::Euler(-40, 0, 0);
    Frames(1);
    EXPECT_EQ(merged_->merges(), merges + 2);
    EXPECT_EQ(merged_->piecesApart(), 1);
    EXPECT_TRUE(Piece("frontHood")->enabled());

    // A door taken off: the merge is made afresh without it.
    Piece("leftDoor")->gameObject().SetActive(false);
    auto doorless = Shot("car_without_door");
    EXPECT_EQ(merged_->merges(), merges + 3);
    EXPECT_EQ(merged_->piecesApart(), 0);
    EXPECT_GT(DifferingPixels(*dented, *doorless), 40);
}

TEST_F(CarDetailLevels, CloseUpAndFarAwayTheMergeStandsAside) {
    ASSERT_TRUE(merged_->showing());
    LookFrom(6);
    EXPECT_FALSE(merged_->showing());
    EXPECT_TRUE(Piece("Body")->enabled()) << "close up the car draws its pieces";
    LookFrom(20);
    ASSERT_TRUE(merged_->showing());
    LookFrom(400);
    EXPECT_EQ(car_->GetComponent<LODGroup>()->currentLod(), 1);
    EXPECT_FALSE(merged_->showing());
    EXPECT_FALSE(Piece("Body")->enabled());
    EXPECT_TRUE(Piece("LOD1")->enabled()) << "the far body stands in";
    for (MeshRenderer* r : car_->GetComponentsInChildren<MeshRenderer>()) {
        if (r->gameObject().name == "MergedLook") {
            EXPECT_FALSE(r->enabled());
        }
    }
}

}  // namespace
}  // namespace crumple::test
