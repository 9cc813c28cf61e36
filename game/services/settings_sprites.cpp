#include "game/services/settings_sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace crumple {
namespace {

// The colour at a point of the unit square (-1..1 both ways, y up).
using Paint = std::function<Color(float x, float y)>;

// Each pixel is the mean of 4x4 samples, so edges come out smooth.
std::shared_ptr<Texture> Draw(const std::string& name, int w, int h, const Paint& paint) {
    auto t = std::make_shared<Texture>(w, h, name);
    t->wrap = Texture::Wrap::Clamp;
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            Color sum{0, 0, 0, 0};
            for (int s = 0; s < 16; ++s) {
                Color c = paint((px + (s % 4 + 0.5f) / 4) / w * 2 - 1, 1 - (py + (s / 4 + 0.5f) / 4) / h * 2);
                // Colours weighted by their cover, so a soft edge does not darken.
                sum.r += c.r * c.a;
                sum.g += c.g * c.a;
                sum.b += c.b * c.a;
                sum.a += c.a;
            }
            Color out = sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 16} : Color{0, 0, 0, 0};
            t->SetPixel(px, py, out);
        }
    }
    t->Apply();
    return t;
}

Color Rgb(float r, float g, float b) { return {r, g, b, 1}; }

Paint Stripes(bool vertical, Color a, Color b, Color c, float middleShare = 1.0f / 3) {
    return [=](float x, float y) {
        float t = vertical ? (x + 1) / 2 : (1 - y) / 2;  // 0 at the left or top
        float edge = (1 - middleShare) / 2;
        return t < edge ? a : t < 1 - edge ? b : c;
    };
}

Color UnionFlag(float x, float y) {
    const Color blue = Rgb(0.0f, 0.14f, 0.49f), red = Rgb(0.78f, 0.06f, 0.18f), white = Rgb(1, 1, 1);
    float ax = std::fabs(x), ay = std::fabs(y) * 2;  // the flag is 2:1, so y runs half as far
    if (ax < 0.1f || ay < 0.2f) return red;
    if (ax < 0.17f || ay < 0.34f) return white;
    float d1 = std::fabs(x - y * 2) / 2.24f, d2 = std::fabs(x + y * 2) / 2.24f;  // the diagonals
    float d = std::min(d1, d2);
    if (d < 0.045f) return red;
    if (d < 0.11f) return white;
    return blue;
}

Color BrazilFlag(float x, float y) {
    if (std::fabs(x) / 0.85f + std::fabs(y) / 0.8f > 1) return Rgb(0.0f, 0.61f, 0.23f);
    if (x * x + y * y * 2 > 0.2f) return Rgb(1.0f, 0.87f, 0.0f);
    return Rgb(0.0f, 0.15f, 0.46f);
}

Color TurkeyFlag(float x, float y) {
    const Color red = Rgb(0.89f, 0.04f, 0.09f), white = Rgb(1, 1, 1);
    float sy = y * 0.67f;  // square units on a 3:2 flag
    auto in = [](float px, float py, float cx, float r) { return (px - cx) * (px - cx) + py * py < r * r; };
    if (in(x, sy, -0.3f, 0.33f) && !in(x, sy, -0.22f, 0.27f)) return white;
    float sx = x - 0.2f, a = std::atan2(sy, sx), r = std::sqrt(sx * sx + sy * sy);
    float star = 0.14f * (0.55f + 0.45f * std::cos(5 * a)) + 0.02f;
    return r < star ? white : red;
}

// A rounded badge, dark with an orange rim, and the name in blocky letters of 5x7 cells.
Color Logo(float x, float y) {
    static const std::map<char, std::array<const char*, 7>> kGlyphs = {
        {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
        {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
        {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
        {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
        {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
        {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
        {'E', {"#####", "#    ", "#    ", "####", "#    ", "#    ", "#####"}},
    };
    static const std::string kName = "CRUMPLE";
    const Color dark{0.08f, 0.09f, 0.12f, 0.82f}, rim{1.0f, 0.55f, 0.08f, 1}, letter{1.0f, 0.62f, 0.1f, 1};
    // Badge: a rounded rectangle across the whole picture, a soft shadow beyond it.
    float dx = std::max(std::fabs(x) - 0.86f, 0.0f), dy = std::max(std::fabs(y) - 0.62f, 0.0f);
    float corner = std::sqrt(dx * dx + dy * dy);
    if (corner > 0.3f) return {0, 0, 0, 0};
    if (corner > 0.12f) return {0, 0, 0, 0.3f * (0.3f - corner) / 0.18f};
    if (corner > 0.07f) return rim;
    // Letters: 7 glyphs of 5 cells with a cell between, over 41 cells in x; the cells are
    // square on the 256x96 picture.
    float cell = 1.64f / 41;
    int cx = static_cast<int>(std::floor((x + 0.82f) / cell));
    int cy = static_cast<int>(std::floor((0.45f - y) / (cell * 256 / 96)));
    if (cx >= 0 && cx < 41 && cy >= 0 && cy < 7 && cx % 6 < 5) {
        const auto& glyph = kGlyphs.at(kName[static_cast<std::size_t>(cx / 6)]);
        std::string row = glyph[static_cast<std::size_t>(cy)];
        if (static_cast<std::size_t>(cx % 6) < row.size() && row[static_cast<std::size_t>(cx % 6)] == '#') return letter;
    }
    // A thin underline below the name.
    if (y < -0.4f && y > -0.46f && std::fabs(x) < 0.82f) return rim;
    return dark;
}

std::shared_ptr<Texture> Make(std::string_view name) {
    const Color white = Rgb(1, 1, 1);
    if (name == "flag_en") return Draw("flag_en", 96, 48, UnionFlag);
    if (name == "flag_ru") return Draw("flag_ru", 96, 64, Stripes(false, white, Rgb(0.0f, 0.22f, 0.65f), Rgb(0.84f, 0.17f, 0.12f)));
    if (name == "flag_es") {
        return Draw("flag_es", 96, 64, Stripes(false, Rgb(0.67f, 0.08f, 0.11f), Rgb(0.98f, 0.75f, 0.0f), Rgb(0.67f, 0.08f, 0.11f), 0.5f));
    }
    if (name == "flag_br") return Draw("flag_br", 96, 67, BrazilFlag);
    if (name == "flag_tr") return Draw("flag_tr", 96, 64, TurkeyFlag);
    if (name == "flag_ge") return Draw("flag_ge", 96, 58, Stripes(false, Rgb(0.05f, 0.05f, 0.05f), Rgb(0.87f, 0.0f, 0.0f), Rgb(1.0f, 0.81f, 0.0f)));
    if (name == "logo") return Draw("logo", 256, 96, Logo);
    return nullptr;
}

}  // namespace

std::shared_ptr<Texture> SettingsSprites::Get(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> drawn;
    if (auto it = drawn.find(name); it != drawn.end()) return it->second;
    std::shared_ptr<Texture> picture = Make(name);
    if (picture) drawn.emplace(std::string(name), picture);
    return picture;
}

}  // namespace crumple
