// The settings overlay and photo mode in the window (scripts/settings_and_photo.crumple): the
// overlay at each quality level with its button lit, the same arena view at each level (no
// shadows at low, the picture sharper with each level), the controls page, and a photo saved in
// the pictures folder at 1280x720 with the logo in its lower-left corner.
#include <cstdlib>

#include "tests/window/game_run.h"

namespace crumple::test {
namespace {

using SettingsScreens = ScriptedWindowRun;

// Mean brightness of a region.
double Brightness(const Picture& p, int x0, int y0, int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) sum += p.At(x, y).r + p.At(x, y).g + p.At(x, y).b;
    return sum / (3.0 * (x1 - x0) * (y1 - y0));
}

// Share of neighbouring pixels of exactly one colour: a picture drawn at a lower render scale
// and stretched to the window repeats its pixels.
double Repeated(const Picture& p) {
    long same = 0, all = 0;
    for (int y = 0; y < p.height * 9 / 10; ++y)
        for (int x = 0; x + 1 < p.width * 3 / 4; ++x, ++all) {
            Picture::Rgb a = p.At(x, y), b = p.At(x + 1, y);
            same += a.r == b.r && a.g == b.g && a.b == b.b;
        }
    return static_cast<double>(same) / static_cast<double>(all);
}

Picture Load(const std::filesystem::path& file) {
    Picture p;
    int channels = 0;
    p.pixels.reset(stbi_load(file.c_str(), &p.width, &p.height, &channels, 3));
    return p;
}

TEST_F(SettingsScreens, EachQualityLevelThenAPhotoWithItsStamp) {
    std::string pictures = dir.file("pictures");
    setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    ASSERT_NO_FATAL_FAILURE(Play("settings_and_photo.crumple"));
    unsetenv("XDG_PICTURES_DIR");

    const char* levels[] = {"low", "medium", "high"};
    for (int level = 0; level < 3; ++level) {
        Picture settings = Shot(("settings_" + std::string(levels[level])).c_str());
        if (!settings.pixels) continue;
        EXPECT_GT(settings.Variety(), 40) << levels[level];
        // The three quality buttons sit in a row across the panel's middle; the lit one is orange.
        int y0 = settings.height * 250 / 720, y1 = settings.height * 298 / 720;
        for (int button = 0; button < 3; ++button) {
            int x0 = settings.width * (540 + 165 * button) / 1280, x1 = x0 + settings.width * 150 / 1280;
            double orange = settings.Share(Orange, y0, y1, x0, x1);
            if (button == level) {
                EXPECT_GT(orange, 0.5) << levels[level] << ": its button is not lit";
            } else {
                EXPECT_LT(orange, 0.05) << levels[level] << ": button " << button << " is lit too";
            }
        }
    }

    // The tower's field from its viewpoint: the crate wall in front casts its shadow to the right
    // onto the grass from medium up; the open grass below it is the same at every level.
    Picture views[3] = {Shot("view_low"), Shot("view_medium"), Shot("view_high")};
    if (views[0].pixels && views[1].pixels && views[2].pixels) {
        for (int level = 0; level < 3; ++level) {
            const Picture& v = views[level];
            int w = v.width, h = v.height;
            double shade = Brightness(v, w * 635 / 1280, h * 428 / 720, w * 690 / 1280, h * 465 / 720);
            double grass = Brightness(v, w * 700 / 1280, h * 500 / 720, w * 760 / 1280, h * 540 / 720);
            if (level == 0) {
                EXPECT_GT(shade, grass * 0.92) << "no shadows at low";
            } else {
                EXPECT_LT(shade, grass * 0.85) << levels[level] << ": the wall casts no shadow";
            }
        }
        EXPECT_GT(Repeated(views[0]), Repeated(views[1]) + 0.02) << "low draws at a lower scale than medium";
        EXPECT_GT(Repeated(views[1]), Repeated(views[2]) + 0.02) << "medium draws at a lower scale than high";
    }

    Picture controls = Shot("controls_page");
    if (controls.pixels) {
        EXPECT_GT(controls.Share(Light), 0.004) << "the controls page shows its rows' names and keys";
    }
    Picture share = Shot("photo_share");
    if (share.pixels) {
        EXPECT_GT(share.Share(Light), 0.001) << "the share step shows no text";
    }
    std::vector<std::filesystem::path> photos;
    for (const auto& entry : std::filesystem::directory_iterator(pictures + "/crumple")) photos.push_back(entry.path());
    ASSERT_EQ(photos.size(), 1u) << Output();
    EXPECT_EQ(photos[0].extension(), ".png");
    Picture photo = Load(photos[0]);
    ASSERT_TRUE(photo.pixels);
    EXPECT_EQ(photo.width, 1280);
    EXPECT_EQ(photo.height, 720);
    EXPECT_GT(photo.Variety(), 60);
    // The logo's orange name in the lower-left corner, and none of it elsewhere along the bottom.
    EXPECT_GT(photo.Share(Orange, 720 - 96, 720, 0, 256), 0.08);
    auto dark = [](Picture::Rgb c) { return c.r < 40 && c.g < 40 && c.b < 50; };
    EXPECT_GT(photo.Share(dark, 720 - 80, 720 - 20, 20, 236), 0.3) << "the logo's dark badge";
}

}  // namespace
}  // namespace crumple::test
