/*
 * Reads derby trials from asset records, checks them and puts them in order of id. LoadSorted
 * takes the records of a folder, has FromRecord turn them into trials, sorts these and refuses
 * repeated ids. The first bad field ends the load, because Reject throws an AssetError naming the
 * record and the field.
 */
#include "game/progression/derby_trial_data.h"

#include <algorithm>
#include <array>

#include "game/progression/game_constants.h"

namespace crumple {
namespace {

constexpr std::array<std::string_view, 13> kDerbyArenas = {
    "DerbyAirport",   "DerbyBombsAway", "DerbyDesert",      "DerbyDockyard", "DerbyDockyard2",
    "DerbyDockyard3", "DerbyHummers",   "DerbyIndustrial",  "DerbyIndustrial2",
    "DerbyStadium",   "DerbyStadium2",  "DerbyWhirlpool",   "DerbyWhirlpool2",
};

[[noreturn]] void Reject(const Record& record, std::string_view field, const std::string& what) {
    throw AssetError(record.where() + ": field \"" + std::string(field) + "\": " + what);
}

}  // namespace

// The match is exact, including upper and lower case.
bool DerbyTrialData::IsDerbyArena(std::string_view sceneName) {
    return std::find(kDerbyArenas.begin(), kDerbyArenas.end(), sceneName) != kDerbyArenas.end();
}

// The arena name and the reward keep the defaults of a new DerbyTrialData.
DerbyTrialData DerbyTrialData::CopyIdAndBots() const {
    DerbyTrialData copy;
    copy.DerbyTialId = DerbyTialId;
    copy.DerbyTrialBotNames = DerbyTrialBotNames;
    return copy;
}

DerbyTrialData DerbyTrialData::FromRecord(const Record& record) {
    DerbyTrialData trial;
    trial.DerbyTialId = record.Int("DerbyTialId");
    trial.DerbyMapName = record.String("DerbyMapName");
    if (!IsDerbyArena(trial.DerbyMapName)) {
        Reject(record, "DerbyMapName", "\"" + trial.DerbyMapName + "\" is not a derby arena");
    }
    trial.DerbyTrialBotNames = record.Strings("DerbyTrialBotNames");
    if (trial.DerbyTrialBotNames.empty()) Reject(record, "DerbyTrialBotNames", "a trial needs at least one bot");
    // One of the derby's places is kept free of bots. The same car may be named more than once,
    // since only its existence is checked below.
    if (static_cast<int>(trial.DerbyTrialBotNames.size()) > GameConstants::MaxPlayersInDerby - 1) {
        Reject(record, "DerbyTrialBotNames", "a derby holds " + std::to_string(GameConstants::MaxPlayersInDerby) +
                                                 " cars, so " + std::to_string(GameConstants::MaxPlayersInDerby - 1) +
                                                 " bots at most");
    }
    for (const std::string& car : trial.DerbyTrialBotNames) {
        if (!GameConstants::FindCar(car)) Reject(record, "DerbyTrialBotNames", "unknown car \"" + car + "\"");
    }
    trial.Reward = record.Float("Reward");
    // Written as a negated comparison so that NaN, for which each comparison is false, is refused
    // along with negative sums.
    if (!(trial.Reward >= 0)) Reject(record, "Reward", "must be a sum of money, 0 or more");
    return trial;
}

std::vector<DerbyTrialData> DerbyTrialData::LoadSorted(std::string_view folder) {
    const std::vector<Record>& records = Assets::LoadAll(folder);
    std::vector<std::pair<DerbyTrialData, const Record*>> read;
    read.reserve(records.size());
    // The record's address is kept beside its trial so that a repeated id can still be reported
    // with its source after sorting.
    for (const Record& record : records) read.emplace_back(FromRecord(record), &record);
    // A stable sort keeps trials with equal ids in load order, so the later one is reported.
    std::stable_sort(read.begin(), read.end(), [](const auto& a, const auto& b) {
        return a.first.DerbyTialId < b.first.DerbyTialId;
    });
    std::vector<DerbyTrialData> trials;
    trials.reserve(read.size());
    for (auto& [trial, record] : read) {
        // After sorting, equal ids are neighbours, so comparing with the last trial is enough: 3,
        // 1, 3 becomes 1, 3, 3, and the second 3 is refused.
        if (!trials.empty() && trials.back().DerbyTialId == trial.DerbyTialId) {
            Reject(*record, "DerbyTialId", std::to_string(trial.DerbyTialId) + " is used by another trial");
        }
        trials.push_back(std::move(trial));
    }
    return trials;
}

}  // namespace crumple
