// Levels from experience, and the achievements for levels and for the size of the garage.
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "platform/log.h"

namespace crumple {
namespace {

// Far beyond any real play (about 1e11 experience). Without a cap, experience too large for
// the float steps to lower it (or infinite) would keep the level loop running for ever.
constexpr int kLevelCap = 10000;

void Submit(Achievement achievement) {
    const char* id = AchievementId(achievement);
    GameServices::Get().UnlockAchievement(id, [id](bool unlocked) {
        if (!unlocked) Log::Debug(std::string("achievement ") + id + " not unlocked (not signed in?)");
    });
}

}  // namespace

const char* AchievementId(Achievement achievement) {
    switch (achievement) {
        case Achievement::FirstSteps: return "FirstSteps";
        case Achievement::Amateur: return "Amateur";
        case Achievement::Pro: return "Pro";
        case Achievement::Master: return "Master";
        case Achievement::FirstPurchase: return "FirstPurchase";
        case Achievement::NeedABiggerGarage: return "NeedABiggerGarage";
        case Achievement::VehicleFleet: return "VehicleFleet";
        case Achievement::Collector: return "Collector";
        case Achievement::Insane: return "Insane";
    }
    return "";
}

GameData::LevelProgress GameData::ComputeLevel(float totalExp) {
    const float step = GameConstants::LevelExperienceAmountStep;
    LevelProgress progress{1, step, totalExp};
    // Level n is reached with more than step/2 * n * (n - 1); every sum is a 32-bit float.
    while (progress.currentLevelExp > progress.expForNextLevel && progress.level < kLevelCap) {
        progress.currentLevelExp -= progress.expForNextLevel;
        progress.level += 1;
        progress.expForNextLevel = step * static_cast<float>(progress.level);
    }
    return progress;
}

int GameData::Level() { return ComputeLevel(TotalExp()).level; }
float GameData::ExpForNextLevel() { return ComputeLevel(TotalExp()).expForNextLevel; }
float GameData::CurrentLevelExp() { return ComputeLevel(TotalExp()).currentLevelExp; }

void GameData::SubmitLevelAchieve() {
    int level = Level();
    if (level <= Instance->lastLevel) return;
    Instance->lastLevel = level;
    if (level >= 2) Submit(Achievement::FirstSteps);
    if (level >= 5) Submit(Achievement::Amateur);
    if (level >= 15) Submit(Achievement::Pro);
    if (level >= 30) Submit(Achievement::Master);
}

void GameData::SubmitCarAchieve() {
    Submit(Achievement::FirstPurchase);
    int opened = 0;
    for (const auto& car : GameConstants::Cars) opened += IsCarOpened(car.carName) ? 1 : 0;
    if (opened >= 5) Submit(Achievement::NeedABiggerGarage);
    if (opened >= 10) Submit(Achievement::VehicleFleet);
    if (opened >= 20) Submit(Achievement::Collector);
    if (opened >= 30) Submit(Achievement::Insane);
}

}  // namespace crumple
