// The logo stamped into a photo: where it lands, how its soft edge blends, and that the photo
// stays opaque.
#include <gtest/gtest.h>

#include "game/services/photo_stamp.h"
#include "game/services/settings_sprites.h"

namespace crumple {
namespace {

constexpr float kByte = 1.0f / 255;

TEST(PhotoStamp, TheLogoLandsInTheLowerLeftCornerBlendingBelowHalfAlphaAndReplacingAbove) {
    Texture photo(8, 6);
    photo.Fill({0, 0, 1, 1});  // blue, opaque
    Texture logo(3, 2);
    logo.Fill({1, 0, 0, 0.3f});               // red at 0.3: 30 % logo
    logo.SetPixel(0, 1, {1, 1, 0, 0.6f});     // its lower-left pixel yellow at 0.6: replaced
    logo.SetPixel(2, 0, {0, 1, 0, 0});        // clear: the photo shows
    PhotoStamp::StampLogo(photo, logo);

    Color corner = photo.GetPixel(0, 5);  // rows run from the top: row 5 is the bottom one
    EXPECT_NEAR(corner.r, 1, kByte);
    EXPECT_NEAR(corner.g, 1, kByte);
    EXPECT_NEAR(corner.b, 0, kByte);
    Color blended = photo.GetPixel(1, 4);
    EXPECT_NEAR(blended.r, 0.3f, kByte);
    EXPECT_NEAR(blended.b, 0.7f, kByte);
    EXPECT_EQ(photo.GetPixel(2, 4), (Color{0, 0, 1, 1})) << "a clear logo pixel leaves the photo";
    EXPECT_EQ(photo.GetPixel(3, 5), (Color{0, 0, 1, 1})) << "right of the logo";
    EXPECT_EQ(photo.GetPixel(0, 3), (Color{0, 0, 1, 1})) << "above the logo";
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(photo.GetPixel(x, y).a, 1) << x << "," << y << " must stay opaque";
    }
}

TEST(PhotoStamp, ALogoLargerThanThePhotoIsCutAtItsEdges) {
    Texture photo(2, 2);
    photo.Fill({0, 0, 0, 1});
    Texture logo(4, 3);
    logo.Fill({1, 1, 1, 1});
    logo.SetPixel(0, 2, {1, 0, 0, 1});  // the logo's lower-left corner
    PhotoStamp::StampLogo(photo, logo);
    EXPECT_EQ(photo.GetPixel(0, 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(photo.GetPixel(1, 0), (Color{1, 1, 1, 1}));
}

TEST(SettingsSprites, TheLogoHasASolidBadgeAndASoftEdgeAndUnknownNamesAnswerNothing) {
    auto logo = SettingsSprites::Get("logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_GT(logo->GetPixel(logo->width() / 2, logo->height() / 2).a, 0.5f);
    EXPECT_EQ(logo->GetPixel(0, 0).a, 0) << "its corners are clear";
    EXPECT_EQ(SettingsSprites::Get("logo"), logo) << "drawn once";
    for (const char* flag : {"flag_en", "flag_ru", "flag_es", "flag_br", "flag_tr", "flag_ge"}) {
        EXPECT_NE(SettingsSprites::Get(flag), nullptr) << flag;
    }
    EXPECT_EQ(SettingsSprites::Get("flag_xx"), nullptr);
}

}  // namespace
}  // namespace crumple
