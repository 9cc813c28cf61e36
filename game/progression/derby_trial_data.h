#pragma once
// One derby trial: a fixed fight in an arena against a list of bot cars, with a one-time
// reward. Content records of the asset catalogue ("DerbyTrials", "PreTutorialTrials").
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.h"

namespace crumple {

struct DerbyTrialData {
    int DerbyTialId = 0;
    std::string DerbyMapName;                     // the arena's scene
    std::vector<std::string> DerbyTrialBotNames;  // one car name per bot
    float Reward = 0;                             // money (and experience) for the first win

    // The fight's working copy: the id and the bot list only, as the derby needs.
    DerbyTrialData CopyIdAndBots() const;

    // Reads one record; a missing field, an unknown arena or car raises AssetError naming
    // the file, the record and the field.
    static DerbyTrialData FromRecord(const Record& record);
    // Every record of a catalogue folder, sorted by DerbyTialId; a repeated id is an error.
    static std::vector<DerbyTrialData> LoadSorted(std::string_view folder);
    // The derby arenas a trial may name.
    static bool IsDerbyArena(std::string_view sceneName);
};

}  // namespace crumple
