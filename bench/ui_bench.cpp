// Laying out and drawing a screenful of widgets: 200 of them (40 buttons with labels, a
// scroll list of 60 rows with icons), as a busy garage screen has.
#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/render/screen.h"
#include "platform/ui.h"
#include "runtime/core/engine_loop.h"
#include "runtime/render/ui_layer.h"
#include "runtime/ui/ui_draw.h"
#include "runtime/ui/ui_layout.h"

namespace crumple {
namespace {

// Creates a child of the parent and returns its RectTransform, so that a caller can add further
// components or nest more widgets through gameObject().
RectTransform* Widget(GameObject& parent, const char* name, Vector2 anchor, Vector2 offset, Vector2 size) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    RectTransform* rt = go->AddComponent<RectTransform>();
    rt->Place(anchor, offset, size);
    return rt;
}

// 200 widgets: 40 buttons (image + label), and a list of 60 rows (row image + icon).
void BuildScreen() {
    // Clears what an earlier benchmark left, then fixes the screen size before any widget is
    // placed.
    Engine::Reset();
    Screen::SetHeadlessSize(1280, 720);
    SceneManager::RegisterScene("Bench", 0, [](ScenePlan& plan) {
        plan.Step([] {
            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<Canvas>();
            for (int i = 0; i < 40; ++i) {
                // Eight buttons to a row, 150 apart across and 60 down, which leaves gaps of 10.
                // Button 10 is in column 2 of row 1, at offset (320, -80).
                RectTransform* b = Widget(*canvas, "Button", {0, 1}, {20.0f + 150 * (i % 8), -20.0f - 60 * (i / 8)}, {140, 50});
                b->gameObject().AddComponent<Image>()->sprite = "rounded";
                b->gameObject().AddComponent<Button>();
                RectTransform* label = Widget(b->gameObject(), "Label", {0.5f, 0.5f}, {}, {140, 50});
                label->gameObject().AddComponent<Text>()->text = "Button <b>" + std::to_string(i) + "</b>";
            }
            RectTransform* view = Widget(*canvas, "List", {1, 0}, {-20, 20}, {300, 380});
            view->gameObject().AddComponent<Image>();
            view->gameObject().AddComponent<RectMask>();
            RectTransform* content = Widget(view->gameObject(), "Content", {0, 1}, {}, {0, 0});
            // Anchored from corner to corner of the view's top edge with the pivot at the top
            // middle, so the content takes the view's width and extends downwards.
            content->SetAnchors({0, 1}, {1, 1});
            content->pivot = {0.5f, 1};
            content->gameObject().AddComponent<ListLayout>();
            view->gameObject().AddComponent<ScrollRect>()->content = content;
            // 59 rows bring the total to 200: 80 for the buttons and labels, the List and its
            // Content, and 118 for rows and icons, the canvas not counted. At 40 high the rows
            // need 2,360 against a view of 380, so most lie outside the mask.
            for (int i = 0; i < 59; ++i) {
                RectTransform* row = Widget(content->gameObject(), "Row", {}, {}, {0, 40});
                Image* fill = row->gameObject().AddComponent<Image>();
                fill->fillAmount = 0.5f;
                Widget(row->gameObject(), "Icon", {0, 0.5f}, {4, 0}, {32, 32})->gameObject().AddComponent<Image>()->sprite = "circle";
            }
        });
    });
    SceneManager::LoadScene("Bench");
    // One frame is run here so that the loaded scene's first tick stays out of the measurements.
    Engine::Tick(1.0 / 60);
}

void BM_LayoutWidgets(benchmark::State& state) {
    BuildScreen();
    // Declared outside the loop so that all passes fill the same vector; its size after the last
    // one gives the counter.
    std::vector<UiNode> nodes;
    for (auto _ : state) {
        UiLayout::Build(nodes);
        benchmark::DoNotOptimize(nodes.data());
    }
    state.counters["nodes"] = static_cast<double>(nodes.size());
    Engine::Reset();
}
BENCHMARK(BM_LayoutWidgets);

void BM_RaycastWidgets(benchmark::State& state) {
    BuildScreen();
    float x = 0;
    for (auto _ : state) {
        // Sweeps the point along the screen's middle height in steps of 7, so casts meet different
        // widgets. It starts at 7, reaches 1281, then returns to 0.
        x = x > 1280 ? 0 : x + 7;
        benchmark::DoNotOptimize(EventSystem::RaycastTop({x, 360}));
    }
    Engine::Reset();
}
BENCHMARK(BM_RaycastWidgets);

// Layout plus ImGui draw-list building (the headless interface layer has the context and
// the fonts; nothing reaches the GPU).
void BM_DrawWidgets(benchmark::State& state) {
    BuildScreen();
    UiLayer::Open(nullptr, nullptr);
    int hook = UiLayer::AddHook(UiDraw::DrawCanvases);
    for (auto _ : state) UiLayer::RunFrame(1.0f / 60);
    // Taken down in the reverse of the setup order: the hook, the layer, then the scene it drew.
    UiLayer::RemoveHook(hook);
    UiLayer::Close();
    Engine::Reset();
}
BENCHMARK(BM_DrawWidgets);

}  // namespace
}  // namespace crumple
