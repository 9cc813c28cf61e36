// The cost of one frame of the object model: 10,000 components with an empty Update, and
// 10,000 that override none of the per-frame calls.
#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "runtime/core/engine_loop.h"

namespace crumple {
namespace {

class Empty : public Component {
public:
    void Update() override { benchmark::ClobberMemory(); }
};

class NoUpdates : public Component {
public:
    void Start() override { benchmark::ClobberMemory(); }
};

template <typename T>
void FrameOf(benchmark::State& state) {
    Engine::Reset();
    SceneManager::RegisterScene("Bench", 0, [](ScenePlan&) {});
    SceneManager::LoadScene("Bench");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::Create("o")->AddComponent<T>();
    Engine::Tick(1.0 / 60.0);  // first frame runs the Starts
    for (auto _ : state) Engine::Tick(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Reset();
}

void BM_FrameWithEmptyUpdates(benchmark::State& state) { FrameOf<Empty>(state); }
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutUpdates(benchmark::State& state) { FrameOf<NoUpdates>(state); }
BENCHMARK(BM_FrameWithoutUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace crumple
