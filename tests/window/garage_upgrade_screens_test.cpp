// The garage in the real game's window: its room at the three quality levels, the upgrade
// panel and the tuning camera's close-ups. The pictures must show a lit room with the car on
// its stand (not a flat colour), the panel's orange buttons and white texts, and each close-up
// a different view of the car.
#include "tests/window/game_run.h"

namespace crumple::test {
namespace {

bool StandGlow(Picture::Rgb c) { return c.r > 200 && c.g > 120 && c.g < 220 && c.b < 90; }  // the stand's ring
bool Red(Picture::Rgb c) { return c.r > 110 && c.r > 2 * c.g + 20 && c.r > 2 * c.b + 20; }   // the first car

void ExpectLitRoomWithTheCar(const Picture& room, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_GT(room.Variety(), 60) << "a room, not a flat colour";
    EXPECT_GT(room.Share(Red, room.height / 4, room.height * 3 / 4, room.width / 4, room.width * 3 / 4), 0.03)
        << "the car in the middle";
    EXPECT_GT(room.Share(StandGlow), 0.002) << "on its stand";
    EXPECT_GT(room.Share(Light), 0.0005) << "the garage's texts";
}

// Share of the pixels that differ clearly between two pictures.
double Changed(const Picture& a, const Picture& b) {
    long n = 0;
    for (int y = 0; y < a.height; y += 2)
        for (int x = 0; x < a.width; x += 2) {
            Picture::Rgb p = a.At(x, y), q = b.At(x, y);
            n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
        }
    return static_cast<double>(n) / (a.width / 2 * (a.height / 2));
}

using GarageUpgradeScreens = ScriptedWindowRun;

TEST_F(GarageUpgradeScreens, TheRoomAtLowQuality) {
    ASSERT_NO_FATAL_FAILURE(Play("garage_room_q0.crumple"));
    Picture room = Shot("room_q0");
    if (room.pixels) ExpectLitRoomWithTheCar(room, "room_q0");
}

TEST_F(GarageUpgradeScreens, TheRoomAtMediumQuality) {
    ASSERT_NO_FATAL_FAILURE(Play("garage_room_q1.crumple"));
    Picture room = Shot("room_q1");
    if (room.pixels) ExpectLitRoomWithTheCar(room, "room_q1");
}

TEST_F(GarageUpgradeScreens, TheRoomTheUpgradePanelAndTheFourCloseUps) {
    ASSERT_NO_FATAL_FAILURE(Play("garage_upgrades.crumple"));
    Picture room = Shot("room_q2");
    Picture engine = Shot("tuning_engine"), bought = Shot("upgrade_bought"), nitro = Shot("tuning_nitro");
    Picture control = Shot("tuning_control"), durability = Shot("tuning_durability");
    if (!room.pixels || !engine.pixels || !bought.pixels || !nitro.pixels || !control.pixels || !durability.pixels) return;
    ExpectLitRoomWithTheCar(room, "room_q2");
    for (const Picture* shot : {&engine, &nitro, &control, &durability}) {
        EXPECT_GT(shot->Share(Orange, shot->height * 2 / 3), 0.02) << "the category icons and the buy button";
        EXPECT_GT(shot->Share(Light), 0.003) << "the panel's texts";
        EXPECT_GT(shot->Share(Red, 0, -1, shot->width * 2 / 5, shot->width * 3 / 5), 0.04) << "the car between the panels";
    }
    // Each close-up looks at another part of the car.
    EXPECT_GT(Changed(engine, nitro), 0.1);
    EXPECT_GT(Changed(nitro, control), 0.1);
    EXPECT_GT(Changed(control, durability), 0.1);
}

}  // namespace
}  // namespace crumple::test
