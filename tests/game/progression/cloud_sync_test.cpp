// Cloud sync of the record at start-up and on Save(true), against a scripted account: who
// wins, what is written, and that start-up always finishes, whatever the account does.
#include <gtest/gtest.h>

#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "platform/base64.h"
#include "platform/prefs.h"
#include "tests/game/progression/game_data_fixture.h"
#include "tests/support/game_run.h"

#include <filesystem>
#include <fstream>

namespace crumple {
namespace {

// The lifetime total decides who wins in the tests below. Money is half of it, so 500 leaves 250
// to spend, and the name tells the device's record from the cloud's.
SavedValues RecordWithLifetimeMoney(float totalMoney, const std::string& name) {
    SavedValues r;
    r.PlayerName = name;
    r.Money = totalMoney / 2;
    r.TotalMoney = totalMoney;
    // A default record already has its cars, so index 5 exists. Opening it makes the car list
    // differ from a default one as well.
    r.savedCars[5]->opened = true;
    return r;
}

class CloudSync : public test::ProfileTest {
protected:
    // A device that has played before: its record is stored and the first-start rewrite done.
    void DeviceHas(const SavedValues& record) {
        PrefsStore::SetString(GameData::path, SaveUtility::ToStoredText(record));
        PrefsStore::SetInt(GameData::RestoreUnencryptedSaves, 1);
    }
    // The cloud gets the serialized bytes as they are, while the device keeps a text form,
    // scrambled and then Base64-encoded, as the test of unreadable content shows.
    void CloudHas(const SavedValues& record) { cloud.cloud = SaveUtility::Serialize(record); }
    SavedValues StoredRecord() const {
        return *SaveUtility::FromStoredText(PrefsStore::GetString(GameData::path)).record;
    }
    // Needs at least one commit, since back() on an empty list is undefined; the tests assert the
    // number of commits first.
    SavedValues LastCommitted() const { return *SaveUtility::Deserialize(cloud.commits.back().data).record; }
    // The device and the cloud must be set up before this call, because the sync runs in here. A
    // failing ASSERT ends only this helper, not the test that called it.
    void StartUp() {
        NewProfile();
        ASSERT_TRUE(InitAndSettle());
        Frames(3);  // let a write that start-up began finish
    }
};

// At a tie nothing on the device changes, the chosen car included, and its record still goes to
// the cloud in one commit.
TEST_F(CloudSync, EqualLifetimeMoneyKeepsTheDeviceRecordAndPushesIt) {
    DeviceHas(RecordWithLifetimeMoney(500, "device"));
    CloudHas(RecordWithLifetimeMoney(500, "cloud"));
    GameData::setPlayerCar("GT");
    StartUp();
    EXPECT_EQ(GameData::Instance->savedValues.PlayerName, "device");
    EXPECT_EQ(GameData::PlayerCar(), "GT");
    EXPECT_EQ(cloud.reads, 1);
    ASSERT_EQ(cloud.commits.size(), 1u);
    EXPECT_EQ(cloud.commits[0].filename, "TVX");
    EXPECT_TRUE(cloud.commits[0].description.starts_with("Save at ")) << cloud.commits[0].description;
    EXPECT_EQ(LastCommitted(), GameData::Instance->savedValues);
}

TEST_F(CloudSync, ARicherCloudReplacesTheDeviceRecordWithoutWritingTheCloud) {
    DeviceHas(RecordWithLifetimeMoney(500, "device"));
    // Half a unit more is enough to win: 500.5 is exact in a float, and the comparison allows no
    // tolerance.
    SavedValues richer = RecordWithLifetimeMoney(500.5f, "cloud");
    CloudHas(richer);
    GameData::setPlayerCar("GT");
    GameData::setBestCrash(77);
    StartUp();
    EXPECT_EQ(GameData::Instance->savedValues, richer);
    // Taking over the cloud record puts the chosen car back to the default, although GT was set
    // before.
    EXPECT_EQ(GameData::PlayerCar(), "L04");
    EXPECT_EQ(StoredRecord(), richer) << "taken over and saved on the device";
    EXPECT_TRUE(cloud.commits.empty());
    EXPECT_EQ(GameData::BestCrash(), 77) << "keyed values stay as they are";
}

TEST_F(CloudSync, APoorerCloudIsOverwrittenByTheDevice) {
    SavedValues device = RecordWithLifetimeMoney(900, "device");
    DeviceHas(device);
    CloudHas(RecordWithLifetimeMoney(899, "cloud"));
    StartUp();
    EXPECT_EQ(GameData::Instance->savedValues, device);
    ASSERT_EQ(cloud.commits.size(), 1u);
    EXPECT_EQ(LastCommitted(), device);
}

TEST_F(CloudSync, ANewEmptySavedGameGetsTheDeviceRecord) {
    SavedValues device = RecordWithLifetimeMoney(10, "device");
    DeviceHas(device);
    // CloudHas was not called, so the read brings no record to compare with, and the device's is
    // pushed even with a lifetime total of only 10.
    StartUp();
    ASSERT_EQ(cloud.commits.size(), 1u);
    EXPECT_EQ(LastCommitted(), device);
}

TEST_F(CloudSync, FirstStartOnANewDeviceTakesOverARicherAccount) {
    SavedValues richer = RecordWithLifetimeMoney(25000, "cloud");
    CloudHas(richer);
    StartUp();
    EXPECT_TRUE(Logged("File Was Created") || Logged("does not exist-> set default value"));
    EXPECT_EQ(GameData::Instance->savedValues, richer);
    EXPECT_EQ(StoredRecord(), richer);
    EXPECT_EQ(GameData::PlayerCar(), "L04");
    EXPECT_TRUE(cloud.commits.empty());
}

TEST_F(CloudSync, StartUpFinishesWithTheDeviceRecordWhenTheAccountFails) {
    struct Case {
        const char* what;
        bool refuseSignIn, failOpen, failRead;
    };
    for (Case c : {Case{"sign-in refused", true, false, false}, Case{"open fails", false, true, false},
                   Case{"read fails", false, false, true}}) {
        // A fresh fake drops the flags, content and commits of the case before, so this has to
        // come ahead of the settings below.
        cloud = test::FakeGameServices{};
        cloud.refuseSignIn = c.refuseSignIn;
        cloud.failOpen = c.failOpen;
        cloud.failRead = c.failRead;
        // Far richer than the device's 1, so the device record could not survive if this content
        // were used. Its survival shows that the failure kept the cloud record out.
        CloudHas(RecordWithLifetimeMoney(1e6f, "cloud"));
        SavedValues device = RecordWithLifetimeMoney(1, "device");
        DeviceHas(device);
        RestartProfile();
        ASSERT_TRUE(InitAndSettle()) << c.what;
        Frames(3);
        EXPECT_EQ(GameData::Instance->savedValues, device) << c.what;
        EXPECT_TRUE(cloud.commits.empty()) << c.what;
    }
}

TEST_F(CloudSync, SignInRefusedMeansNoCloudWriteUntilALaterSaveFindsTheUserSignedIn) {
    cloud.refuseSignIn = true;
    StartUp();
    // Save(true) asks for a cloud write too, but with nobody signed in it does not get as far as
    // opening the saved game.
    GameData::Save(true);
    Frames(3);
    EXPECT_TRUE(cloud.opened.empty()) << "signed out: local save only";
    EXPECT_TRUE(PrefsStore::HasKey(GameData::path));

    cloud.signedIn = true;  // the player signed in later, elsewhere in the game
    GameData::setMoney(300);
    GameData::Save(true);
    Frames(3);
    ASSERT_EQ(cloud.commits.size(), 1u);
    EXPECT_FLOAT_EQ(LastCommitted().TotalMoney, 300);
    EXPECT_EQ(cloud.reads, 0) << "the cloud is read only at start-up";
}

TEST_F(CloudSync, AlreadySignedInCountsAsAFinishedStartUp) {
    cloud.signedIn = true;
    CloudHas(RecordWithLifetimeMoney(1e6f, "cloud"));
    NewProfile();
    GameData::Instance->Init();
    // Checked right after Init, with no frame in between: the user is already signed in, so there
    // is no answer to wait for, and neither a sign-in nor a read is started.
    EXPECT_TRUE(GameData::Instance->_cloudInitComplete);
    Frames(3);
    EXPECT_EQ(cloud.signIns, 0);
    EXPECT_TRUE(cloud.opened.empty());
    GameData::Save(true);
    Frames(3);
    EXPECT_EQ(cloud.commits.size(), 1u);
}

TEST_F(CloudSync, StartUpCompletesOnlyOnceAndOnlyAfterTheRead) {
    // The delay keeps the sign-in pending during the 20 frames below, so that the flag can be seen
    // still false.
    cloud.latencySeconds = 0.5;
    NewProfile();
    GameData::Instance->Init();
    Frames(20);
    EXPECT_FALSE(GameData::Instance->_cloudInitComplete) << "sign-in still pending";
    ASSERT_TRUE(FramesUntil([] { return GameData::Instance->_cloudInitComplete; }, 600));
    EXPECT_EQ(cloud.reads, 1);
    cloud.failOpen = true;  // a later failed write leaves it set, and says nothing more
    GameData::Save(true);
    Frames(60);
    EXPECT_TRUE(GameData::Instance->_cloudInitComplete);
    EXPECT_EQ(TimesLogged("cloud start-up complete"), 1);
}

TEST_F(CloudSync, AWriteAskedForDuringTheStartUpReadLeavesTheReadAlone) {
    DeviceHas(RecordWithLifetimeMoney(100, "device"));
    CloudHas(RecordWithLifetimeMoney(50, "cloud"));
    cloud.latencySeconds = 0.2;
    NewProfile();
    GameData::Instance->Init();
    // With the delay, the open has been asked for but not yet answered at this point, so the
    // Save(true) that follows falls between the start-up's open and its read.
    ASSERT_TRUE(FramesUntil([this] { return !cloud.opened.empty(); }, 600));  // the read is opening
    GameData::Save(true);
    ASSERT_TRUE(FramesUntil([] { return GameData::Instance->_cloudInitComplete; }, 600));
    Frames(60);
    EXPECT_EQ(cloud.reads, 1);
    EXPECT_EQ(cloud.commits.size(), 2u) << "the write asked for, and the push of the winning device record";
}

// The start-up read answers only after the loading scene stopped waiting; meanwhile the
// player has chosen a car and earned money with the device's record.
class LateCloudRead : public CloudSync {
protected:
    void StartPlayingBeforeTheCloudAnswers() {
        cloud.latencySeconds = 0.3;
        NewProfile();
        GameData::Instance->Init();
        Frames(2);
        ASSERT_FALSE(GameData::Instance->_cloudInitComplete);
        // Has to be set before the read answers. It makes a late answer leave the record in play
        // alone even when the cloud's is richer.
        GameData::Instance->playWithoutCloud = true;  // what the loading scene does at its limit
        GameData::setPlayerCar("GT");
        // A rise in money is added to the lifetime total too. A device record of 100 starts with
        // 50 to spend and ends with 200, while its lifetime total goes from 100 to 250.
        GameData::setMoney(GameData::Money() + 150);
        ASSERT_TRUE(FramesUntil([] { return GameData::Instance->_cloudInitComplete; }, 600));
        Frames(30);
    }
};

TEST_F(LateCloudRead, ARicherCloudDoesNotTakeTheRecordInPlayAndIsNotWrittenOverUntilOvertaken) {
    DeviceHas(RecordWithLifetimeMoney(100, "device"));
    CloudHas(RecordWithLifetimeMoney(400, "cloud"));
    StartPlayingBeforeTheCloudAnswers();
    EXPECT_EQ(GameData::Instance->savedValues.PlayerName, "device");
    EXPECT_FLOAT_EQ(GameData::Money(), 200) << "the money earned in play stays";
    EXPECT_FLOAT_EQ(GameData::TotalMoney(), 250);
    EXPECT_EQ(GameData::PlayerCar(), "GT");
    EXPECT_TRUE(Logged("came after play began"));

    GameData::Save(true);  // the garage saves: the richer cloud record must survive it
    Frames(30);
    EXPECT_TRUE(cloud.commits.empty());
    EXPECT_EQ(SaveUtility::Deserialize(cloud.cloud).record->PlayerName, "cloud");

    // The save before this one had 250 against the cloud's 400 and stayed on the device. Now Money
    // goes from 200 to 350, and since a tie goes to the device, as at start-up, this save is
    // committed.
    GameData::setMoney(GameData::Money() + 150);  // lifetime money 400: as much as the cloud's
    GameData::Save(true);
    Frames(30);
    ASSERT_EQ(cloud.commits.size(), 1u);
    EXPECT_EQ(LastCommitted(), GameData::Instance->savedValues);
}

TEST_F(LateCloudRead, APoorerCloudGetsTheRecordAsPlayed) {
    DeviceHas(RecordWithLifetimeMoney(100, "device"));
    // The comparison uses the record as it is when the answer arrives: 250 against 200, not the
    // 100 stored at the start.
    CloudHas(RecordWithLifetimeMoney(200, "cloud"));  // richer than the device at start, not after play
    StartPlayingBeforeTheCloudAnswers();
    EXPECT_EQ(GameData::PlayerCar(), "GT");
    ASSERT_EQ(cloud.commits.size(), 1u);
    EXPECT_FLOAT_EQ(LastCommitted().TotalMoney, 250);
    EXPECT_EQ(LastCommitted(), GameData::Instance->savedValues);
}

TEST_F(CloudSync, AFailedCommitIsOnlyLogged) {
    SavedValues device = RecordWithLifetimeMoney(10, "device");
    DeviceHas(device);
    cloud.failCommit = true;
    StartUp();
    EXPECT_TRUE(Logged("[GameData].SaveUpdate() status: InternalError"));
    EXPECT_EQ(GameData::Instance->savedValues, device);
}

TEST_F(CloudSync, UnreadableCloudContentIsKeptOnTheDeviceAndReplaced) {
    SavedValues device = RecordWithLifetimeMoney(10, "device");
    DeviceHas(device);
    cloud.cloud = {1, 2, 3, 4, 5, 6, 7, 8};
    // Copied before start-up, so the check at the end does not depend on what the account holds
    // after the commit.
    std::vector<std::uint8_t> unreadable = cloud.cloud;
    StartUp();
    EXPECT_EQ(GameData::Instance->savedValues, device);
    std::string backup;
    // The test knows only how the backup's key begins, so it looks through the whole store for it.
    for (const std::string& key : PrefsStore::Keys()) {
        if (key.starts_with("TVX.corrupt.")) backup = key;
    }
    ASSERT_FALSE(backup.empty());
    EXPECT_TRUE(Logged(backup));
    std::vector<std::uint8_t> kept = *Base64Decode(PrefsStore::GetString(backup));
    // Undoes the stored form in reverse: Base64 first, then Unscramble in place, which must give
    // back the eight bytes the cloud held.
    SaveUtility::Unscramble(kept);
    EXPECT_EQ(kept, unreadable) << "kept in the stored form of a record";
    ASSERT_EQ(cloud.commits.size(), 1u);
    EXPECT_EQ(LastCommitted(), device);
}

TEST_F(CloudSync, EverySaveToTheCloudOpensAnewAndWritesTheRecordOfThatMoment) {
    StartUp();
    // Start-up can open and commit on its own account, so both lists are cleared to count only the
    // two saves below.
    cloud.commits.clear();
    cloud.opened.clear();
    GameData::setMoney(10);
    GameData::Save(true);
    GameData::setMoney(20);
    // Both saves are asked for before a frame runs and are still not merged: there are two opens
    // and two commits, and the last one carries 20.
    GameData::Save(true);
    Frames(5);
    ASSERT_EQ(cloud.commits.size(), 2u);
    EXPECT_FLOAT_EQ(LastCommitted().Money, 20);
    EXPECT_EQ(cloud.opened, (std::vector<std::string>{"TVX", "TVX"})) << "one open per write";
}

// The whole game on two devices that share the local account's folder.
TEST(CloudAccount, ANewDeviceTakesOverTheAccountsProgressAndItsAchievements) {
    test::TempDir dir;
    std::string firstDevice = dir.file("first");
    std::string secondDevice = dir.file("second");
    {
        // The inner scope ends the first run before its files are copied and before the second
        // game starts, since both reach GameData through the same static members.
        test::GameRun run(firstDevice, {.language = "ru", .headless = true});
        ASSERT_TRUE(run.RunUntilScene("NEWFREEMODE"));
        GameData::setMoney(4000);
        GameData::setTotalExp(2001);  // level 2
        GameData::UnlockCar("Camaro");
        GameData::Save(true);
        // Gives the open and the commit behind Save(true) frames to be answered in before the run
        // ends.
        run.Frames(5);
    }
    std::filesystem::create_directories(secondDevice);
    // Only the account's folder is carried over, so the second device starts without a stored
    // record of its own, and the money and the car below have to come from the account.
    std::filesystem::copy(firstDevice + "/saved_games", secondDevice + "/saved_games",
                          std::filesystem::copy_options::recursive);
    test::GameRun run(secondDevice, {.language = "ru", .headless = true});
    ASSERT_TRUE(run.RunUntilScene("NEWFREEMODE"));
    EXPECT_FLOAT_EQ(GameData::TotalMoney(), 4000);
    EXPECT_TRUE(GameData::IsCarOpened("Camaro"));
    EXPECT_EQ(GameData::PlayerCar(), "L04");
    std::ifstream achievements(secondDevice + "/saved_games/achievements.txt");
    std::string unlocked(std::istreambuf_iterator<char>(achievements), {});
    // One name per line in the order unlocked, with none repeated after the second run.
    EXPECT_EQ(unlocked, "FirstSteps\nFirstPurchase\n");
}

}  // namespace
}  // namespace crumple
