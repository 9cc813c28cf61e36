// The built game in a real window (Xvfb in scripts/test), driven by a script that takes
// screenshots of the loading panel and of a car on the test track with its car panel; the
// pictures must show what a player would see.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/temp_dir.h"

namespace crumple {
namespace {

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

    struct Rgb {
        int r, g, b;
    };
    Rgb At(int x, int y) const {
        const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
        return {p[0], p[1], p[2]};
    }
    template <typename Match>
    double Share(Match match, int y0 = 0, int y1 = -1) const {
        if (y1 < 0) y1 = height;
        long hits = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < width; ++x) hits += match(At(x, y)) ? 1 : 0;
        return static_cast<double>(hits) / (static_cast<double>(width) * (y1 - y0));
    }
    // Distinct colours, coarsely: a blank or single-colour picture has one or two.
    int Variety() const {
        std::vector<bool> seen(4096);
        int n = 0;
        for (int y = 0; y < height; y += 2)
            for (int x = 0; x < width; x += 2) {
                Rgb c = At(x, y);
                int key = (c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4);
                if (!seen[key]) seen[key] = true, ++n;
            }
        return n;
    }
};

Picture Load(const std::filesystem::path& file) {
    Picture p;
    int channels = 0;
    p.pixels.reset(stbi_load(file.c_str(), &p.width, &p.height, &channels, 3));
    return p;
}

bool Light(Picture::Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }             // white text
bool Orange(Picture::Rgb c) { return c.r > 180 && c.g > 90 && c.g < 190 && c.b < 80; }  // bar, buttons
bool CarRed(Picture::Rgb c) { return c.r > 110 && c.r > 2 * c.g + 20 && c.r > 2 * c.b + 20; }
bool Sky(Picture::Rgb c) { return c.b > 150 && c.b > c.r + 15; }
bool HealthGreen(Picture::Rgb c) { return c.g > 180 && c.r < 120 && c.b < 130; }  // the car panel's bar

class GameScreens : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display (scripts/test runs these under Xvfb)";
        std::string data = dir.file("data");
        // The system's GL and D-Bus libraries keep a few allocations to the end; those are
        // not ours to report, so the leak check stays off for the game run as in scripts/test.
        std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy '") + CRUMPLE_GAME + "' --seed 7 --lang en --log-level warning" +
                              " --data-dir '" + data + "' --script '" + CRUMPLE_SOURCE_DIR +
                              "/tests/render/scripts/game_screens.crumple' > '" + dir.file("out.txt") + "' 2>&1";
        int status = std::system(command.c_str());
        ASSERT_EQ(status, 0) << "the game run failed; see its output in " << dir.file("out.txt");
        shots = std::filesystem::path(data) / "screenshots";
    }
    Picture Shot(const char* name) {
        Picture p = Load(shots / (std::string(name) + ".png"));
        EXPECT_TRUE(p.pixels) << name << ".png missing";
        return p;
    }
    test::TempDir dir;
    std::filesystem::path shots;
};

TEST_F(GameScreens, LoadingPanelConsentGarageAndACarOnTheTrack) {
    Picture consent = Shot("consent");
    Picture loading = Shot("loading");
    Picture garage = Shot("garage");
    Picture track = Shot("track");
    if (!consent.pixels || !loading.pixels || !garage.pixels || !track.pixels) return;

    // The consent question: its text and its orange accept button.
    EXPECT_GT(consent.Share(Light), 0.001);
    EXPECT_GT(consent.Share(Orange), 0.002);

    // The loading panel: dark, with the orange progress bar and the "Loading..." text.
    EXPECT_GT(loading.Share([](Picture::Rgb c) { return c.r < 70 && c.g < 70 && c.b < 80; }), 0.5);
    EXPECT_GT(loading.Share(Orange), 0.0005);
    EXPECT_GT(loading.Share(Light), 0.0005);

    // The garage placeholder shows its title and the test-drive button.
    EXPECT_GT(garage.Share(Light), 0.0005);
    EXPECT_GT(garage.Share(Orange), 0.002);

    // The track: a picture with sky above, the red car in view, the speed readout drawn.
    EXPECT_GT(track.Variety(), 40);
    EXPECT_GT(track.Share(Sky, 0, track.height / 5), 0.3);
    EXPECT_GT(track.Share(CarRed), 0.005);
    EXPECT_GT(track.Share(Light), 0.0005);
    // The car panel at the upper left, below the hint line: its full hit-point bar.
    EXPECT_GT(track.Share(HealthGreen, track.height * 130 / 720, track.height * 270 / 720), 0.005);
}

}  // namespace
}  // namespace crumple
