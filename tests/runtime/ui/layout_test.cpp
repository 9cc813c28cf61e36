/*
 * Checks where widgets end up by building small canvases and comparing the computed rectangles
 * with positions worked out by hand. Rectangles are in canvas units with the origin at the lower
 * left, and the canvas scale factor turns them into screen pixels. The tests cover anchors at two
 * screen shapes, the scale factor itself, scaled parents, parents without a rectangle and a
 * stacked list.
 */
#include <gtest/gtest.h>

#include "tests/runtime/ui/ui_fixture.h"

namespace crumple::test {
namespace {

// Compares field by field with a small tolerance, as the positions come out of float arithmetic.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

using LayoutTest = UiTest;

// The same layout on a 16:9 desktop window and on a tall phone held sideways (19.5:9).
struct Aspect {
    int width, height;
};

// Joins the UI fixture with a parameter, so each test here runs once per Aspect in the list below.
class AnchorAspectTest : public UiTest, public ::testing::WithParamInterface<Aspect> {};

TEST_P(AnchorAspectTest, CornerWidgetsKeepTheirDistanceStretchedOnesFill) {
    Screen::SetHeadlessSize(GetParam().width, GetParam().height);
    RectTransform *corner = nullptr, *stretched = nullptr, *centred = nullptr;
    BuildCanvas([&](GameObject& root) {
        corner = Widget("Corner", root, {1, 0}, {-30, 30}, {150, 100});  // lower right
        stretched = Widget("Bar", root, {0, 1}, {}, {});
        stretched->SetAnchors({0, 1}, {1, 1});
        stretched->pivot = {0.5f, 1};
        // Where the anchors are apart, sizeDelta is added to the span between them: the width is
        // the canvas width - 40, and the centred pivot splits that into 20 a side. Vertically the
        // anchors coincide, so 80 is the height itself.
        stretched->sizeDelta = {-40, 80};  // full width less 20 each side, 80 high, at the top
        centred = Widget("Middle", root, {0.5f, 0.5f}, {0, 0}, {200, 50});
        centred->pivot = {0.5f, 0.5f};
    });
    // Expected values are built from the canvas size, because its size in units changes with the
    // screen shape.
    Vector2 size = canvas->size();
    ExpectRect(corner->canvasRect(), {size.x - 30 - 150, 30, 150, 100});
    ExpectRect(stretched->canvasRect(), {20, size.y - 80, size.x - 40, 80});
    ExpectRect(centred->canvasRect(), {size.x / 2 - 100, size.y / 2 - 25, 200, 50});
    // Screen pixels are canvas units times the scale factor.
    Rect px = corner->screenRect();
    EXPECT_NEAR(px.xMax(), GetParam().width - 30 * canvas->scaleFactor(), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, AnchorAspectTest, ::testing::Values(Aspect{1280, 720}, Aspect{2340, 1080}));

TEST_F(LayoutTest, ScaleFactorBlendsWidthAndHeightFits) {
    BuildCanvas([](GameObject&) {});
    struct Case { int w, h; float match, scale; };
    // At 2340x1080 the width ratio is 1.828 and the height ratio 1.5. Match 0 takes the first and
    // 1 the second; 0.5 gives their geometric mean, sqrt(1.828 * 1.5), about 1.656, not the
    // average 1.664.
    const Case cases[] = {
        {1280, 720, 0.5f, 1},      {2560, 1440, 0.5f, 2},         {2340, 1080, 0, 2340.0f / 1280},
        {2340, 1080, 1, 1.5f},     {2340, 1080, 0.5f, 1.6556f},   {720, 1560, 1, 1560.0f / 720},
    };
    for (const Case& c : cases) {
        Screen::SetHeadlessSize(c.w, c.h);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-3f) << c.w << "x" << c.h << " match " << c.match;
        EXPECT_NEAR(canvas->size().x * canvas->scaleFactor(), static_cast<float>(c.w), 0.01f);
    }
}

TEST_F(LayoutTest, ScaleGrowsFromThePivotAndCarriesTheChildren) {
    RectTransform *popup = nullptr, *button = nullptr;
    BuildCanvas([&](GameObject& root) {
        popup = Widget("Popup", root, {0.5f, 0.5f}, {}, {400, 200});
        button = Widget("Button", popup->gameObject(), {1, 0}, {-10, 10}, {100, 40});  // lower right inside
    });
    popup->transform().localScale = {0.5f, 0.5f, 1};
    // The popup shrinks about its centre (640, 360); its button shrinks with it.
    ExpectRect(popup->canvasRect(), {540, 310, 200, 100});
    // Unscaled, the button starts 400 - 10 - 100 = 290 right of and 10 above the popup's lower
    // left corner. Halved, that is 145 and 5, which puts it at (685, 315).
    ExpectRect(button->canvasRect(), {540 + 0.5f * 290, 310 + 0.5f * 10, 50, 20});
}

TEST_F(LayoutTest, ObjectsWithoutARectTransformFillTheirParent) {
    RectTransform *panel = nullptr, *inner = nullptr;
    BuildCanvas([&](GameObject& root) {
        panel = Widget("Panel", root, {0, 0}, {100, 100}, {300, 200});
        // The group has only a plain transform, so the inner widget is placed against the panel:
        // 100 + 10 = 110 on both axes.
        GameObject* group = GameObject::Create("Group", &panel->transform());
        inner = Widget("Inner", *group, {0, 0}, {10, 10}, {50, 50});
    });
    ExpectRect(inner->canvasRect(), {110, 110, 50, 50});
}

TEST_F(LayoutTest, ListLayoutStacksActiveChildrenAndFitsItsLength) {
    RectTransform* list = nullptr;
    std::vector<RectTransform*> rows;
    BuildCanvas([&](GameObject& root) {
        list = Widget("List", root, {0, 1}, {}, {300, 0});
        list->pivot = {0, 1};
        ListLayout* layout = list->gameObject().AddComponent<ListLayout>();
        layout->spacing = 10;
        layout->padding = 5;
        // The rows have no width of their own; the layout gives them the list's 300 less 5 padding
        // on each side, 290.
        for (int i = 0; i < 3; ++i) rows.push_back(Widget("Row" + std::to_string(i), list->gameObject(), {}, {}, {0, 40}));
    });
    // An inactive row takes up neither height nor spacing, so the third row moves up into its
    // place and the list is 100 long.
    rows[1]->gameObject().SetActive(false);
    list->GetComponent<ListLayout>()->Arrange();
    EXPECT_FLOAT_EQ(list->sizeDelta.y, 5 + 40 + 10 + 40 + 5);
    Rect top = list->canvasRect();
    ExpectRect(rows[0]->canvasRect(), {5, top.yMax() - 5 - 40, 290, 40});
    ExpectRect(rows[2]->canvasRect(), {5, top.yMax() - 5 - 40 - 10 - 40, 290, 40});
}

}  // namespace
}  // namespace crumple::test
