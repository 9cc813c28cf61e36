#pragma once
// The player profile, a run-long singleton reachable as GameData::Instance; most operations
// are static and act on it.
//
// The saved record (name, home, money, lifetime money, experience, cars) is kept in memory
// and reaches the store only on Save; it is also the one thing synchronised with the cloud
// saved game. Every other value is read from and written to the store at the moment of the
// call, under the keys of GameConstants, and stays on the device.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/progression/derby_trial_data.h"
#include "game/progression/save_utility.h"
#include "game/progression/saved_values.h"
#include "game/progression/session_data.h"
#include "platform/engine.h"
#include "platform/game_services.h"

namespace crumple {

// The game's achievements; submitted to the game services by name.
enum class Achievement : int {
    FirstSteps = 0,
    Amateur = 1,
    Pro = 2,
    Master = 3,
    FirstPurchase = 4,
    NeedABiggerGarage = 5,
    VehicleFleet = 6,
    Collector = 7,
    Insane = 8,
};
const char* AchievementId(Achievement achievement);

class GameData : public Component {
public:
    static inline GameData* Instance = nullptr;

    // The store key of the saved record.
    static constexpr std::string_view path = "SavedValues";
    // The cloud saved game that holds the record.
    static constexpr std::string_view CloudSaveName = "TVX";
    // Set once the first start of this version has rewritten the stored record.
    static constexpr std::string_view RestoreUnencryptedSaves = "RestoreUnencryptedSaves";

    SavedValues savedValues;
    std::vector<DerbyTrialData> derbyTrialDatas;  // sorted by DerbyTialId
    DerbyTrialData preTutorialderbyTrialData;
    // True once cloud start-up has finished, successfully or not; set once per run.
    bool _cloudInitComplete = false;
    bool isSaving = false;     // what the last OpenSave asked for: write (true) or read
    bool _saveToCloud = false; // whether the running local save continues to the cloud
    // Set by the loading scene when it went on without the cloud start-up: the player plays
    // with the device's record from then on, and a late cloud read must not take it away.
    bool playWithoutCloud = false;
    int lastLevel = 1;         // highest level whose achievements were submitted

    void Awake() override;
    // Loads the record, starts the cloud, then reads the derby trial lists.
    void Init();

    // Save, load and cloud sync (game_data_cloud.cpp).
    static void Save(bool saveToCloud);
    void Load();
    void LoadComplete(const SavedValues& record, SaveUtility::Result result, const std::string& message);
    void SaveComplete(SaveUtility::Result result, const std::string& message);
    void InitializeCloud();
    void LoginResult(bool success);
    void OpenSave(bool saving);
    void SaveGameOpened(bool saving, SavedGameRequestStatus status, const SavedGameMetadata& metadata);
    void SaveRead(SavedGameRequestStatus status, const std::vector<std::uint8_t>& bytes);
    void SaveUpdate(SavedGameRequestStatus status, const SavedGameMetadata& metadata);

    // Record values (game_data_record.cpp).
    // Creates "Player NNNN" (localized) and saves, the first time it is read while empty.
    static std::string PlayerName();
    static void setPlayerName(const std::string& name);
    static std::string PlayerHome();
    static void setPlayerHome(const std::string& home);
    static float Money();
    // Earning (a higher value) adds the difference to TotalMoney; spending never lowers it.
    static void setMoney(float value);
    static float TotalMoney();
    static void setTotalMoney(float value);
    static float TotalExp();
    static void setTotalExp(float value);  // then SubmitLevelAchieve
    static bool IsCarOpened(std::string_view carName);
    static void UnlockCar(std::string_view carName);  // then SubmitCarAchieve; callers save
    static std::vector<std::shared_ptr<SavedValues::SavedCar>> GetSavedCars();

    // Levels and achievements (game_data_levels.cpp).
    struct LevelProgress {
        int level = 1;
        float expForNextLevel = 0;  // the size of the current level's bar
        float currentLevelExp = 0;  // progress within it
    };
    static LevelProgress ComputeLevel(float totalExp);
    static int Level();
    static float ExpForNextLevel();
    static float CurrentLevelExp();
    static void SubmitLevelAchieve();
    static void SubmitCarAchieve();

    // Values under their own keys (game_data.cpp).
    static int Fuel();  // always a full tank
    static void setFuel(int value);
    static std::string PlayerCar();
    static void setPlayerCar(const std::string& carName);
    static std::string TestDriveCar();
    static void setTestDriveCar(const std::string& carName);  // also marks the car test-driven
    static int PlayersDestroyed();
    static void setPlayersDestroyed(int value);
    static float DrivenRecord();
    static void setDrivenRecord(float value);
    static int QuestsCompleted();
    static void setQuestsCompleted(int value);
    static int BestCombo();
    static void setBestCombo(int value);
    static int BestCrash();
    static void setBestCrash(int value);
    static int BestJump();
    static void setBestJump(int value);
    static int BestDrift();
    static void setBestDrift(int value);
    static float BestFlyDistance();
    static void setBestFlyDistance(float value);
    static float BestJumpSpeed();
    static void setBestJumpSpeed(float value);
    static int TotalCrashScore();
    static void setTotalCrashScore(int value);
    static int TotalDriftScore();
    static void setTotalDriftScore(int value);
    static int TotalJumpScore();
    static void setTotalJumpScore(int value);
    static int DalyRewardDayCollected();
    static void setDalyRewardDayCollected(int value);
    static bool IsCrashPointsQuestCompleted();
    static void setIsCrashPointsQuestCompleted(bool value);
    static bool ConsentAsked();
    static void setConsentAsked(bool value);
    static bool AgeConsentAsked();
    static void setAgeConsentAsked(bool value);

    // Tutorials (game_data.cpp). A tutorial never started counts as completed.
    static bool IsTutorialStarted();
    static void setIsTutorialStarted(bool value);
    static int TutorialStep();
    static void setTutorialStep(int step);  // reports the step to analytics, then stores it
    static bool IsTutorialCompleted();
    static bool IsPreTutorialStarted();
    static void setIsPreTutorialStarted(bool value);
    static int PreTutorialStep();
    static void setPreTutorialStep(int step);  // reports the step to analytics, then stores it
    static bool IsPreTutorialCompleted();

    // 0 low, 1 medium, 2 high; the default depends on the device's memory. Setting it stores
    // it and switches the renderer's quality (any other level is stored and kept as the level).
    static int GraphicQuality();
    static void setGraphicQuality(int quality);

    static bool CheckInternetAvailability();
    static bool IsAboveRamThreshold();

    // Items, trial stars, map coins, avatars and friends (game_data_lists.cpp).
    static bool IsItemUnlocked(std::string_view itemName);
    static void UnlockItem(std::string_view itemName);
    // Groups other than the five trial series read 0 and store nothing.
    static int GetTrialStarsCount(SessionData::LastMapChoosePosition map, int trialId);
    static void SetTrialStarsCount(SessionData::LastMapChoosePosition map, int trialId, int starsCount);
    static int GetTotalCoinsOnMap(std::string_view mapName);
    static int GetCoinsCollectedOnMap(std::string_view mapName);
    static int AvatarID();
    static void setAvatarID(int id);
    static std::vector<std::int32_t> AvatarList();
    static void setAvatarList(const std::vector<std::int32_t>& avatars);
    static bool AddAvatar(int avatarID);  // false when the avatar is already in the list
    static std::vector<std::string> FriendList();
    // Entries are "userId,name". False when the list is full (30) or cannot be stored.
    static bool AddFriend(const std::string& userID, const std::string& name);
    static bool RemoveFriend(const std::string& UserID);

    // The id shown to the player and to online friends, derived once from the device
    // identifier (game_data_user_id.cpp).
    static std::string UserID();
    static void setUserID(const std::string& id);  // only until the id has been derived

    // The derby trials of "DerbyTrials" and the first record of "PreTutorialTrials".
    void LoadDerbyTrials();

private:
    static SavedValues& TheRecord();
    void CompleteCloudInit(const std::string& why);
    void TakeOverCloudRecord(const SavedValues& cloud);
    void KeepRicherCloudRecord(float cloudTotalMoney);
    // False while a richer cloud record that came too late is still ahead of the record in play.
    bool MayWriteCloud();

    // The lifetime money of a richer cloud record that answered after play began: this run
    // does not write over it until the record in play has as much.
    std::optional<float> richerCloudTotalMoney_;
};

}  // namespace crumple
