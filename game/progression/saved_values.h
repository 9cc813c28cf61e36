#pragma once
// The persisted core of the player's progress: name, home, money, lifetime money, experience
// and one entry per car. Plain data; it is stored as one binary object graph (game/nrbf/writer.h).
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace crumple {

class SavedValues {
public:
    struct SavedCar {
        std::string name;  // a GameConstants::Cars carName
        bool opened = false;

        SavedCar() = default;
        SavedCar(std::string carName, bool isOpened) : name(std::move(carName)), opened(isOpened) {}
    };

    // Declaration order is the order of the members in the stored form.
    std::string PlayerName;
    std::string PlayerHome;
    float Money = 0.0f;
    float TotalMoney = 0.0f;
    float TotalExp = 0.0f;
    // Entries are shared: a copy of a record keeps pointing at the same car objects.
    std::vector<std::shared_ptr<SavedCar>> savedCars;

    // A new player: empty name, the default home, no money, every car of the garage closed.
    SavedValues();
    // Copies the scalar members and shares r's car entries; when r has no cars, the copy gets
    // a fresh garage with only the default car opened.
    SavedValues(const SavedValues& r);
    SavedValues& operator=(const SavedValues& r);
    SavedValues(SavedValues&&) noexcept = default;
    SavedValues& operator=(SavedValues&&) noexcept = default;

    // Same texts, same float bit patterns (so NaN equals itself) and equal car entries in order.
    friend bool operator==(const SavedValues& a, const SavedValues& b);
};

bool operator==(const SavedValues::SavedCar& a, const SavedValues::SavedCar& b);

}  // namespace crumple
