// The profile's own save and load of a played 30-car record, as the game runs them: Save(false)
// (serialise, scramble, Base64, one durable store write) and Load() at a later start (one
// store read, the reverse, and the profile's copy of the record).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "game/progression/game_data.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace crumple {
namespace {

// A store in a fresh temporary folder, and a profile holding a played record.
class ProfileFixture {
public:
    ProfileFixture() {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() / ("crumple-bench-" + std::to_string(random()));
        std::filesystem::create_directories(folder_);
        PrefsStore::Open((folder_ / "prefs.db").string());
        Log::SetLevel(LogLevel::Warning);
        object_ = GameObject::Create("GameData");
        GameData* profile = object_->AddComponent<GameData>();
        SavedValues& r = profile->savedValues;
        r.PlayerName = "Гонщик 4821";
        r.Money = 123456.5f;
        r.TotalMoney = 987654.25f;
        r.TotalExp = 43210.0f;
        for (std::size_t i = 0; i < r.savedCars.size(); i += 3) r.savedCars[i]->opened = true;
        PrefsArray::SetBool(GameData::RestoreUnencryptedSaves, true);  // a later start: Load only reads
        GameData::Save(false);
    }
    ~ProfileFixture() {
        Destroy(object_);
        PrefsStore::Close();
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
    GameObject* object_ = nullptr;
};

void BM_ProfileSave(benchmark::State& state) {
    ProfileFixture fixture;
    for (auto _ : state) GameData::Save(false);
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);

void BM_ProfileLoad(benchmark::State& state) {
    ProfileFixture fixture;
    for (auto _ : state) {
        GameData::Instance->Load();
        benchmark::DoNotOptimize(GameData::Instance->savedValues.TotalMoney);
    }
}
BENCHMARK(BM_ProfileLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace crumple
