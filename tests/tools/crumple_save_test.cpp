// crumple-save run as a program: decode and encode round trips in every form, reading a game
// data folder without touching it, and the exit codes (0 done, 1 bad input, 2 usage).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "game/progression/save_utility.h"
#include "platform/base64.h"
#include "platform/prefs.h"
#include "tests/game/nrbf/nrbf_fixtures.h"
#include "tests/support/temp_dir.h"

namespace crumple {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::FixturePath;
using test::ReadFixture;

// The exit code stays -1 unless the command ended normally, so it cannot be confused with the
// tool's codes 0, 1 and 2.
struct ToolRun {
    int exit = -1;
    std::string out;
    std::string err;
};

// Binary mode keeps the bytes as they are, which the comparisons of encoded streams need. A file
// that cannot be opened reads as empty text.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The temporary stream closes at the end of the statement, so the whole text is in the file before
// a tool run can read it.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Each test gets its own work folder, which also holds the tool's redirected streams as "in",
// "out" and "err". Every run overwrites those three, so tests must use other names for their
// files; a ToolRun keeps its own copies and stays valid after later runs.
class CrumpleSave : public testing::Test {
protected:
    // Runs the tool with the arguments (each single-quoted for the shell) and stdin.
    ToolRun Tool(const std::vector<std::string>& args, const std::string& in = "") {
        // Written even when there is no input, so the redirect finds a file and the tool meets the
        // end of its input instead of waiting on a terminal.
        WriteText(work_.path() / "in", in);
        std::string command = std::string("'") + CRUMPLE_SAVE_TOOL + "'";
        // The quotes keep spaces and shell characters literal, but an argument must not contain a
        // single quote itself.
        for (const std::string& arg : args) command += " '" + arg + "'";
        command += " < '" + work_.file("in") + "' > '" + work_.file("out") + "' 2> '" + work_.file("err") + "'";
        int status = std::system(command.c_str());
        // The value from system is a wait status, not the exit code, so it has to be unpacked
        // before it can be compared with 0, 1 or 2.
        return ToolRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(work_.path() / "out"),
                   ReadText(work_.path() / "err")};
    }
    std::string File(const std::string& name) const { return work_.file(name); }

    test::TempDir work_;
};

// JSON has no object identity, so shared car entries come back as separate ones; every
// other canonical stream survives the trip.
TEST_F(CrumpleSave, DecodeThenEncodeGivesBackTheCanonicalStreams) {
    for (const char* name : {"default.bin", "progress.bin", "repeated_strings.bin", "nan_and_infinity.bin",
                             "subnormal_floats.bin", "list_of_600.bin"}) {
        ToolRun decoded = Tool({"decode", "--from", "nrbf", FixturePath(name)});
        ASSERT_EQ(decoded.exit, 0) << name << ": " << decoded.err;
        // The JSON printed by the first run is the standard input of the second, so the comparison
        // below covers both directions byte for byte.
        ToolRun encoded = Tool({"encode", "--to", "nrbf", File("again.bin")}, decoded.out);
        ASSERT_EQ(encoded.exit, 0) << name << ": " << encoded.err;
        EXPECT_EQ(ReadText(File("again.bin")), ReadText(FixturePath(name))) << name;
    }
}

TEST_F(CrumpleSave, DecodePrintsTheMembersInDeclarationOrder) {
    ToolRun run = Tool({"decode", "--from", "nrbf", FixturePath("three_cars.bin")});
    ASSERT_EQ(run.exit, 0) << run.err;
    // The ordered variant keeps the keys as they were printed; the plain json type would sort them
    // and hide the order under test.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"PlayerName", "PlayerHome", "Money", "TotalMoney", "TotalExp",
                                              "savedCars"}));
    EXPECT_EQ(json["PlayerName"], "Три");
    // Equal positions mean the first "Money" key is followed by exactly 0.1 and a comma. The float
    // widened to a double would print as 0.10000000149011612 and not match. "TotalMoney" cannot be
    // hit, as the searched text has a quote right before Money.
    EXPECT_EQ(run.out.find("\"Money\": 0.1,"), run.out.find("\"Money\"")) << "shortest float text";
    EXPECT_EQ(json["savedCars"][1], (nlohmann::ordered_json{{"name", "L06"}, {"opened", true}}));
}

TEST_F(CrumpleSave, TextFormsRoundTripThroughFilesAndPipes) {
    std::string json = Tool({"decode", "--from", "nrbf", FixturePath("progress.bin")}).out;
    for (const char* form : {"base64", "stored"}) {
        ASSERT_EQ(Tool({"encode", "--to", form, File("record.txt")}, json).exit, 0) << form;
        ToolRun back = Tool({"decode", "--from", form, File("record.txt")});
        EXPECT_EQ(back.exit, 0) << back.err;
        EXPECT_EQ(back.out, json) << form;
        // For decode, "-" in place of a file name stands for standard input, and the result must
        // equal the one read from the file.
        ToolRun piped = Tool({"decode", "--from", form, "-"}, ReadText(File("record.txt")));
        EXPECT_EQ(piped.out, json) << form << " from stdin";
    }
    // The loop rewrites record.txt for each form and ends with "stored", so that is the form left
    // to compare here. The tool's file is the game's own stored text plus a final newline.
    SavedValues record = *SaveUtility::Deserialize(ReadFixture("progress.bin")).record;
    EXPECT_EQ(ReadText(File("record.txt")), SaveUtility::ToStoredText(record) + "\n");
}

// For encode, "-" sends the stream to standard output. The byte comparison also proves that
// nothing else is printed there.
TEST_F(CrumpleSave, EncodeToStdout) {
    std::string json = Tool({"decode", "--from", "nrbf", FixturePath("five_cars.bin")}).out;
    ToolRun run = Tool({"encode", "--to", "nrbf", "-"}, json);
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.out, ReadText(FixturePath("five_cars.bin")));
}

// Maps each file name to its content, so comparing two maps shows a file added, removed or
// altered. The map sorts by name, since a directory lists its entries in no fixed order. It does
// not descend into subfolders.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        contents[entry.path().filename().string()] = ReadText(entry.path());
    }
    return contents;
}

TEST_F(CrumpleSave, ReadsADataFolderWithoutChangingIt) {
    test::TempDir dataDir;
    SavedValues record = *SaveUtility::Deserialize(ReadFixture("progress.bin")).record;
    PrefsStore::Open(dataDir.file("prefs.db"));
    SaveUtility::Save(record, "SavedValues", nullptr, true);
    // A second record under another key, different from the main one, so the --key run below can
    // only match default.bin if it really read this key.
    PrefsStore::SetString("SavedValues.corrupt.20240517T120000Z", SaveUtility::ToStoredText(SavedValues()));
    // The store stays open, as when the game is running: recent writes may be in its journal.
    auto before = FolderContents(dataDir.path());

    ToolRun run = Tool({"decode", "--from", "data-dir", dataDir.path().string()});
    EXPECT_EQ(run.exit, 0) << run.err;
    // The expected text comes from decoding the fixture that was saved, so the folder and the
    // plain stream must print the same.
    EXPECT_EQ(run.out, Tool({"decode", "--from", "nrbf", FixturePath("progress.bin")}).out);
    ToolRun backup = Tool({"decode", "--from", "data-dir", "--key", "SavedValues.corrupt.20240517T120000Z",
                       dataDir.path().string()});
    EXPECT_EQ(backup.out, Tool({"decode", "--from", "nrbf", FixturePath("default.bin")}).out);
    ToolRun missing = Tool({"decode", "--from", "data-dir", "--key", "Nope", dataDir.path().string()});
    EXPECT_EQ(missing.exit, 1);
    EXPECT_NE(missing.err.find("prefs.db: no key \"Nope\""), std::string::npos) << missing.err;
    EXPECT_EQ(Tool({"check", dataDir.path().string()}).exit, 0);

    // Compared before the store is closed, so that whatever closing does to the files is not taken
    // for the tool's doing.
    EXPECT_EQ(FolderContents(dataDir.path()), before);
    PrefsStore::Close();
}

TEST_F(CrumpleSave, ADataFolderWithoutAStoreIsAnError) {
    test::TempDir empty;
    ToolRun run = Tool({"decode", "--from", "data-dir", empty.path().string()});
    EXPECT_EQ(run.exit, 1);
    EXPECT_NE(run.err.find("prefs.db: no such store"), std::string::npos) << run.err;
    // Looking for a store must not create one: the folder has to stay empty after the failed run.
    EXPECT_TRUE(fs::is_empty(empty.path()));
}

TEST_F(CrumpleSave, CheckTellsTheFormApartAndSaysWhatIsWrong) {
    std::string json = Tool({"decode", "--from", "nrbf", FixturePath("default.bin")}).out;
    Tool({"encode", "--to", "stored", File("stored.txt")}, json);
    Tool({"encode", "--to", "base64", File("bare.txt")}, json);
    // No --from is given, so the tool has to recognise the raw stream, the stored text and the
    // bare base64 by content alone.
    for (const std::string& input : {FixturePath("default.bin"), File("stored.txt"), File("bare.txt")}) {
        ToolRun run = Tool({"check", input});
        EXPECT_EQ(run.exit, 0) << input << ": " << run.err;
        EXPECT_NE(run.out.find("a saved record with 30 cars"), std::string::npos);
    }
    Bytes cut = ReadFixture("default.bin");
    // Keeps bytes 0 to 99, which ends the stream inside the record that starts at byte 93; the
    // expected message therefore names byte 99, the last one left.
    cut.resize(100);
    WriteText(File("cut.bin"), std::string(cut.begin(), cut.end()));
    ToolRun run = Tool({"check", File("cut.bin")});
    EXPECT_EQ(run.exit, 1);
    EXPECT_NE(run.err.find("cut.bin: the record does not read: at byte 99 (ClassWithMembersAndTypes record "
                           "starting at byte 93): truncated"),
              std::string::npos)
        << run.err;
    // A form named with --from is binding: the same file that passes above is refused when it is
    // read as stored text.
    EXPECT_EQ(Tool({"check", "--from", "stored", FixturePath("default.bin")}).exit, 1);
}

// One refused input: name becomes the suffix of the test's name, so it must be unique and made of
// letters and digits, and message is a part of the expected error text.
struct BadJson {
    const char* name;
    std::string json;
    std::string message;
};

// Adds only the parameter interface, because CrumpleSave already derives from testing::Test and a
// second copy of that base would clash.
class CrumpleSaveBadJson : public CrumpleSave, public testing::WithParamInterface<BadJson> {};

TEST_P(CrumpleSaveBadJson, IsRefusedNamingTheField) {
    ToolRun run = Tool({"encode", "--to", "nrbf", File("never.bin")}, GetParam().json);
    EXPECT_EQ(run.exit, 1);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    // The output file must not exist after a refusal, not even empty or half written.
    EXPECT_FALSE(fs::exists(File("never.bin")));
}

// Both arguments are pasted in as raw JSON, which lets a case put a wrong type in either place. A
// string has to bring its own quotes, as "\"lots\"" does.
std::string RecordJson(const std::string& money, const std::string& cars) {
    return R"({"PlayerName": "a", "PlayerHome": "home_usa", "Money": )" + money +
           R"(, "TotalMoney": 0, "TotalExp": 0, "savedCars": )" + cars + "}";
}

// Each case breaks one thing, so the message can be tied to one field. The unknown field is
// inserted at offset 1, right after the opening brace. The value 1e39 fits a double but is beyond
// a float's largest value, about 3.4e38, so it is the range check that must refuse it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrumpleSaveBadJson,
    testing::Values(
        BadJson{"NotJson", "nope", "stdin is not JSON"},
        BadJson{"NotAnObject", "[1]", "the record: expected an object, found [1]"},
        BadJson{"WrongType", R"({"PlayerName": 3})", "PlayerName: expected a string, found 3"},
        BadJson{"Missing", R"({"PlayerName": "a", "PlayerHome": "b"})", "Money: missing"},
        BadJson{"Unknown", RecordJson("0", "[]").insert(1, R"("Gems": 1, )"), "Gems: unknown field"},
        BadJson{"MoneyText", RecordJson("\"lots\"", "[]"), "Money: expected a number"},
        BadJson{"MoneyTooLarge", RecordJson("1e39", "[]"), "Money: expected a number within the range"},
        BadJson{"CarsNotAList", RecordJson("0", "{}"), "savedCars: expected an array"},
        BadJson{"CarNotAnObject", RecordJson("0", "[null]"), "savedCars[0]: expected an object, found null"},
        BadJson{"OpenedNotABool", RecordJson("0", R"([{"name": "L04", "opened": 1}])"),
                "savedCars[0].opened: expected true or false, found 1"},
        BadJson{"CarWithExtraField", RecordJson("0", R"([{"name": "L04", "opened": true, "paint": 2}])"),
                "savedCars[0].paint: unknown field"}),
    [](const testing::TestParamInfo<BadJson>& info) { return info.param.name; });

TEST_F(CrumpleSave, DeepOrHugeJsonIsRefusedBriefly) {
    const std::string huge(200000, 'x');
    struct Case {
        const char* name;
        std::string json;
        std::string message;
    };
    // Nesting is allowed up to 64 levels: brackets at bytes 0 to 63 pass and the one at byte 64 is
    // refused, which is column 65 when counting from one. The other cases use 200000 characters to
    // show that an error does not repeat its whole input.
    const Case cases[] = {
        {"100000 levels", std::string(100000, '[') + std::string(100000, ']'),
         "stdin nests deeper than 64 levels at byte 64 (line 1, column 65)"},
        {"deep inside a record", RecordJson("0", std::string(70, '[') + std::string(70, ']')),
         "stdin nests deeper than 64 levels at byte "},
        {"a long wrong value", RecordJson("\"" + huge + "\"", "[]"), "Money: expected a number"},
        {"a long bad token", "[" + huge, "is not JSON"},
        {"a number past a double", RecordJson("1" + std::string(200000, '0') + "e999", "[]"), "number overflow parsing '1000"},
    };
    for (const Case& c : cases) {
        ToolRun run = Tool({"encode", "--to", "nrbf", File("never.bin")}, c.json);
        EXPECT_EQ(run.exit, 1) << c.name;
        // The excerpt limit keeps the test's own failure output short if the tool does print
        // everything.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err.substr(0, 300);
        EXPECT_LT(run.err.size(), 300u) << c.name << ": the message quotes an excerpt only";
    }
    // Brackets inside a string are text, not nesting.
    std::string name = RecordJson("0", "[]").replace(16, 1, std::string(100, '['));
    // Offset 16 is the letter a of the player's name, so the name is now 100 brackets. That is
    // past the limit of 64 for nesting, yet the record must be accepted.
    ToolRun run = Tool({"encode", "--to", "nrbf", File("name.bin")}, name);
    EXPECT_EQ(run.exit, 0) << run.err;
}

TEST_F(CrumpleSave, NonFiniteAndExtremeFloatsSurviveTheJson) {
    // JSON has no literals for these values, so NaN and the infinities travel as strings, while
    // the largest float stays a number.
    ToolRun run = Tool({"encode", "--to", "nrbf", File("f.bin")},
                   R"({"PlayerName": "", "PlayerHome": "", "Money": "NaN", "TotalMoney": "-Infinity",
                       "TotalExp": 3.4028235e38, "savedCars": []})");
    ASSERT_EQ(run.exit, 0) << run.err;
    ToolRun back = Tool({"decode", "--from", "nrbf", File("f.bin")});
    nlohmann::json json = nlohmann::json::parse(back.out);
    EXPECT_EQ(json["Money"], "NaN");
    EXPECT_EQ(json["TotalMoney"], "-Infinity");
    // An exact comparison works because the shortest float text is printed; the same float widened
    // to a double would read 3.4028234663852886e38.
    EXPECT_EQ(json["TotalExp"].get<double>(), 3.4028235e38);
}

TEST_F(CrumpleSave, UsageErrorsExitWithTwo) {
    // These are mistakes in the arguments themselves, from no command at all to one input too
    // many. The last case names files the test never creates and still expects 2 rather than 1, so
    // the arguments are judged before the input.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {},
             {"bogus"},
             {"decode", FixturePath("default.bin")},
             {"decode", "--from", "zip", FixturePath("default.bin")},
             {"encode", "--to", "data-dir", File("x")},
             {"check"},
             {"decode", "--from", "nrbf", "--key", "Other", FixturePath("default.bin")},
             {"decode", "--from", "nrbf", "a", "b"}}) {
        EXPECT_EQ(Tool(args).exit, 2) << testing::PrintToString(args);
    }
    // Help that was asked for is a success and goes to standard output, not to the error stream.
    ToolRun help = Tool({"--help"});
    EXPECT_EQ(help.exit, 0);
    EXPECT_NE(help.out.find("decode"), std::string::npos);
}

}  // namespace
}  // namespace crumple
