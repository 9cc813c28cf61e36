// The profile's values that live in the saved record.
#include <algorithm>

#include "game/progression/game_data.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/random.h"
#include "platform/services.h"

namespace crumple {
namespace {

// The pointer returned shares the record's own object, so a change made through it, as in
// UnlockCar, changes the record. Null entries are skipped, and a name that isn't found gives null.
std::shared_ptr<SavedValues::SavedCar> FindCar(const SavedValues& record, std::string_view carName) {
    auto it = std::find_if(record.savedCars.begin(), record.savedCars.end(),
                           [&](const auto& car) { return car && car->name == carName; });
    return it == record.savedCars.end() ? nullptr : *it;
}

}  // namespace

// Reading has a side effect: while the name is empty, the first call makes one, puts it in the
// record and saves, so that later calls return the same name.
std::string GameData::PlayerName() {
    SavedValues& record = TheRecord();
    if (record.PlayerName.empty()) {
        // Random::Range excludes its upper bound: numbers 1001 to 9998.
        record.PlayerName = Format(Services::localization().Get("player"), Random::Range(1001, 9999));
        Save(false);
    }
    return record.PlayerName;
}

void GameData::setPlayerName(const std::string& name) { TheRecord().PlayerName = name; }
std::string GameData::PlayerHome() { return TheRecord().PlayerHome; }
void GameData::setPlayerHome(const std::string& home) { TheRecord().PlayerHome = home; }

float GameData::Money() { return TheRecord().Money; }

// Lifetime money grows by gains alone: going from 100 to 150 adds 50 to TotalMoney, and going from
// 150 to 30 leaves it as it is. The comparison must come before Money is overwritten.
void GameData::setMoney(float value) {
    SavedValues& record = TheRecord();
    if (value > record.Money) record.TotalMoney += value - record.Money;
    record.Money = value;
}

float GameData::TotalMoney() { return TheRecord().TotalMoney; }
void GameData::setTotalMoney(float value) { TheRecord().TotalMoney = value; }
float GameData::TotalExp() { return TheRecord().TotalExp; }

// The new value is stored first because SubmitLevelAchieve works out the level from TotalExp().
void GameData::setTotalExp(float value) {
    TheRecord().TotalExp = value;
    SubmitLevelAchieve();
}

bool GameData::IsCarOpened(std::string_view carName) {
    auto car = FindCar(TheRecord(), carName);
    return car && car->opened;
}

// A name with no entry gets a new, opened one. The achievements come last, since SubmitCarAchieve
// counts the opened cars and must include this one.
void GameData::UnlockCar(std::string_view carName) {
    SavedValues& record = TheRecord();
    if (auto car = FindCar(record, carName)) {
        car->opened = true;
    } else {
        record.savedCars.push_back(std::make_shared<SavedValues::SavedCar>(std::string(carName), true));
    }
    SubmitCarAchieve();
}

// The vector is a copy but its pointers are shared, so changing a car through it changes the
// record.
std::vector<std::shared_ptr<SavedValues::SavedCar>> GameData::GetSavedCars() { return TheRecord().savedCars; }

}  // namespace crumple
