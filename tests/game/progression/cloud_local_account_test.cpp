// The embedded game-services account: answers on a later frame, saved games kept as files
// in the data folder and replaced whole, conflicts settled by play time, achievements kept,
// and nothing it cannot read ever written over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/prefs.h"
#include "runtime/services/local_game_services.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace crumple {
namespace {

namespace fs = std::filesystem;
using Status = SavedGameRequestStatus;
using Bytes = std::vector<std::uint8_t>;

// Each helper makes one call, checks that the answer did not come inside it, runs one frame and
// returns the answer. The results are optionals that start empty, so EXPECT_FALSE(result) asks
// whether the callback has run, not whether it reported success.
class LocalAccount : public test::EngineTest {
protected:
    LocalAccount() : account(prefs.dir().file("saved_games")) {}

    bool SignIn() {
        std::optional<bool> result;
        account.SignIn([&](bool ok) { result = ok; });
        EXPECT_FALSE(result) << "answered inside the call";
        Frames(1);
        // No answer after the frame counts as a refused sign-in here, whereas the other helpers
        // use value(), which throws and so fails the test.
        return result.value_or(false);
    }
    std::pair<Status, SavedGameMetadata> Open(std::string_view name = "TVX") {
        std::optional<std::pair<Status, SavedGameMetadata>> result;
        account.OpenWithAutomaticConflictResolution(name, DataSource::ReadCacheOrNetwork,
                                                    ConflictResolutionStrategy::UseLongestPlaytime,
                                                    [&](Status s, const SavedGameMetadata& m) { result.emplace(s, m); });
        EXPECT_FALSE(result) << "answered inside the call";
        Frames(1);
        return result.value();
    }
    std::pair<Status, Bytes> Read(const SavedGameMetadata& game) {
        std::optional<std::pair<Status, Bytes>> result;
        account.ReadBinaryData(game, [&](Status s, const Bytes& b) { result.emplace(s, b); });
        EXPECT_FALSE(result) << "answered inside the call";
        Frames(1);
        return result.value();
    }
    Status Commit(const SavedGameMetadata& game, Bytes data, SavedGameMetadataUpdate update = {}) {
        std::optional<Status> result;
        account.CommitUpdate(game, update, std::move(data), [&](Status s, const SavedGameMetadata&) { result = s; });
        EXPECT_FALSE(result) << "answered inside the call";
        Frames(1);
        return result.value();
    }
    bool Unlock(LocalGameServices& on, std::string_view id) {
        std::optional<bool> result;
        on.UnlockAchievement(id, [&](bool ok) { result = ok; });
        EXPECT_FALSE(result) << "answered inside the call";
        Frames(1);
        return result.value();
    }

    // Declared before account, because members are built in declaration order and account takes
    // its folder from prefs.dir().
    test::ScopedPrefs prefs;
    LocalGameServices account;
};

TEST_F(LocalAccount, NothingWorksBeforeSignIn) {
    EXPECT_FALSE(account.IsSignedIn());
    EXPECT_FALSE(account.IsLocalUserAuthenticated());
    EXPECT_EQ(Open().first, Status::AuthenticationError);
    EXPECT_FALSE(Unlock(account, "FirstSteps"));
    EXPECT_TRUE(SignIn());
    EXPECT_TRUE(account.IsSignedIn());
    EXPECT_TRUE(account.IsLocalUserAuthenticated());
}

TEST_F(LocalAccount, ASavedGameIsWrittenWholeAndReadBack) {
    ASSERT_TRUE(SignIn());
    auto [status, fresh] = Open();
    ASSERT_EQ(status, Status::Success);
    EXPECT_EQ(fresh.Revision, 0u);
    EXPECT_EQ(Read(fresh).second, Bytes{}) << "a new saved game is empty";

    // Holds a zero, line breaks and a 255, so treating the content as text or as a zero-terminated
    // string could change it or cut it short.
    Bytes content = {0, 1, 2, '\n', 255, 10, 13};
    SavedGameMetadataUpdate update;
    update.Description = "Save at 2024-05-01\n12:00";
    ASSERT_EQ(Commit(fresh, content, update), Status::Success);

    auto [again, opened] = Open();
    ASSERT_EQ(again, Status::Success);
    EXPECT_EQ(opened.Revision, 1u);
    // The line break given in the description comes back as a space.
    EXPECT_EQ(opened.Description, "Save at 2024-05-01 12:00");
    EXPECT_EQ(Read(opened).second, content);

    // The folder must hold exactly one file, so a leftover from the writing would show up as a
    // second name.
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(account.folder())) files.push_back(entry.path().filename());
    EXPECT_EQ(files, std::vector<std::string>{"TVX.savedgame"}) << "no temporary file is left";
}

TEST_F(LocalAccount, AnotherAccountOnTheSameFolderSeesTheCommit) {
    ASSERT_TRUE(SignIn());
    ASSERT_EQ(Commit(Open().second, {7, 7, 7}), Status::Success);
    LocalGameServices later(account.folder());
    std::optional<Bytes> read;
    // Each step starts from the callback of the one before, and each answer takes a frame:
    // sign-in, open and read, hence Frames(3). If a step never answers, read stays empty and the
    // comparison fails.
    later.SignIn([&](bool) {
        later.OpenWithAutomaticConflictResolution("TVX", DataSource::ReadCacheOrNetwork,
                                                  ConflictResolutionStrategy::UseLongestPlaytime,
                                                  [&](Status, const SavedGameMetadata& m) {
                                                      later.ReadBinaryData(m, [&](Status, const Bytes& b) { read = b; });
                                                  });
    });
    Frames(3);
    EXPECT_EQ(read, (Bytes{7, 7, 7}));
}

TEST_F(LocalAccount, OverlappingCommitsAreSettledByPlayTime) {
    ASSERT_TRUE(SignIn());
    SavedGameMetadata first = Open().second;
    SavedGameMetadata second = Open().second;  // both opened on revision 0
    SavedGameMetadataUpdate longer;
    longer.PlayedTime = std::chrono::minutes(5);
    ASSERT_EQ(Commit(first, {1}, longer), Status::Success);
    // The first commit has moved the saved game past revision 0, so this one conflicts. It gives
    // no play time against the five minutes kept, and the content {1} stays.
    EXPECT_EQ(Commit(second, {2}), Status::ConflictLost) << "less play time than the version kept";
    EXPECT_EQ(Read(Open().second).second, Bytes{1});

    SavedGameMetadata a = Open().second;
    SavedGameMetadata b = Open().second;
    // a was opened on the version now in the folder, so its commit meets no conflict and needs no
    // play time. b started from the same version and gives none either, so the two tie and {4}
    // replaces {3}.
    ASSERT_EQ(Commit(a, {3}), Status::Success);
    EXPECT_EQ(Commit(b, {4}), Status::Success) << "equal play time: the newer write wins";
    EXPECT_EQ(Read(Open().second).second, Bytes{4});
}

TEST_F(LocalAccount, ADamagedSavedGameIsNeverWrittenOver) {
    ASSERT_TRUE(SignIn());
    // Opened before the file is damaged, so Read and Commit below start from good metadata and
    // have to notice the state of the file themselves.
    SavedGameMetadata opened = Open().second;
    fs::create_directories(account.folder());
    std::string file = account.SavedGameFile("TVX");
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next Open. "revision x" has a letter where a number belongs.
    std::ofstream(file) << "crumple-saved-game 1\nrevision x\n";
    EXPECT_EQ(Open().first, Status::InternalError);
    EXPECT_EQ(Read(opened).first, Status::InternalError);
    EXPECT_EQ(Commit(opened, {9}), Status::InternalError);
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "crumple-saved-game 1\nrevision x\n");
}

TEST_F(LocalAccount, NamesThatAreNotPlainAreRefused) {
    ASSERT_TRUE(SignIn());
    for (const char* name : {"", "../TVX", "a/b", ".hidden", "name with space"}) {
        EXPECT_EQ(Open(name).first, Status::BadInputError) << name;
    }
    SavedGameMetadata forged;
    forged.Filename = "../../prefs";
    // Set by hand, so that the refusal has to come from the name and not from the metadata being
    // closed.
    forged.IsOpen = true;
    EXPECT_EQ(Commit(forged, {1}), Status::BadInputError);
    EXPECT_FALSE(Unlock(account, "../evil"));
    EXPECT_FALSE(fs::exists(prefs.dir().path() / "prefs.savedgame"));
}

TEST_F(LocalAccount, AchievementsAreKeptAcrossRunsAndRepeatsAreHarmless) {
    ASSERT_TRUE(SignIn());
    EXPECT_TRUE(Unlock(account, "FirstSteps"));
    EXPECT_TRUE(Unlock(account, "Amateur"));
    EXPECT_TRUE(Unlock(account, "FirstSteps"));
    // A second account on the same folder stands for the next run. It is not signed in and still
    // lists the achievements; FirstSteps was unlocked twice but appears once, in first place.
    LocalGameServices later(account.folder());
    EXPECT_EQ(later.UnlockedAchievements(), (std::vector<std::string>{"FirstSteps", "Amateur"}));
}

TEST_F(LocalAccount, AnswersForAGoneAccountAreDropped) {
    auto gone = std::make_unique<LocalGameServices>(account.folder());
    bool called = false;
    gone->SignIn([&](bool) { called = true; });
    // Destroyed while its answer is still pending. The answer would be due in the next frame; the
    // second one leaves a margin.
    gone.reset();
    Frames(2);
    EXPECT_FALSE(called);
}

TEST_F(LocalAccount, TheFolderNameIsASettingAndStaysInsideTheDataFolder) {
    std::string dataDir = prefs.dir().path().string();
    EXPECT_EQ(LocalGameServices::AccountFolder(dataDir), dataDir + "/saved_games");
    PrefsStore::SetString(LocalGameServices::kFolderSetting, "cloud-account");
    EXPECT_EQ(LocalGameServices::AccountFolder(dataDir), dataDir + "/cloud-account");
    // Each refused value replaces cloud-account in the store, so getting saved_games back shows a
    // return to the default and not the last good name being kept.
    for (const char* bad : {"../outside", "/etc", "..", ""}) {
        PrefsStore::SetString(LocalGameServices::kFolderSetting, bad);
        EXPECT_EQ(LocalGameServices::AccountFolder(dataDir), dataDir + "/saved_games") << bad;
    }
}

TEST_F(LocalAccount, TheEmbeddedDefaultLivesNextToTheStore) {
    GameServices::Set(nullptr);
    auto* embedded = dynamic_cast<LocalGameServices*>(&GameServices::Get());
    // An ASSERT because the pointer is dereferenced next; the cast gives null if Get() returns any
    // other kind of account.
    ASSERT_NE(embedded, nullptr);
    EXPECT_EQ(embedded->folder(), prefs.dir().file("saved_games"));
}

}  // namespace
}  // namespace crumple
