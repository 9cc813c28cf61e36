// The derby trial records: the shipped series, the pre-tutorial's record, and the errors a
// broken trial file gives.
#include <gtest/gtest.h>

#include <fstream>

#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "tests/game/progression/game_data_fixture.h"

namespace crumple {
namespace {

// Checks the derby trial records from two sides: the shipped series as a profile holds it, and
// small broken files handed straight to LoadSorted. The base fixture points the asset root at the
// repository's data folder, so the shipped test needs only a profile and a load call, while the
// broken-file test moves the root to a temp folder of its own first. The copy test between them
// needs neither, as it works on a record built in place.
class DerbyTrials : public test::ProfileTest {};

TEST_F(DerbyTrials, TheShippedSeriesHasThirtyTrialsInIdOrder) {
    // NewProfile does not run Init, so the trials are loaded by hand before the list is read.
    NewProfile()->LoadDerbyTrials();
    const auto& trials = GameData::Instance->derbyTrialDatas;
    // A wrong count has to stop the test here, because the loop below indexes the list up to the
    // constant.
    ASSERT_EQ(static_cast<int>(trials.size()), GameConstants::DerbyTrialsCount);
    for (int i = 0; i < GameConstants::DerbyTrialsCount; ++i) {
        const DerbyTrialData& t = trials[i];
        // Ids start at 0 and equal the position, so trial 4 is found at trials[4].
        EXPECT_EQ(t.DerbyTialId, i) << "indexed by trial number";
        EXPECT_TRUE(DerbyTrialData::IsDerbyArena(t.DerbyMapName)) << t.DerbyMapName;
        EXPECT_GE(t.DerbyTrialBotNames.size(), 1u);
        EXPECT_LE(static_cast<int>(t.DerbyTrialBotNames.size()), GameConstants::MaxDerbyEnemiesCount);
        // The first trial has no predecessor to compare with. The comparison is strict, so two
        // trials with equal rewards fail too.
        if (i > 0) {
            EXPECT_GT(t.Reward, trials[i - 1].Reward) << "later trials pay more";
        }
    }
    // The pre-tutorial's record is a field of its own and is not counted in the series.
    const DerbyTrialData& pre = GameData::Instance->preTutorialderbyTrialData;
    EXPECT_EQ(pre.DerbyMapName, "DerbyStadium");
    EXPECT_EQ(pre.DerbyTrialBotNames, std::vector<std::string>{"L06"});
}

TEST_F(DerbyTrials, TheFightsCopyTakesOnlyTheIdAndTheBots) {
    DerbyTrialData trial{4, "DerbyAirport", {"U4x4", "L4x4"}, 3000};
    DerbyTrialData copy = trial.CopyIdAndBots();
    EXPECT_EQ(copy.DerbyTialId, 4);
    EXPECT_EQ(copy.DerbyTrialBotNames, trial.DerbyTrialBotNames);
    EXPECT_TRUE(copy.DerbyMapName.empty());
    EXPECT_EQ(copy.Reward, 0);
    // Shortening the copy's list must leave the original with both of its bots.
    copy.DerbyTrialBotNames.pop_back();
    EXPECT_EQ(trial.DerbyTrialBotNames.size(), 2u) << "its own list";
}

TEST_F(DerbyTrials, ABrokenTrialFileNamesTheRecordAndTheField) {
    test::TempDir dir;
    Assets::SetDataRoot(dir.path().string());
    struct Case {
        const char* json;
        const char* field;
    };
    // Each case breaks one rule: an arena outside the derby maps, an unknown bot, no bots, too
    // many bots, no reward, a repeated id. In the last pair both records carry id 1 and the
    // rewards still rise, so the id is the field to be named.
    for (Case c : {Case{R"([{"DerbyTialId": 0, "DerbyMapName": "City", "DerbyTrialBotNames": ["L04"], "Reward": 1}])",
                        "DerbyMapName"},
                   Case{R"([{"DerbyTialId": 0, "DerbyMapName": "DerbyDesert", "DerbyTrialBotNames": ["Tank"], "Reward": 1}])",
                        "DerbyTrialBotNames"},
                   Case{R"([{"DerbyTialId": 0, "DerbyMapName": "DerbyDesert", "DerbyTrialBotNames": [], "Reward": 1}])",
                        "DerbyTrialBotNames"},
                   Case{R"([{"DerbyTialId": 0, "DerbyMapName": "DerbyDesert",
                             "DerbyTrialBotNames": ["L04", "L04", "L04", "L04", "L04", "L04", "L04", "L04"], "Reward": 1}])",
                        "DerbyTrialBotNames"},  // eight bots and the player: more than a derby holds
                   Case{R"([{"DerbyTialId": 0, "DerbyMapName": "DerbyDesert", "DerbyTrialBotNames": ["L04"]}])", "Reward"},
                   Case{R"([{"DerbyTialId": 1, "DerbyMapName": "DerbyDesert", "DerbyTrialBotNames": ["L04"], "Reward": 1},
                            {"DerbyTialId": 1, "DerbyMapName": "DerbyDesert", "DerbyTrialBotNames": ["L04"], "Reward": 2}])",
                        "DerbyTialId"}}) {
        // The cases all write the same file name, so loaded assets are dropped first and no case
        // can be answered with the text of the one before.
        Assets::Clear();
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before LoadSorted reads it.
        std::ofstream(dir.file("DerbyTrials.json")) << c.json;
        try {
            DerbyTrialData::LoadSorted("DerbyTrials");
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const AssetError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("DerbyTrials.json, record"), std::string::npos) << message;
            // The field name is searched for with its quotes, so a longer name that merely
            // contains it does not match.
            EXPECT_NE(message.find(std::string("\"") + c.field + "\""), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace crumple
