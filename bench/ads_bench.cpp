// The costs the ads and analytics add to a frame: drawing the house ads' pictures (once, on
// the first ad of a run) and writing one analytics event to the log.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "runtime/services/house_ad_pictures.h"
#include "runtime/services/jsonl_analytics.h"

namespace crumple {
namespace {

void BM_DrawHouseAdPictures(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DrawHouseAdCreatives());
}
BENCHMARK(BM_DrawHouseAdPictures)->Unit(benchmark::kMillisecond);

void BM_AnalyticsEventToTheLog(benchmark::State& state) {
    auto file = std::filesystem::temp_directory_path() / "crumple_ads_bench.jsonl";
    {
        JsonlAnalytics log(file.string());
        for (auto _ : state) {
            log.LogEvent("ShowAd", {{"AdType", std::string("rewarded")},
                                    {"AdCount", std::int64_t{3}},
                                    {"AdPlace", std::string("[GameOverPanel].DoubleReward()")},
                                    {"AdNetwork", std::string("crumple house ads")},
                                    {"AdECPM", 9.0},
                                    {"AdDepth", std::int64_t{1}}});
        }
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_AnalyticsEventToTheLog)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace crumple
