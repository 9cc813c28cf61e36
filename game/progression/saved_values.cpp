/*
 * Builds, copies and compares progress records. A default record and a copy of a record without
 * cars both take their entries from one garage builder, which differs only in whether the default
 * car starts open. Assignment runs through the copy constructor, so it follows the same rule for
 * an empty car list.
 */
#include "game/progression/saved_values.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "game/progression/game_constants.h"

namespace crumple {
namespace {

std::vector<std::shared_ptr<SavedValues::SavedCar>> FreshGarage(bool openDefaultCar) {
    std::vector<std::shared_ptr<SavedValues::SavedCar>> cars;
    cars.reserve(GameConstants::Cars.size());
    for (const auto& car : GameConstants::Cars) {
        bool opened = openDefaultCar && car.carName == GameConstants::DefaultCar;
        cars.push_back(std::make_shared<SavedValues::SavedCar>(car.carName, opened));
    }
    return cars;
}

// Stricter than == for zeros: 0.0f and -0.0f count as different here.
bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool SameEntry(const std::shared_ptr<SavedValues::SavedCar>& a,
               const std::shared_ptr<SavedValues::SavedCar>& b) {
    // Two null entries are equal, and a null never equals a car. Otherwise the contents decide, so
    // separate objects can match.
    if (!a || !b) return a == b;
    return *a == *b;
}

}  // namespace

SavedValues::SavedValues()
    : PlayerHome(GameConstants::DefaultHome), savedCars(FreshGarage(false)) {}

SavedValues::SavedValues(const SavedValues& r)
    : PlayerName(r.PlayerName),
      PlayerHome(r.PlayerHome),
      Money(r.Money),
      TotalMoney(r.TotalMoney),
      TotalExp(r.TotalExp),
      savedCars(r.savedCars.empty() ? FreshGarage(true) : r.savedCars) {}

SavedValues& SavedValues::operator=(const SavedValues& r) {
    // The copy is complete before this object changes, so self-assignment works. The std::move
    // below selects the move assignment; without it this operator would call itself endlessly.
    SavedValues copy(r);
    *this = std::move(copy);
    return *this;
}

bool operator==(const SavedValues::SavedCar& a, const SavedValues::SavedCar& b) {
    return a.name == b.name && a.opened == b.opened;
}

bool operator==(const SavedValues& a, const SavedValues& b) {
    return a.PlayerName == b.PlayerName && a.PlayerHome == b.PlayerHome &&
           SameBits(a.Money, b.Money) && SameBits(a.TotalMoney, b.TotalMoney) &&
           SameBits(a.TotalExp, b.TotalExp) &&
           std::equal(a.savedCars.begin(), a.savedCars.end(), b.savedCars.begin(),
                      b.savedCars.end(), SameEntry);
}

}  // namespace crumple
