// One durable write and one read of the key-value store.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/prefs.h"

namespace crumple {
namespace {

// Times single writes and reads of the key-value store. Each benchmark holds a TempStore for its
// whole run: it opens a fresh database before the loop and closes and deletes it on leaving.
struct TempStore {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "crumple-prefs-bench";
    TempStore() {
        // Clears what an interrupted run may have left, since the folder name is fixed.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        PrefsStore::Open((dir / "prefs.db").string());
    }
    ~TempStore() {
        // Closed first, so the folder is not deleted under an open store.
        PrefsStore::Close();
        std::filesystem::remove_all(dir);
    }
};

void BM_PrefsWriteInt(benchmark::State& state) {
    TempStore store;
    int i = 0;
    // Counting up makes each write store a new value, starting at 1.
    for (auto _ : state) PrefsStore::SetInt("car_L04_upgrade_engine_level_installed", ++i);
}
BENCHMARK(BM_PrefsWriteInt)->Unit(benchmark::kMicrosecond);

void BM_PrefsReadInt(benchmark::State& state) {
    TempStore store;
    PrefsStore::SetInt("car_L04_upgrade_engine_level_installed", 7);
    for (auto _ : state) benchmark::DoNotOptimize(PrefsStore::GetInt("car_L04_upgrade_engine_level_installed"));
}
BENCHMARK(BM_PrefsReadInt)->Unit(benchmark::kMicrosecond);

void BM_PrefsWriteString(benchmark::State& state) {
    TempStore store;
    std::string text(600, 'A');  // about the size of a stored record
    for (auto _ : state) PrefsStore::SetString("SavedValues", text);
}
BENCHMARK(BM_PrefsWriteString)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace crumple
