// The garage's look and reward windows in the real game's window: the daily calendar before
// and after its first day, the wheels window (two rims previewed must look different on the
// car), the paint window (the car in the chosen colour), the profile with its avatars, the
// shop and the no-internet popup.
#include <algorithm>

#include "tests/window/game_run.h"

namespace crumple::test {
namespace {

bool Gold(Picture::Rgb c) { return c.r > 200 && c.g > 160 && c.g < 225 && c.b < 110; }              // money, coins
bool Green(Picture::Rgb c) { return c.g > 150 && c.g > c.r + 60 && c.g > c.b + 60; }                 // collected, ad buttons
bool PaintOrange(Picture::Rgb c) { return c.r > 180 && c.g > 60 && c.g < 140 && c.b < 60; }          // paint 2 on the car
bool DarkPanel(Picture::Rgb c) { return c.r < 40 && c.g < 40 && c.b < 50; }
bool Purple(Picture::Rgb c) { return c.b > 170 && c.r > 100 && c.r < 180 && c.g < 120; }            // the quests button
// The quests button glows between its purple and green while a quest waits to be collected.
bool Coloured(Picture::Rgb c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 80; }
bool Yellow(Picture::Rgb c) { return c.r > 220 && c.g > 170 && c.b < 100; }                        // the daily bonus button

// Share of the pixels that differ clearly between two pictures within the rows y0..y1.
double Changed(const Picture& a, const Picture& b, int y0, int y1) {
    long n = 0, all = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = 0; x < a.width; x += 2, ++all) {
            Picture::Rgb p = a.At(x, y), q = b.At(x, y);
            n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
        }
    return static_cast<double>(n) / static_cast<double>(all);
}

using GarageLookScreens = ScriptedWindowRun;

TEST_F(GarageLookScreens, TheCalendarWheelsPaintProfileAndShop) {
    ASSERT_NO_FATAL_FAILURE(Play("garage_look.crumple"));
    Picture daily = Shot("daily"), collected = Shot("daily_collected"), wheels = Shot("wheels"), dish = Shot("wheels_dish");
    Picture paint = Shot("paint"), profile = Shot("profile"), shop = Shot("shop"), home = Shot("home");
    for (const Picture* p : {&daily, &collected, &home, &wheels, &dish, &paint, &profile, &shop}) {
        if (!p->pixels) return;
        EXPECT_GT(p->Variety(), 60) << "a window, not a flat colour";
        EXPECT_GT(p->Share(Light), 0.002) << "its texts";
    }
    EXPECT_GT(daily.Share(Gold), 0.01) << "the money days' coins and values";
    EXPECT_GT(daily.Share(Orange), 0.002) << "day one's collect button";
    EXPECT_GT(collected.Share(Green), daily.Share(Green) + 0.002) << "day one collected, its double offered";

    // The home window's left column, bottom up: free money, the daily bonus, the quests; none
    // over another, and none of them left over the look windows.
    auto column = [](const Picture& p, bool (*match)(Picture::Rgb), int top, int bottom) {
        return p.Share(match, top * p.height / 720, bottom * p.height / 720, 30 * p.width / 1280, 240 * p.width / 1280);
    };
    EXPECT_GT(column(home, Yellow, 440, 488), 0.5) << "the daily bonus button above the free money";
    EXPECT_LT(column(home, Yellow, 360, 408), 0.1) << "the quests button above it, not under it";
    EXPECT_GT(column(home, Coloured, 360, 408), 0.5) << "the quests button above the daily bonus";
    for (const Picture* look : {&wheels, &paint}) {
        EXPECT_LT(column(*look, Purple, 340, 500) + column(*look, Green, 340, 500), 0.01) << "no home button over the window";
    }

    EXPECT_GT(wheels.Share(Orange, wheels.height / 2), 0.01) << "the install button and the sliders";
    EXPECT_GT(Changed(wheels, dish, 0, wheels.height * 2 / 3), 0.01) << "another rim looks different on the car";
    EXPECT_GT(paint.Share(PaintOrange, 0, paint.height * 2 / 3, paint.width / 4, paint.width * 3 / 4), 0.03)
        << "the car previewed in the chosen colour";
    EXPECT_GT(profile.Share(Orange), 0.003) << "the avatars' badges and the chosen one's ring";
    EXPECT_GT(shop.Share(Green), 0.01) << "the offers' video buttons";
    EXPECT_GT(shop.Share(Gold), 0.003) << "the free money's coin";
}

TEST_F(GarageLookScreens, TheNoInternetPopupOverTheGarage) {
    ASSERT_NO_FATAL_FAILURE(Play("garage_offline.crumple", "--offline"));
    Picture popup = Shot("no_internet");
    if (!popup.pixels) return;
    EXPECT_GT(popup.Share(DarkPanel, popup.height / 4, popup.height * 3 / 4, popup.width / 4, popup.width * 3 / 4), 0.3)
        << "the popup's panel in the middle";
    EXPECT_GT(popup.Share(Light), 0.003) << "its title and text";
    EXPECT_GT(popup.Share(Orange), 0.005) << "its retry button";
}

}  // namespace
}  // namespace crumple::test
