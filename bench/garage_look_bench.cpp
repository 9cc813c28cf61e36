// The pictures the garage draws in code the first time its windows open: the wheels window's
// 44 rim pictures with their two backs, and the profile's 30 avatar badges. Each is drawn once
// a run and kept; these are the costs of that first opening.
#include <benchmark/benchmark.h>

#include "game/garage/avatar_sprites.h"
#include "game/garage/rim_sprites.h"

namespace crumple {
namespace {

void BM_DrawRimPictures(benchmark::State& state) {
    for (auto _ : state) {
        for (int id = 1; id <= 44; ++id) benchmark::DoNotOptimize(RimSprites::Make(RimSprites::Name(id)));
        benchmark::DoNotOptimize(RimSprites::Make("rim_back"));
        benchmark::DoNotOptimize(RimSprites::Make("rim_back_chosen"));
    }
}
BENCHMARK(BM_DrawRimPictures)->Unit(benchmark::kMillisecond);

void BM_DrawAvatarPictures(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < AvatarSprites::Count; ++i) {
            std::string name = std::string("avatar_") + (i < 10 ? "0" : "") + std::to_string(i);
            benchmark::DoNotOptimize(AvatarSprites::Make(name));
        }
    }
}
BENCHMARK(BM_DrawAvatarPictures)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace crumple
