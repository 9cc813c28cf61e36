/*
 * Loads automation scripts that include other scripts and checks the single list of commands that
 * results. The first fixture writes small scripts into a temporary folder, hands the top one to
 * LoadScriptFile and looks at the commands, or at the ScriptError for missing files, cycles,
 * faulty lines and too much text. The second takes the loaded commands on to a ScriptRunner and
 * reads its two output streams. Throughout, a command or error must point to the file and line it
 * was written on, not to where the include put it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/automation/script_file.h"
#include "app/automation/script_runner.h"
#include "platform/prefs.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {
namespace {

using Kind = ScriptCommand::Kind;

class ScriptIncludeTest : public ::testing::Test {
protected:
    // Hands back the full path, so a call can stand directly inside LoadScriptFile. The parent
    // folders are made first because an ofstream creates none and would fail silently. Binary mode
    // keeps each newline one byte, which the size case below counts on.
    std::string Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        std::ofstream(dir.file(name), std::ios::binary) << text;
        return dir.file(name);
    }
    TempDir dir;
};

// The included commands stand where the include was, named by their own file and line; a
// file found beside the script that names it, in a folder of its own too.
TEST_F(ScriptIncludeTest, IncludedCommandsTakeTheLinesPlace) {
    Write("shared/start.crumple", "# the start\nwait 1\ninclude ../garage.crumple\n");
    Write("garage.crumple", "wait-scene Garage\n");
    std::string play = Write("play.crumple", "log before\ninclude shared/start.crumple\nquit\n");
    auto c = LoadScriptFile(play);
    // Three files give four commands, as neither include line leaves a command of its own.
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].kind, Kind::Log);
    // A command from the top script carries an empty file name; only included ones carry theirs.
    EXPECT_EQ(c[0].file, "");
    EXPECT_EQ(c[1].kind, Kind::Wait);
    EXPECT_EQ(c[1].file, "start.crumple");
    EXPECT_EQ(c[1].line, 2);
    EXPECT_EQ(c[2].kind, Kind::WaitScene);
    EXPECT_EQ(c[2].file, "garage.crumple");
    EXPECT_EQ(c[2].line, 1);
    EXPECT_EQ(c[3].kind, Kind::Quit);
    EXPECT_EQ(c[3].line, 3);
}

// A file included twice side by side is no cycle.
TEST_F(ScriptIncludeTest, TheSameFileMayComeTwice) {
    Write("step.crumple", "wait 1\n");
    auto c = LoadScriptFile(Write("play.crumple", "include step.crumple\ninclude step.crumple\n"));
    EXPECT_EQ(c.size(), 2u);
}

TEST_F(ScriptIncludeTest, BadIncludesNameTheIncludeLine) {
    Write("loop_a.crumple", "wait 1\ninclude loop_b.crumple\n");
    Write("loop_b.crumple", "include loop_a.crumple\n");
    Write("self.crumple", "include self.crumple\n");
    Write("broken.crumple", "wait 1\npres Button\n");
    Write("big.crumple", std::string(Script::kMaxBytes / 2 + 1, '\n'));
    struct Case { const char* script; const char* message; };
    const Case cases[] = {
        {"include missing.crumple\n", "line 1: include \"missing.crumple\": "},
        {"\ninclude self.crumple\n",
         "line 2: include \"self.crumple\": self.crumple: line 1: include \"self.crumple\": it includes itself on the way "
         "(play.crumple -> self.crumple -> self.crumple)"},
        {"include loop_a.crumple\n", "(play.crumple -> loop_a.crumple -> loop_b.crumple -> loop_a.crumple)"},
        {"include broken.crumple\n", "line 1: include \"broken.crumple\": broken.crumple: line 2: unknown command \"pres\""},
        {"include big.crumple\ninclude big.crumple\n",
         "line 2: include \"big.crumple\": the script with what it includes is larger than 1 MiB"},
        {"include\n", "line 1: usage: include FILE"},
    };
    for (const Case& c : cases) {
        // Every case overwrites the same play.crumple, which is why that name starts each cycle's
        // chain.
        std::string play = Write("play.crumple", c.script);
        try {
            LoadScriptFile(play);
            // Reached only when nothing was thrown; unlike FAIL, it lets the remaining cases run.
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(ScriptIncludeTest, AMissingScriptIsNamedWithoutALine) {
    try {
        LoadScriptFile(dir.file("nowhere.crumple"));
        ADD_FAILURE() << "accepted a missing script";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line(), 0);
        EXPECT_NE(std::string(e.what()).find("nowhere.crumple"), std::string::npos) << e.what();
    }
}

class ScriptIncludeRunTest : public EngineTest {
protected:
    ScriptIncludeRunTest() { PrefsStore::Open(dir.file("prefs.db")); }
    // The destructor's body runs before the members are destroyed, so the store is closed while
    // its folder's TempDir still lives.
    ~ScriptIncludeRunTest() override { PrefsStore::Close(); }
    TempDir dir;
};

// What an included line did, or where it failed, is told with its own file and line.
TEST_F(ScriptIncludeRunTest, MessagesNameTheIncludedFile) {
    std::ofstream(dir.file("start.crumple")) << "log hello\nexpect-scene Nowhere\n";
    std::ofstream(dir.file("play.crumple")) << "\ninclude start.crumple\n";
    std::ostringstream out, err;
    ScriptRunner runner(LoadScriptFile(dir.file("play.crumple")), "play.crumple", dir.file("shots"), out, err);
    runner.Install();
    FramesUntil([&] { return runner.finished(); }, 10);
    EXPECT_EQ(runner.exitCode(), 1);
    EXPECT_NE(out.str().find("start.crumple:1: hello"), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("start.crumple:2: failed: expect-scene Nowhere"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace crumple::test
