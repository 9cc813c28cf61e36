// What a car costs the renderer: its glass, lamps, engine bay and seated driver stay out of the
// shadow map (the shell's shadow covers them), and the seated driver is two meshes, not a mesh
// a limb.
#include "platform/render.h"
#include "tests/game/vehicle/cars_fixture.h"

namespace crumple::test {
namespace {

using CarDraws = CarsTest;

bool InsideTheShell(const MeshRenderer& r, const Transform& driver) {
    const std::string& name = r.gameObject().name;
    return r.transform().IsChildOf(driver) || name.find("Window") != std::string::npos ||
           name.find("Light") != std::string::npos || name == "Windscreen";
}

TEST_F(CarDraws, OnlyTheShellItsPartsAndItsTyresCastShadows) {
    Arena();
    for (const char* name : {"L04", "Camaro", "HUNTER", "U452", "Spider"}) {
        SCOPED_TRACE(name);
        GameObject* car = Car(name);
        ASSERT_TRUE(car);
        Frames(1);
        const Transform* driver = car->transform().Find("Maneken");
        ASSERT_TRUE(driver);
        EXPECT_EQ(driver->childCount(), 2) << "one mesh for the clothes, one for the skin";
        int casting = 0;
        for (MeshRenderer* r : car->GetComponentsInChildren<MeshRenderer>(true)) {
            if (InsideTheShell(*r, *driver)) {
                EXPECT_FALSE(r->castShadows) << r->gameObject().name;
            } else if (r->gameObject().activeInHierarchy() && r->enabled()) {
                casting += r->castShadows ? 1 : 0;
            }
        }
        EXPECT_LE(casting, 17) << "the shell, its bumpers, hood, trunk and doors, the tyres and rims";
        EXPECT_TRUE(car->transform().Find("Body")->gameObject().GetComponent<MeshRenderer>()->castShadows);
    }
}

}  // namespace
}  // namespace crumple::test
