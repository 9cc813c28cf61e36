#pragma once
// The built game played by a script in its window, and the screenshots it leaves: loading them
// and looking at their pixels.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/window/picture.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

    using Rgb = test::Rgb;
    Rgb At(int x, int y) const {
        const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
        return {p[0], p[1], p[2]};
    }
    // Share of the pixels of rows y0..y1 and columns x0..x1 (all by default) that match.
    template <typename Match>
    double Share(Match match, int y0 = 0, int y1 = -1, int x0 = 0, int x1 = -1) const {
        if (y1 < 0) y1 = height;
        if (x1 < 0) x1 = width;
        long hits = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) hits += match(At(x, y)) ? 1 : 0;
        return static_cast<double>(hits) / (static_cast<double>(x1 - x0) * (y1 - y0));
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

inline bool Light(Picture::Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }             // white text
inline bool Orange(Picture::Rgb c) { return c.r > 180 && c.g > 90 && c.g < 190 && c.b < 80; }  // bar, buttons

// Runs the game in a fresh data folder on a script of tests/window/scripts, then offers the
// screenshots it saved. Without a display the test skips (in SetUp, which a skip stops; one
// in a helper would only leave the helper). Call Play through ASSERT_NO_FATAL_FAILURE.
class ScriptedWindowRun : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no display (scripts/test runs these under Xvfb)";
    }
    // `flags` go on the game's command line (such as "--offline"). The run draws one frame
    // in ten and each frame a screenshot takes: the pictures are the same, and the play
    // between them costs what it costs headless.
    void Play(const std::string& script, const std::string& flags = "") {
        std::string data = dir.file("data");
        // The system's GL and D-Bus libraries keep a few allocations to the end; those are
        // not ours to report, so the leak check stays off for the game run as in scripts/test.
        std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy '") + CRUMPLE_GAME +
                              "' --seed 7 --lang en --log-level warning --draw-every 10 " + flags + " --data-dir '" + data + "' --script '" +
                              ScriptPath(script) + "' > '" +
                              dir.file("out.txt") + "' 2>&1";
        int status = std::system(command.c_str());
        ASSERT_EQ(status, 0) << "the game run failed; its output:\n" << Output();
        shots = std::filesystem::path(data) / "screenshots";
    }
    // A script of tests/window/scripts, or one the test wrote (an absolute path).
    static std::string ScriptPath(const std::string& script) {
        return script.starts_with('/') ? script : std::string(CRUMPLE_SOURCE_DIR) + "/tests/window/scripts/" + script;
    }
    // What the game printed (the script's lines and the log), for a failure's message.
    std::string Output() {
        std::ifstream in(dir.file("out.txt"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    Picture Shot(const char* name) {
        Picture p;
        int channels = 0;
        std::filesystem::path file = shots / (std::string(name) + ".png");
        p.pixels.reset(stbi_load(file.c_str(), &p.width, &p.height, &channels, 3));
        EXPECT_TRUE(p.pixels) << name << ".png missing";
        return p;
    }

    TempDir dir;
    std::filesystem::path shots;
};

}  // namespace crumple::test
