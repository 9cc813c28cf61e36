// crumple --check-data on a small content folder and on broken copies of it: one broken
// file a row, each found with its file, object, component and field.
#include "app/boot/data_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/assets.h"
#include "platform/engine/scene_files.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {
namespace {

namespace fs = std::filesystem;

// Built from the source folder the build passes in, so the tests do not depend on the directory
// they are started from.
const fs::path kFixture = fs::path(CRUMPLE_SOURCE_DIR) / "tests/fixtures/data_check";

class DataCheckTest : public EngineTest {
protected:
    // Scene files and assets are kept in static state that outlives the fixture, so both are
    // dropped before another test uses a different folder.
    ~DataCheckTest() override {
        SceneFiles::ForgetFiles();
        Assets::Clear();
    }
    // A copy of the fixture folder with `from` replaced by `to` in one of its files.
    fs::path BrokenCopy(const std::string& file, const std::string& from, const std::string& to) {
        // The TempDir is stored in dirs before its path is used, which keeps the copy in place
        // after this method returns.
        fs::path copy = dirs.emplace_back(std::make_unique<TempDir>())->path() / "data";
        fs::copy(kFixture, copy, fs::copy_options::recursive);
        std::ifstream in(copy / file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Closed here because the same file is opened again below for writing.
        in.close();
        std::size_t at = text.find(from);
        // An ASSERT cannot be used in a function that returns a value, so a missing text is
        // recorded and the copy goes back unchanged. The test on the next line is needed too:
        // replace throws when its position is npos.
        EXPECT_NE(at, std::string::npos) << file << " has no " << from;
        // Only the first occurrence changes, so `from` must be text whose first match is the place
        // to break.
        if (at != std::string::npos) text.replace(at, from.size(), to);
        std::ofstream(copy / file) << text;
        return copy;
    }
    // Returns the check's exit code, 0 for no issues and 1 for a failure, and puts all it printed
    // into `printed` for the caller to search and to show on failure.
    static int Check(const fs::path& folder, std::string& printed) {
        std::ostringstream out;
        int code = CheckData(folder.string(), out);
        printed = out.str();
        return code;
    }

    std::vector<std::unique_ptr<TempDir>> dirs;
};

TEST_F(DataCheckTest, TheFixtureFolderIsClean) {
    std::string printed;
    EXPECT_EQ(Check(kFixture, printed), 0) << printed;
    EXPECT_NE(printed.find("1 scenes, 0 issues"), std::string::npos) << printed;
}

struct Breakage {
    // A label for the failure messages; the check never sees it.
    const char* kind;
    const char* file;
    const char* from;
    const char* to;
    const char* line;  // what the printed line says, from the file's name on
};

// Each copy keeps the same file names as the others, so a check that kept files read from an
// earlier folder would report the wrong one.
TEST_F(DataCheckTest, EachBrokenCopyFailsNamingFileObjectComponentAndField) {
    // The last two rows make the same break in Knob.json but look for different lines: one names
    // the template file itself, the other the button in Menu.json that can no longer be built from
    // it. Both lines are printed in one run, so each row searches for its own part instead of
    // comparing the whole output.
    const Breakage kBreakages[] = {
        {"unknown class", "scenes/Menu.json", "\"class\": \"Light\"", "\"class\": \"Lamp\"",
         "scenes/Menu.json: object \"Sun\", component Lamp, field \"class\": unknown class \"Lamp\""},
        {"unknown field", "layouts/health_bar.json", "\"maxValue\"", "\"maximum\"",
         "layouts/health_bar.json: object \"Canvas/Health\", component Slider, field \"maximum\": unknown field of Slider"},
        {"wrong type", "scenes/Menu.json", "\"intensity\": 1.2", "\"intensity\": \"bright\"",
         "scenes/Menu.json: object \"Sun\", component Light, field \"intensity\": expected a number, found string"},
        {"dangling path", "layouts/health_bar.json", "\"fillRect\": \"Fill\"", "\"fillRect\": \"Fil\"",
         "layouts/health_bar.json: object \"Canvas/Health\", component Slider, field \"fillRect\": \"Fil\" resolves to nothing"},
        {"unknown operation", "scenes/Menu.json", "\"ToggleFirstPerson\"", "\"ToggleView\"",
         "scenes/Menu.json: object \"Canvas/ViewButton\", component Button, field \"onClick\": binding 0: no operation "
         "\"ToggleView\""},
        {"malformed JSON", "templates/UI/Knob.json", "[64, 64]}", "[64, 64}",
         "templates/UI/Knob.json: not valid JSON: [json.exception.parse_error.101] parse error at line 2, column 87"},
        {"broken template", "templates/UI/Knob.json", "[64, 64]}", "[64, 64}",
         "scenes/Menu.json: object \"Canvas/ViewButton\", field \"template\": \"UI/Knob\" builds nothing"},
    };
    for (const Breakage& b : kBreakages) {
        std::string printed;
        // A new copy is made for each row, so breaks never add up.
        EXPECT_EQ(Check(BrokenCopy(b.file, b.from, b.to), printed), 1) << b.kind << "\n" << printed;
        EXPECT_NE(printed.find(b.line), std::string::npos) << b.kind << ": expected\n  " << b.line << "\nin\n" << printed;
    }
}

// The records are generated here and written as the copy's QuestData.json, as the fault lies in
// one record among several good ones.
TEST_F(DataCheckTest, ABrokenQuestRecordFailsNamingItsRecordAndField) {
    fs::path copy = dirs.emplace_back(std::make_unique<TempDir>())->path() / "data";
    fs::copy(kFixture, copy, fs::copy_options::recursive);
    std::string records = "[";
    for (int id = 0; id < 5; ++id) {
        // Only the record with id 3 gets two goals; the other four have the three that are needed.
        std::string goals = id == 3 ? "[1, 2]" : "[1, 2, 3]";
        // The separator goes before every record but the first, as JSON allows no comma after the
        // last.
        records += std::string(id ? ", " : "") + "{\"id\": " + std::to_string(id) +
                   ", \"questType\": \"DerbyWin\", \"goals\": " + goals + ", \"rewards\": [1, 2, 3]}";
    }
    std::ofstream(copy / "QuestData.json") << records << "]";
    std::string printed;
    EXPECT_EQ(Check(copy, printed), 1) << printed;
    // Records are counted from 0, and the ids here match their positions, so record 3 is the
    // fourth.
    EXPECT_NE(printed.find("QuestData.json, record 3"), std::string::npos) << printed;
    EXPECT_NE(printed.find("field \"goals\": needs three values"), std::string::npos) << printed;
}

// A missing folder is told through the exit code and the printed text, not by an exception.
TEST_F(DataCheckTest, AFolderThatIsNotThereFails) {
    std::string printed;
    EXPECT_EQ(Check(kFixture / "absent", printed), 1);
    EXPECT_NE(printed.find("is not a folder"), std::string::npos) << printed;
}

}  // namespace
}  // namespace crumple::test
