/*
 * Checks what widgets put on screen by measuring vertices instead of pixels. The fixture opens the
 * interface layer and hooks the canvas drawing into it; each measurement runs one frame and then
 * picks the vertices of one colour out of ImGui's background draw list. The widget under test is
 * therefore painted kRed and recognised by that colour alone. Tests change a widget and measure
 * again, keeping in mind that canvas y runs up while ImGui y runs down.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "runtime/render/ui_layer.h"
#include "runtime/ui/ui_draw.h"
#include "tests/runtime/ui/ui_fixture.h"

namespace crumple::test {
namespace {

// Draws the canvases into the headless interface layer's draw lists and measures them.
class DrawTest : public UiTest {
protected:
    // The layer is opened before the hook is added, and the destructor undoes this in reverse,
    // ahead of the base fixture's own teardown.
    DrawTest() {
        UiLayer::Open(nullptr, nullptr);
        hook_ = UiLayer::AddHook(UiDraw::DrawCanvases);
    }
    ~DrawTest() override {
        UiLayer::RemoveHook(hook_);
        UiLayer::Close();
    }

    struct Box {
        // Starts inside out, so the first vertex sets both corners. With nothing drawn it stays
        // that way, and only the vertex count means anything.
        float x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;
        int vertices = 0;
    };
    // Where the vertices of one colour went (ImGui pixels: origin top left).
    Box Drawn(Color c) {
        Box box;
        for (ImVec2 p : Vertices(c)) {
            box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y),
                   box.vertices + 1};
        }
        return box;
    }
    // Each call runs a new frame, so widget changes made since the last call are included. The
    // packed colour must match exactly, alpha too, which leaves out the transparent outer edge
    // ImGui adds for anti-aliasing.
    std::vector<ImVec2> Vertices(Color c) {
        UiLayer::RunFrame(1.0f / 60);
        ImU32 col = ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
        std::vector<ImVec2> out;
        for (const ImDrawVert& v : ImGui::GetBackgroundDrawList()->VtxBuffer) {
            if (v.col == col) out.push_back(v.pos);
        }
        return out;
    }

    int hook_ = 0;
};

const Color kRed{1, 0, 0, 1};

TEST_F(DrawTest, HorizontalAndVerticalFillsShowTheirShare) {
    Image* bar = nullptr;
    BuildCanvas([&](GameObject& root) {
        bar = Panel("Bar", root, {0.5f, 0.5f}, {}, {400, 40});  // 440..840 x 340..380
        bar->color = kRed;
    });
    struct Case { Image::FillMethod method; bool fromStart; float fill; float x0, y0, x1, y1; };
    // A quarter of the 400 wide bar is 100, so it covers 440..540 from the start side and 740..840
    // from the other.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, true, 0.25f, 440, 340, 540, 380},
        {Image::FillMethod::Horizontal, false, 0.25f, 740, 340, 840, 380},
        {Image::FillMethod::Vertical, true, 0.5f, 440, 360, 840, 380},  // from the bottom (larger y on screen)
        {Image::FillMethod::Vertical, false, 0.5f, 440, 340, 840, 360},
        {Image::FillMethod::Horizontal, true, 1.5f, 440, 340, 840, 380},  // clamped
    };
    for (const Case& c : cases) {
        bar->fillMethod = c.method;
        bar->fillFromStart = c.fromStart;
        bar->fillAmount = c.fill;
        Box b = Drawn(kRed);
        SCOPED_TRACE(c.fill);
        EXPECT_NEAR(b.x0, c.x0, 0.6f);
        EXPECT_NEAR(b.y0, c.y0, 0.6f);
        EXPECT_NEAR(b.x1, c.x1, 0.6f);
        EXPECT_NEAR(b.y1, c.y1, 0.6f);
    }
    bar->fillAmount = 0;
    // An empty fill must emit no vertices at all, so the count is checked and not the box.
    EXPECT_EQ(Drawn(kRed).vertices, 0);
}

TEST_F(DrawTest, RadialFillSweepsClockwiseFromTwelve) {
    Image* dial = nullptr;
    BuildCanvas([&](GameObject& root) {
        dial = Panel("Dial", root, {0.5f, 0.5f}, {}, {200, 200});  // 540..740 x 260..460, centre (640, 360)
        dial->color = kRed;
        dial->fillMethod = Image::FillMethod::Radial360;
    });
    dial->fillAmount = 0.25f;  // twelve to three o'clock: the upper right quarter
    Box quarter = Drawn(kRed);
    // Everything lies right of the centre and, since y runs down here, above it.
    EXPECT_GE(quarter.x0, 640 - 0.6f);
    EXPECT_LE(quarter.y1, 360 + 0.6f);
    // Three quarters sweeps past six o'clock and ends at nine, so the shape must reach well left
    // of and below the centre.
    dial->fillAmount = 0.75f;
    Box most = Drawn(kRed);
    EXPECT_LT(most.x0, 600);  // reaches round to nine o'clock
    EXPECT_GT(most.y1, 420);
    EXPECT_GT(most.vertices, quarter.vertices);
}

// The slow-motion ring on a rounded button: the fill reaches the button's edges and stays
// inside its rounded corners; a circle's fill stays inside the circle.
TEST_F(DrawTest, ARadialFillKeepsToTheOutlineItsImageIsDrawnWith) {
    Image* ring = nullptr;
    BuildCanvas([&](GameObject& root) {
        ring = Panel("Ring", root, {0.5f, 0.5f}, {}, {200, 100});  // 540..740 x 310..410, centre (640, 360)
        ring->color = kRed;
        ring->fillMethod = Image::FillMethod::Radial360;
    });
    // The circle's diameter is the shorter side, so it covers 100 x 100 in the middle of the 200 x
    // 100 ring. Its corner radius equals its half size, which turns the check below into a plain
    // distance from the centre.
    struct Case { const char* sprite; float halfWidth, halfHeight, corner; };
    for (const Case& c : {Case{"rounded", 100, 50, 20}, Case{"circle", 50, 50, 50}, Case{"", 100, 50, 0}}) {
        SCOPED_TRACE(c.sprite);
        ring->sprite = c.sprite;
        for (float fill : {1.0f, 0.6f}) {
            ring->fillAmount = fill;
            std::vector<ImVec2> drawn = Vertices(kRed);
            ASSERT_FALSE(drawn.empty());
            Box box;
            int outside = 0;
            for (ImVec2 p : drawn) {
                // Beyond the straight part of each side, within the corner's radius of its centre.
                float dx = std::max(std::fabs(p.x - 640) - (c.halfWidth - c.corner), 0.0f);
                float dy = std::max(std::fabs(p.y - 360) - (c.halfHeight - c.corner), 0.0f);
                // For the rounded sprite, a vertex at the box corner (740, 310) gives dx = 100 -
                // 80 = 20 and dy = 50 - 30 = 20. Its distance of 28.3 is above 20.6, so it would
                // count as outside.
                if (std::hypot(dx, dy) > c.corner + 0.6f) ++outside;
                box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
            }
            EXPECT_EQ(outside, 0) << "of " << drawn.size() << " vertices at fill " << fill;
            // Only a full turn has to touch all four sides. A fill of 0.6 stops at 216 degrees,
            // short of nine o'clock, so the left edge need not be reached.
            if (fill == 1) {
                EXPECT_NEAR(box.x0, 640 - c.halfWidth, 0.6f);
                EXPECT_NEAR(box.x1, 640 + c.halfWidth, 0.6f);
                EXPECT_NEAR(box.y0, 360 - c.halfHeight, 0.6f);
                EXPECT_NEAR(box.y1, 360 + c.halfHeight, 0.6f);
            }
        }
    }
}

TEST_F(DrawTest, TextDrawsWithinItsBoxAndHiddenWidgetsDoNot) {
    Text* label = nullptr;
    BuildCanvas([&](GameObject& root) {
        RectTransform* rt = Widget("Label", root, {0, 1}, {20, -20}, {300, 60});  // 20..320 x 20..80
        label = rt->gameObject().AddComponent<Text>();
        // Mixes two-byte letters with a markup tag, so both pass through the text drawing.
        label->text = "Гараж <b>42</b>";
        label->color = kRed;
        label->alignment = Text::Alignment::Left;
    });
    Box b = Drawn(kRed);
    EXPECT_GT(b.vertices, 0);
    EXPECT_GE(b.x0, 19);
    EXPECT_LT(b.x1, 320);
    EXPECT_GE(b.y0, 20);
    EXPECT_LE(b.y1, 80);
    label->gameObject().SetActive(false);
    EXPECT_EQ(Drawn(kRed).vertices, 0);
}

// A panel hidden by scaling it to 0 (the combo display between combos) hides its texts; at
// half scale they are drawn at half size.
TEST_F(DrawTest, TextsAreDrawnAtTheirPanelsScale) {
    Transform* panel = nullptr;
    BuildCanvas([&](GameObject& root) {
        RectTransform* box = Widget("Panel", root, {0.5f, 1}, {0, -100}, {400, 120});
        // The scale is set on the parent and never on the text, so the test depends on it being
        // inherited.
        panel = &box->transform();
        RectTransform* rt = Widget("Title", box->gameObject(), {0.5f, 0.5f}, {}, {400, 120});
        auto* title = rt->gameObject().AddComponent<Text>();
        title->text = "AIRTIME!";
        title->fontSize = 60;
        title->color = kRed;
    });
    Box full = Drawn(kRed);
    // Without vertices the box is inside out and the size comparisons below would mean nothing.
    ASSERT_GT(full.vertices, 0);
    panel->localScale = {0.5f, 0.5f, 1};
    Box half = Drawn(kRed);
    EXPECT_NEAR(half.y1 - half.y0, (full.y1 - full.y0) / 2, 3);
    EXPECT_NEAR(half.x1 - half.x0, (full.x1 - full.x0) / 2, 6);
    panel->localScale = {0, 0, 1};
    EXPECT_EQ(Drawn(kRed).vertices, 0);
}

}  // namespace
}  // namespace crumple::test
