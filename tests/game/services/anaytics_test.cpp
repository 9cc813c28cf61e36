// Every analytics event as it lands in the analytics log: one JSON line each, with its time,
// the run's session and its parameters in order and typed.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "game/services/anaytics.h"
#include "platform/services.h"
#include "runtime/services/jsonl_analytics.h"
#include "runtime/services/local_attribution.h"
#include "tests/support/temp_dir.h"

namespace crumple {
namespace {

using nlohmann::ordered_json;

// Sends the events through the same global service the game uses, but with a log file of the
// test's own behind it, and checks what can be read back from that file.
class AnayticsLog : public ::testing::Test {
protected:
    void SetUp() override { Services::SetAnalytics(&log); }
    // The log is a member and dies with the fixture, so the global pointer is cleared first and
    // does not outlast it.
    void TearDown() override { Services::SetAnalytics(nullptr); }
    // Opens and reads the file afresh on each call, while the log is still alive, so events must
    // have reached the disk by then. parse throws on anything but one complete JSON value, which
    // makes a record broken over two lines fail the test.
    std::vector<ordered_json> Lines() const {
        std::ifstream in(file);
        std::vector<ordered_json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(ordered_json::parse(line));
        return lines;
    }

    // The order of these three matters: members are initialised as declared, the file's path comes
    // from the directory and the log opens the path.
    test::TempDir dir;
    std::string file = dir.file("analytics.jsonl");
    JsonlAnalytics log{file};
};

TEST_F(AnayticsLog, EachEventIsOneLineWithItsTypedParameters) {
    struct Case {
        std::function<void()> send;
        const char* event;
        const char* params;  // the expected "params" object, in order
    };
    // The line number in the log is the index in this table, so order counts. The ad's row uses
    // the delimiter j because its text contains a closing bracket followed by a quote, which would
    // end a plain raw string early.
    const Case cases[] = {
        {[] { Anaytics::SceneLoaded("DerbyIndustrial"); }, "SceneLoaded",
         R"({"SceneName":"DerbyIndustrial","Mode":"singleplayer"})"},
        {[] { Anaytics::FirstSuccessfulNotGarageLoad("City"); }, "FirstSuccessfulNotGarageLoad",
         R"({"SceneName":"City","Mode":"singleplayer"})"},
        {[] { Anaytics::FirstSuccessfulGarageLoad(); }, "FirstSuccessfulGarageLoad", "{}"},
        {[] { Anaytics::ConsentAgreed(); }, "ConsentAgreed", "{}"},
        {[] { Anaytics::ShowAd("rewarded", 1, "[GameOverPanel].DoubleReward()", "crumple house ads", 9.5, 2); },
         "ShowAd",
         R"j({"AdType":"rewarded","AdCount":1,"AdPlace":"[GameOverPanel].DoubleReward()","AdNetwork":"crumple house ads","AdECPM":9.5,"AdDepth":2})j"},
        {[] { Anaytics::TrialCompleted("City", 7, "L04", 3); }, "TrialCompleted",
         R"({"SceneName":"City","TrialId":7,"CarName":"L04","TrialStars":3})"},
        {[] { Anaytics::QuestCompleted(12); }, "QuestCompleted", R"({"QuestId":12})"},
        {[] { Anaytics::CarUnlocked("Golf", "RewardedVideo"); }, "CarUnlocked",
         R"({"CarName":"Golf","UnlockMethod":"RewardedVideo"})"},
        {[] { Anaytics::FirstCarBuySuccess("L08"); }, "FirstCarBuySuccess", R"({"FirstCarName":"L08"})"},
        {[] { Anaytics::PreTutorStepFinished(2); }, "PreTutorStepFinished", R"({"Step":2})"},
        {[] { Anaytics::TutorStepFinished(5); }, "TutorStepFinished", R"({"Step":5})"},
        {[] { Anaytics::CrossPromoShown(true); }, "CrossPromoShown", R"({"Clicked":"clicked"})"},
        {[] { Anaytics::CrossPromoShown(false); }, "CrossPromoShown", R"({"Clicked":"not clicked"})"},
        // A name from the player's data with a quote and a line break stays on its line.
        {[] { Anaytics::FirstCarBuySuccess("My \"car\"\nX"); }, "FirstCarBuySuccess",
         R"({"FirstCarName":"My \"car\"\nX"})"},
    };
    for (const Case& c : cases) c.send();

    auto lines = Lines();
    // An ASSERT, as the loop uses one index for both lists and would run past the table if there
    // were more lines than cases.
    ASSERT_EQ(lines.size(), std::size(cases));
    const std::regex isoTime(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(cases[i].event);
        const ordered_json& line = lines[i];
        EXPECT_EQ(line["event"], cases[i].event);
        // Compared as text and not as JSON, so both order and type count: ordered_json keeps the
        // keys as written, and a number 1 differs from the string "1".
        EXPECT_EQ(line["params"].dump(), cases[i].params);
        EXPECT_TRUE(std::regex_match(line["time"].get<std::string>(), isoTime)) << line["time"];
        EXPECT_EQ(line["session"], log.session());
    }
    EXPECT_EQ(log.session().size(), 16u);
    // The second object is made without a file; just its session id is of interest.
    EXPECT_NE(JsonlAnalytics().session(), log.session()) << "each run is a session of its own";
}

TEST(Attribution, ReportsASessionOnlyOnceOptedInAndWithAWellFormedKey) {
    LocalAttribution attribution("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    attribution.Connect();
    EXPECT_EQ(attribution.sessions(), 0) << "not opted in";
    // The Connect before this was dropped and not saved for later: after two more calls the count
    // is 2, not 3.
    attribution.OptIn();
    attribution.Connect();
    attribution.Connect();
    EXPECT_EQ(attribution.sessions(), 2);

    // This one opts in as well, so the key is the only thing left that can hold the session back.
    // The accepted key above has 32 characters, capitals and digits.
    LocalAttribution badKey("lower-case-and-short");
    badKey.OptIn();
    badKey.Connect();
    EXPECT_EQ(badKey.sessions(), 0);
}

}  // namespace
}  // namespace crumple
