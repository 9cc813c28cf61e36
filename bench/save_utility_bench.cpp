// The saved record's costs: the bare graph both ways (the cloud form) and a full save and
// load through the store (scramble, Base64, one durable write / one read) of a 30-car record.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "game/progression/save_utility.h"
#include "platform/prefs.h"

namespace crumple {
namespace {

SavedValues PlayedRecord() {
    SavedValues r;
    r.PlayerName = "Гонщик 4821";
    r.Money = 123456.5f;
    r.TotalMoney = 987654.25f;
    r.TotalExp = 43210.0f;
    // Opens cars 0, 3, 6 and so on up to 27, so 10 of the 30 differ from a fresh record.
    for (std::size_t i = 0; i < r.savedCars.size(); i += 3) r.savedCars[i]->opened = true;
    return r;
}

void BM_Serialize(benchmark::State& state) {
    SavedValues record = PlayedRecord();
    for (auto _ : state) benchmark::DoNotOptimize(SaveUtility::Serialize(record));
    // The extra Serialize runs after the timed loop and only supplies the record's size; size
    // times iterations lets the library report bytes per second.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SaveUtility::Serialize(record).size()));
}
BENCHMARK(BM_Serialize);

void BM_Deserialize(benchmark::State& state) {
    // Serialized once before the loop, so only the reading back is timed.
    std::vector<std::uint8_t> bytes = SaveUtility::Serialize(PlayedRecord());
    for (auto _ : state) benchmark::DoNotOptimize(SaveUtility::Deserialize(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_Deserialize);

// A store in a fresh temporary folder for the benchmark's lifetime.
class TemporaryStore {
public:
    TemporaryStore() {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() / ("crumple-bench-" + std::to_string(random()));
        // The folder has to exist before the store opens its file inside it. The random suffix
        // keeps runs from sharing one.
        std::filesystem::create_directories(folder_);
        PrefsStore::Open((folder_ / "prefs.db").string());
    }
    ~TemporaryStore() {
        // The store is closed first, so its file is no longer in use when the folder is deleted.
        PrefsStore::Close();
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
};

void BM_SaveToStore(benchmark::State& state) {
    TemporaryStore store;
    SavedValues record = PlayedRecord();
    for (auto _ : state) {
        // Each pass writes the same key again, so the store holds one record however many
        // iterations run.
        SaveUtility::Save(record, "SavedValues", [](SaveUtility::Result, const std::string&) {}, true);
    }
}
BENCHMARK(BM_SaveToStore)->Unit(benchmark::kMicrosecond);

void BM_LoadFromStore(benchmark::State& state) {
    TemporaryStore store;
    // Puts one record in place before timing starts, under the same key and with the same last
    // argument as the Load below.
    SaveUtility::Save(PlayedRecord(), "SavedValues", nullptr, true);
    for (auto _ : state) {
        SaveUtility::Load(
            "SavedValues",
            [](const SavedValues& record, SaveUtility::Result, const std::string&) {
                benchmark::DoNotOptimize(record.TotalMoney);
            },
            true);
    }
}
BENCHMARK(BM_LoadFromStore)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace crumple
