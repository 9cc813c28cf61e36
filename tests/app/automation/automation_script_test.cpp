/*
 * Checks the automation scripts at two levels. The parse tests turn text into commands, or into an
 * error that names its line, without running anything. The run tests build a small scene, hand a
 * parsed script to a ScriptRunner and step engine frames until it finishes, then look at its exit
 * code, its two output streams and the state of the scene. Tests that must look at the engine in
 * the middle of a script install the runner themselves and step the frames by hand.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/automation/script.h"
#include "app/automation/script_runner.h"
#include "platform/camera.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace crumple::test {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptParse, ReadsEveryCommandWithItsArguments) {
    auto c = Script::Parse(
        "# a comment line\n"
        "\n"
        "press GarageCanvas/HomeWindow/PlayButton   # trailing comment\n"
        "hold throttle+left+nitro 2.5\n"
        "wait 0.5\n"
        "wait-scene Garage\n"
        "wait-text Canvas/Title \"Level 2\" 10\n"
        "expect-active \"Canvas/Big Popup\" false\n"
        "expect-pref MusicVolume 0.35\n"
        "set-pref Name string \"Dima # not a comment\"\n"
        "log  money is \"x 500\"  # note\n"
        "screenshot shots/garage.png\n"
        "quit\n");
    ASSERT_EQ(c.size(), 11u);
    EXPECT_EQ(c[0].kind, Kind::Press);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[0].path, "GarageCanvas/HomeWindow/PlayButton");
    // The source keeps the command as written, without the trailing comment and the spaces before
    // it.
    EXPECT_EQ(c[0].source, "press GarageCanvas/HomeWindow/PlayButton");
    // Throttle sets the first field to 1, left sets the third to -1 and nitro sets the fourth to
    // true. The hold test further down has right as 1 in that third field.
    EXPECT_EQ(c[1].controls, (DriveControls{1, 0, -1, true, false}));
    EXPECT_DOUBLE_EQ(c[1].seconds, 2.5);
    // This wait-scene gives no timeout and so takes the default; the wait-text after it gives 10.
    EXPECT_DOUBLE_EQ(c[3].seconds, Script::kDefaultTimeout);
    EXPECT_EQ(c[4].text, "Level 2");
    EXPECT_DOUBLE_EQ(c[4].seconds, 10);
    EXPECT_EQ(c[5].path, "Canvas/Big Popup");
    EXPECT_FALSE(c[5].active);
    EXPECT_EQ(c[7].prefType, "string");
    // A # inside quotes is part of the argument. The quotes themselves are dropped here, unlike in
    // a log line, which keeps them.
    EXPECT_EQ(c[7].text, "Dima # not a comment");
    EXPECT_EQ(c[8].text, "money is \"x 500\"");
    EXPECT_EQ(c[10].kind, Kind::Quit);
}

// The comment ends the line where the words end, escapes inside quotes included.
TEST(ScriptParse, ALogLineKeepsItsQuotesAndLosesItsComment) {
    // In the first line the script holds two backslashes before the closing quote. They are one
    // escaped backslash, so the quote does close and the # after it starts a comment; taking the
    // second backslash as escaping the quote would leave the string open. In the second line \t is
    // a real tab, which must survive inside the text while the spaces around the text go.
    auto c = Script::Parse("log \"a\\\\\" # c\nlog  tab\there  # and \"quote\"\n");
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].text, "\"a\\\\\"");
    EXPECT_EQ(c[0].source, "log \"a\\\\\"");
    EXPECT_EQ(c[1].text, "tab\there");
}

TEST(ScriptParse, MalformedLinesAreNamed) {
    // The message is a fragment looked for anywhere in the error text, so a usage line may be cut
    // short here and still match.
    struct Case { const char* script; int line; const char* message; };
    const Case cases[] = {
        {"wait 1\npres Button\n", 2, "unknown command \"pres\""},
        {"hold throttle+jump 1\n", 1, "unknown control \"jump\""},
        {"hold throttle\n", 1, "usage: hold CONTROLS SECONDS [until PATH"},
        {"hold throttle 2 until\n", 1, "usage: hold CONTROLS SECONDS [until PATH"},
        {"hold throttle 2 while Popup\n", 1, "usage: hold CONTROLS SECONDS [until PATH"},
        {"hold throttle 2 until-near Anchors/Exit\n", 1, "usage: hold CONTROLS SECONDS [until PATH | until-near"},
        {"hold throttle 2 until-near Anchors/Exit far\n", 1, "distance must be a number"},
        {"wait -1\n", 1, "wait time must be a number of seconds"},
        {"wait soon\n", 1, "wait time must be a number"},
        {"\n\nwait-scene Garage ten\n", 3, "timeout must be a number"},
        {"expect-active A maybe\n", 1, "true or false"},
        {"expect-text A\n", 1, "usage: expect-text PATH TEXT"},
        {"set-pref K int 1.5\n", 1, "set-pref int \"1.5\" is not a whole number from -2147483648 to 2147483647"},
        {"set-pref K int 3000000000\n", 1, "\"3000000000\" is not a whole number from -2147483648"},
        {"set-pref K float abc\n", 1, "set-pref float \"abc\" is not a number"},
        // Past a float's normal range a value would be stored as another one (or not at all).
        {"set-pref K float 1e-40\n", 1, "\"1e-40\" is outside a 32-bit float's range (0, or 1.2e-38 to 3.4e38"},
        {"set-pref K float -1e39\n", 1, "\"-1e39\" is outside a 32-bit float's range"},
        {"set-pref K float inf\n", 1, "\"inf\" is outside a 32-bit float's range"},
        {"set-pref K bool 1\n", 1, "type must be int, float or string"},
        {"press \"Canvas/Open\n", 1, "unterminated quote"},
        {"quit now\n", 1, "usage: quit"},
        {"teleport\n", 1, "usage: teleport PATH [KMH]"},
        {"teleport Anchors/Start fast\n", 1, "teleport speed must be a number from 0 to 1000000"},
        {"expect-near Anchors/Start\n", 1, "usage: expect-near PATH METRES"},
        {"expect-near Anchors/Start -3\n", 1, "distance must be a number"},
        {"expect-upright please\n", 1, "usage: expect-upright"},
        {"view\n", 1, "usage: view PATH|off"},
        {"autopilot\n", 1, "usage: autopilot on|off|PATH"},
        {"autopilot Cars/A Cars/B\n", 1, "usage: autopilot on|off|PATH"},
    };
    for (const Case& c : cases) {
        try {
            Script::Parse(c.script);
            // Reached only when Parse did not throw, which would otherwise let a bad script pass
            // unnoticed.
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), c.line) << c.script;
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // Searching backwards from position 0 can only match at the very start, so the error
            // must begin with its line number.
            EXPECT_EQ(std::string(e.what()).rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << e.what();
        }
    }
}

// Gives each run test its own preferences file and screenshot folder in a temporary directory. The
// two streams last for the whole test, so text from an earlier Run is still there in a later one;
// tests that run several scripts clear err before each check that depends on it.
class ScriptRunTest : public EngineTest {
protected:
    ScriptRunTest() { PrefsStore::Open(dir.file("prefs.db")); }
    // Closes the store while dir still exists, since members are destroyed only after this body
    // has run.
    ~ScriptRunTest() override { PrefsStore::Close(); }

    // Runs the script frame by frame until it ends (or maxFrames).
    int Run(const std::string& source, int maxFrames = 600) {
        runner = std::make_unique<ScriptRunner>(Script::Parse(source), "test.txt", dir.file("shots"), out, err);
        runner->Install();
        FramesUntil([&] { return runner->finished(); }, maxFrames);
        return runner->exitCode();
    }

    TempDir dir;
    std::ostringstream out, err;
    // Declared after the directory and the streams, so it is destroyed before them and never
    // outlives what it writes to.
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(ScriptRunTest, PressesButtonsAndChecksTexts) {
    Text* label = nullptr;
    Button* button = nullptr;
    LoadSceneNow("Menu", [&] {
        GameObject* canvas = GameObject::Create("Canvas");
        GameObject* b = GameObject::Create("Play", &canvas->transform());
        button = b->AddComponent<Button>();
        label = GameObject::Create("Label", &b->transform())->AddComponent<Text>();
        label->text = "Play";
    });
    button->AddListener([&] { label->text = "Playing now"; });
    // The first check names the button, although the text sits on its Label child, so a text is
    // also found below the object named. The last check can pass only if the press ran the
    // listener.
    EXPECT_EQ(Run("expect-text Canvas/Play Play\npress Canvas/Play\nexpect-text Canvas/Play/Label \"Playing now\"\n"), 0);
    EXPECT_NE(out.str().find("test.txt:2: press Canvas/Play -> pressed"), std::string::npos) << out.str();
    EXPECT_TRUE(err.str().empty()) << err.str();
}

TEST_F(ScriptRunTest, PressRefusesMissingInactiveAndDisabledButtons) {
    Button* button = nullptr;
    GameObject* hidden = nullptr;
    LoadSceneNow("Menu", [&] {
        GameObject* canvas = GameObject::Create("Canvas");
        button = GameObject::Create("Off", &canvas->transform())->AddComponent<Button>();
        hidden = GameObject::Create("Hidden", &canvas->transform());
        hidden->AddComponent<Button>();
    });
    // Each object has a different reason to refuse: Off is active but not interactable, Hidden has
    // a button but is inactive, and Canvas is active but has no button of its own.
    button->interactable = false;
    hidden->SetActive(false);
    struct Case { const char* line; const char* found; };
    const Case cases[] = {
        {"press Canvas/Nope", "no object at that path"},
        {"press Canvas/Hidden", "the object is inactive"},
        {"press Canvas/Off", "the button is not interactable"},
        {"press Canvas", "the object has no button or toggle"},
    };
    for (const Case& c : cases) {
        err.str("");
        EXPECT_EQ(Run(std::string("log start\n") + c.line + "\nlog never\n"), 1) << c.line;
        EXPECT_NE(err.str().find(std::string("test.txt:2: failed: ") + c.line + ": " + c.found), std::string::npos) << err.str();
        EXPECT_EQ(out.str().find("never"), std::string::npos);
    }
}

TEST_F(ScriptRunTest, WaitsCountFramesOfRealTimeAndTimeOut) {
    GameObject* popup = nullptr;
    LoadSceneNow("Menu", [&] {
        popup = GameObject::Create("Popup");
        popup->SetActive(false);
    });
    long before = Time::frameCount();
    EXPECT_EQ(Run("wait 0.5\n"), 0);
    EXPECT_NEAR(Time::frameCount() - before, 30, 1);  // 60 frames a second

    // The popup stays inactive throughout, so the wait runs out after its second and the error
    // tells the state it found.
    EXPECT_EQ(Run("wait-active Popup 1\n"), 1);
    EXPECT_NE(err.str().find("test.txt:1: failed: wait-active Popup 1: timed out after 1 s; found inactive"), std::string::npos)
        << err.str();

    err.str("");
    popup->SetActive(true);
    EXPECT_EQ(Run("wait-active Popup 1\nexpect-active Popup true\n"), 0) << err.str();
}

TEST_F(ScriptRunTest, HoldDrivesForGameTimeThenLetsGo) {
    LoadSceneNow("Track", [] {});
    runner = std::make_unique<ScriptRunner>(Script::Parse("hold throttle+right 1\n"), "test.txt", dir.file("shots"), out, err);
    runner->Install();
    // Two frames are enough for the hold to take effect, and far too few for it to end.
    Frames(2);
    EXPECT_EQ(DriveInput::Current(), (DriveControls{1, 0, 1, false, false}));
    Time::setTimeScale(0.5f);  // slow motion: a second of game time takes two
    // Two frames at full speed cover about 0.033 s of game time. The remaining 0.967 s at half
    // speed take about 116 frames, well within the limit. A hold measured in real time would let
    // go near 0.52 s of game time and fail the next check.
    FramesUntil([&] { return runner->finished(); }, 300);
    EXPECT_NEAR(Time::time(), 1.0, 0.02);  // let go after 1 s of game time, slow or not
    EXPECT_EQ(DriveInput::Current(), DriveControls{});
    EXPECT_EQ(runner->exitCode(), 0);
}

TEST_F(ScriptRunTest, HoldUntilLetsGoOnceTheObjectIsActive) {
    LoadSceneNow("Track", [] {});
    GameObject* banner = GameObject::Create("Banner");
    banner->SetActive(false);
    runner = std::make_unique<ScriptRunner>(Script::Parse("hold throttle 5 until Banner\n"), "test.txt",
                                            dir.file("shots"), out, err);
    runner->Install();
    // Half a second passes with the banner inactive, so the throttle must still be down.
    Frames(30);
    EXPECT_EQ(DriveInput::Current().throttle, 1);
    banner->SetActive(true);
    FramesUntil([&] { return runner->finished(); }, 10);
    EXPECT_EQ(runner->exitCode(), 0);
    // Well short of the 5 seconds asked for, so it was the banner that ended the hold and not its
    // time limit.
    EXPECT_LT(Time::time(), 2.0);
    EXPECT_EQ(DriveInput::Current(), DriveControls{});

    // Already active: nothing to hold for. Never active: the whole time, and the script says so.
    double start = Time::time();
    EXPECT_EQ(Run("hold throttle 5 until Banner\n"), 0);
    EXPECT_LT(Time::time() - start, 0.1);
    banner->SetActive(false);
    EXPECT_EQ(Run("hold throttle 1 until Banner\n"), 0);
    EXPECT_NE(out.str().find("held for 1.000 s of game time; the object did not show"), std::string::npos) << out.str();
    EXPECT_EQ(DriveInput::Current(), DriveControls{});
}

TEST_F(ScriptRunTest, StoredValuesCompareAsText) {
    // The stored 0.349 compares as 0.35, and .35 is accepted as the same number. Exit code 0 means
    // that all seven lines passed.
    EXPECT_EQ(Run("set-pref Volume float 0.349\nset-pref Level int 7\nset-pref Name string Dima\n"
                  "expect-pref Volume 0.35\nexpect-pref Volume .35\nexpect-pref Level 7\nexpect-pref Name Dima\n"),
              0)
        << err.str();
    // The rounding belongs to the comparison only; the store keeps the value as it was set.
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat("Volume"), 0.349f);
    struct Case { const char* line; const char* found; };
    const Case cases[] = {
        {"expect-pref Level 7.0", "found \"7\""},
        {"expect-pref Volume 0.3", "found \"0.35\""},
        {"expect-pref Missing 1", "nothing is stored under that key"},
    };
    for (const Case& c : cases) {
        err.str("");
        EXPECT_EQ(Run(std::string(c.line) + "\n"), 1);
        EXPECT_NE(err.str().find(c.found), std::string::npos) << err.str();
    }
}

TEST_F(ScriptRunTest, ScreenshotsStayInTheirFolder) {
    // An absolute path, one that climbs out at once, and one that enters a folder first but then
    // climbs two levels, ending outside all the same.
    for (const char* name : {"/tmp/x.png", "../x.png", "a/../../x.png"}) {
        err.str("");
        EXPECT_EQ(Run(std::string("screenshot ") + name + "\n"), 1) << name;
        EXPECT_NE(err.str().find("must be relative and stay in"), std::string::npos) << err.str();
    }
    // Headless there is no picture; the script says so and goes on.
    EXPECT_EQ(Run("screenshot garage\nlog after\n"), 0);
    EXPECT_NE(out.str().find("no screenshot"), std::string::npos) << out.str();
}

TEST_F(ScriptRunTest, TheWorldCommandsNameWhatIsMissing) {
    // Anchors exists so that teleport and expect-near get past the path check and fail on the car
    // instead. With both missing, as for Nowhere, the path is what gets reported.
    LoadSceneNow("Field", [] { GameObject::Create("Anchors"); });
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"teleport Nowhere", "no object at that path"},
        {"teleport Anchors 50", "there is no player's car"},
        {"expect-upright", "there is no player's car"},
        {"expect-near Anchors 10", "there is no player's car"},
        {"view Anchors", "the scene has no main camera"},
    };
    for (const Case& c : cases) {
        err.str("");
        EXPECT_EQ(Run(std::string(c.line) + "\n"), 1) << c.line;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.line << ": " << err.str();
    }
}

TEST_F(ScriptRunTest, AViewHoldsTheCameraAtAPlaceWithoutThePlayScreenUntilItIsTurnedOff) {
    FollowCamera* chase = nullptr;
    GameObject *camera = nullptr, *hud = nullptr, *hiddenAlready = nullptr;
    LoadSceneNow("Map", [&] {
        camera = GameObject::Create("MainCamera");
        camera->tag = "MainCamera";
        camera->AddComponent<Camera>();
        chase = camera->AddComponent<FollowCamera>();
        GameObject* view = GameObject::Create("Tower", &GameObject::Create("Views")->transform());
        view->transform().SetPositionAndRotation({10, 20, 30}, Quaternion::Euler(15, 90, 0));
        hud = GameObject::Create("PlayCanvas");
        hud->tag = "canvas";
        // Already inactive before the view begins, to tell restoring the earlier state from simply
        // switching every canvas on.
        hiddenAlready = GameObject::Create("PausePanel");
        hiddenAlready->tag = "canvas";
        hiddenAlready->SetActive(false);
    });
    runner = std::make_unique<ScriptRunner>(Script::Parse("view Views/Tower\nwait 0.5\nview off\n"), "test.txt",
                                            dir.file("shots"), out, err);
    runner->Install();
    // Three frames in, the script is inside its half-second wait, so the view is in force and can
    // be looked at.
    Frames(3);
    EXPECT_LT(Vector3::Distance(camera->transform().position(), {10, 20, 30}), 1e-4f);
    // Compares the directions faced, not the quaternions, because two quaternions of opposite sign
    // stand for the same rotation.
    EXPECT_LT(Vector3::Distance(camera->transform().rotation() * Vector3::forward(),
                                Quaternion::Euler(15, 90, 0) * Vector3::forward()), 1e-4f);
    EXPECT_FALSE(chase->enabled());
    EXPECT_FALSE(hud->activeSelf());

    // The wait needs about 30 frames. The checks below mean nothing until view off has run, so a
    // script that does not finish ends the test here.
    ASSERT_TRUE(FramesUntil([&] { return runner->finished(); }, 120));
    EXPECT_EQ(runner->exitCode(), 0) << err.str();
    EXPECT_TRUE(chase->enabled());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_FALSE(hiddenAlready->activeSelf()) << "what was hidden before stays hidden";

    EXPECT_EQ(Run("view Views/Nowhere\n"), 1);
    EXPECT_NE(err.str().find("view Views/Nowhere: no object at that path"), std::string::npos) << err.str();
}

TEST_F(ScriptRunTest, AScriptCutShortFails) {
    runner = std::make_unique<ScriptRunner>(Script::Parse("log a\nwait 100\n"), "test.txt", dir.file("shots"), out, err);
    runner->Install();
    Frames(3);
    runner->ReportUnfinished();
    EXPECT_EQ(runner->exitCode(), 1);
    EXPECT_NE(err.str().find("test.txt:2: failed: the run ended before the script did"), std::string::npos);
}

}  // namespace
}  // namespace crumple::test
