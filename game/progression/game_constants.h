/*
 * Gives the game compile-time names and numbers to share, so that a key is spelled once for both
 * its reader and its writer. Plain keys go to the store as they stand, while those with {0} or {1}
 * must pass through Format first, or all cars, maps or trials would share one entry. Stored values
 * are found by these exact strings: after a change to one, the value saved under the old string is
 * no longer found. The scalar constants need no start-up work, but Cars is a vector built at
 * program start in the source file.
 */
#pragma once
// The game's read-only table: persistence keys (some are positional templates, filled with
// Format(key, ...)), tuning numbers, two time spans and the ordered list of the 30 cars.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crumple {

// Works like a namespace: all its data members and functions are static, so no object of it is
// needed. The constexpr members are implicitly inline and can be included anywhere; Cars and
// FindCar have their single definition in the source file.
struct GameConstants {
    struct CarConstants {
        // FindCar compares this exactly, including case and spaces. It also fills key templates,
        // so "WORLD ROVER" leads to the key "WORLD ROVER_test_drive_was_taken", and renaming a car
        // cuts it off from its saved flags.
        std::string carName;
    };

    // Persistence keys.
    static constexpr std::string_view PlayerCarKey = "PlayerCar";
    // GameData::setFuel writes this key, but GameData::Fuel answers MaxFuel without reading it.
    static constexpr std::string_view PlayerFuel = "PlayerFuel";
    static constexpr std::string_view IsUnlocked = "{0}_opened";
    // One flag per car: GameData::setTestDriveCar fills in the car name and stores 1, so for "L06"
    // the key is "L06_test_drive_was_taken".
    static constexpr std::string_view IsCarTestDriveWasTaken = "{0}_test_drive_was_taken";
    static constexpr std::string_view IsNewCarGarageClicked = "{0}_new_car_garage_clicked";
    static constexpr std::string_view AdsWatchedToUnlock = "ads_count_watched_to_unlock_{0}";
    // The order of the two arguments matters: "L04" then "engine" gives
    // "car_L04_upgrade_engine_level_installed", while swapping them addresses a different entry.
    static constexpr std::string_view UpgradeInstalled = "car_{0}_upgrade_{1}_level_installed";
    // Takes the coin first and the map second; 7 and "City" give "coin_7_collected_map_City".
    static constexpr std::string_view IsCoinCollected = "coin_{0}_collected_map_{1}";
    static constexpr std::string_view TotalCoinsCollectedOnMap = "coins_collected_on_map_{0}";
    // The leading underscore belongs to the stored key, here and in the next template.
    static constexpr std::string_view BestJumpDistanceOnMap = "_best_jump_on_map_{0}";
    static constexpr std::string_view BestLaunchSpeedOnMap = "_best_launchspeed_on_map_{0}";
    // GameData keeps the three totals as ints.
    static constexpr std::string_view TotalCrashScore = "total_crash_score";
    static constexpr std::string_view TotalJumpScore = "total_jump_score";
    static constexpr std::string_view TotalDriftScore = "total_drift_score";
    // Kept as a float, like best_fly_distance and best_jump_speed, whereas best_crash, best_combo,
    // best_jump and best_drift are ints. Any new reader must ask for the same type as the writer
    // stored.
    static constexpr std::string_view DrivenRecord = "driven_record";
    static constexpr std::string_view BestCrash = "best_crash";
    static constexpr std::string_view BestCombo = "best_combo";
    static constexpr std::string_view BestJump = "best_jump";
    static constexpr std::string_view BestDrift = "best_drift";
    static constexpr std::string_view BestFlyDistance = "best_fly_distance";
    static constexpr std::string_view BestJumpSpeed = "best_jump_speed";
    static constexpr std::string_view PlayersDestroyed = "players_destroyed";
    static constexpr std::string_view QuestsCompleted = "quests_completed";
    static constexpr std::string_view FreemoneySavedTime = "FreemoneySavedTime";
    static constexpr std::string_view QuestsSavedTime = "QuestsSavedTime";
    // Each of the five trial series has its own prefix, because trial ids may repeat between
    // series: trial 3 is "stars_trial_3" here but "stars_trial_derby_3" and "city_trial_3" in two
    // of the others.
    static constexpr std::string_view TrialStars = "stars_trial_{0}";
    static constexpr std::string_view DerbyTrialStars = "stars_trial_derby_{0}";
    static constexpr std::string_view FREEMODE_INDUSTRIALTrialStars = "freemode_industrial_trial_{0}";
    static constexpr std::string_view CRASHARENA1TrialStars = "crasharena_one_trial_{0}";
    static constexpr std::string_view CityTrialStars = "city_trial_{0}";
    // The stored string differs from the constant's name; GameData reads and writes it as a bool
    // through PrefsArray.
    static constexpr std::string_view CrashQuest = "CrashQuestCompleted";
    static constexpr std::string_view AgeConsentAsked = "AgeConsentAsked";
    static constexpr std::string_view ConsentAsked = "ConsentAsked";
    static constexpr std::string_view GraphicQuality = "GraphicQuality";
    static constexpr std::string_view TestDriveCar = "TestDriveCar";
    // This spelling is the stored key itself; with another one, the day already saved on a device
    // would not be found.
    static constexpr std::string_view DayilyRewardDayCollected = "DayilyRewardDayCollected";
    static constexpr std::string_view TutorialStarted = "TutorialStarted";
    // Counts only together with TutorialStarted: GameData::IsTutorialCompleted is false while that
    // flag is set and this step is below 4.
    static constexpr std::string_view TutorialStep = "TutorialStep";
    static constexpr std::string_view PreTutorialStarted = "PreTutorialStarted";
    // Read together with PreTutorialStarted; here a step of 1 is already enough to count as
    // completed.
    static constexpr std::string_view PreTutorialStep = "PreTutorialStep";

    // Declared keys that nothing reads or writes; kept so the table stays complete.
    static constexpr std::string_view PlayerName = "PlayerName";
    static constexpr std::string_view PlayerHome = "PlayerHome";
    static constexpr std::string_view PlayerMoney = "PlayerMoney";
    static constexpr std::string_view PlayerMoneyTotal = "PlayerMoneyTotal";
    static constexpr std::string_view PlayerExperience = "PlayerExperience";
    static constexpr std::string_view LastPlayedVersion = "LastPlayedVersion";
    static constexpr std::string_view AgeConsent = "AgeConsent";
    static constexpr std::string_view IsTestDrive = "IsTestDrive";
    static constexpr std::string_view TutorialCompleted = "TutorialCompleted";
    static constexpr std::string_view PreTutorialCompleted = "PreTutorialCompleted";

    // Upgrade and display texts.
    static constexpr std::string_view UpgradeItemInstalled = "{0}\nINSTALLED";
    static constexpr std::string_view UpgradeItemLocked = "REQUIRE\n{0}";
    static constexpr std::string_view EngineUpgradeName = "engine";
    static constexpr std::string_view NitroUpgradeName = "nitro";
    static constexpr std::string_view SteeringUpgradeName = "steer";
    static constexpr std::string_view DurabilityUpgradeName = "durability";
    // The fallback when no player car or test-drive car is stored, and the car selected after a
    // cloud record replaces the device's. It has to stay a name listed in Cars, or FindCar would
    // return nothing for it.
    static constexpr std::string_view DefaultCar = "L04";
    static constexpr std::string_view HomeUsa = "home_usa";
    static constexpr std::string_view HomeRus = "home_rus";
    static constexpr std::string_view HomeCn = "home_cn";
    static constexpr std::string_view HomeBr = "home_br";
    static constexpr std::string_view HomeFr = "home_fr";
    static constexpr std::string_view HomeGe = "home_ge";
    static constexpr std::string_view HomeSp = "home_sp";
    static constexpr std::string_view HomeTr = "home_tr";
    static constexpr std::string_view DefaultHome = HomeUsa;
    // Default address of the privacy-policy page; the "PrivacyPolicyURL" setting overrides it.
    static constexpr std::string_view PrivacyPolicyURL = "https://crumple-game.org/privacy";
    // The game's store page (reviews, contact) and its community chat.
    static constexpr std::string_view StorePageURL = "https://crumple-game.org/store";
    static constexpr std::string_view CommunityURL = "https://crumple-game.org/community";

    // Tuning numbers.
    static constexpr float TuningStancePrice = 1000.0f;
    static constexpr float UpgradeStepValue = 0.04f;
    static constexpr std::int32_t UpgradeTotalSteps = 10;
    static constexpr float UpgradeStartCost = 250.0f;
    static constexpr float FractureSoundVolume = 0.5f;
    static constexpr float BarrelExplosionDamage = 5.0f;
    static constexpr std::int32_t FreeFuelReward = 2;
    // GameData::Fuel returns this on every call, so it is the level the player has as well as the
    // upper limit.
    static constexpr std::int32_t MaxFuel = 10;
    static constexpr float PoliceCarWreckReward = 500.0f;
    static constexpr float FreeMoneyButtonReward = 1000.0f;
    static constexpr float CoinCollectedReward = 500.0f;
    static constexpr float MultiplayerCoinCollectedReward = 500.0f;
    static constexpr float MultiplayerDerbyKillReward = 1000.0f;
    static constexpr float LevelExperienceAmountStep = 2000.0f;
    static constexpr float MaximumEngineValue = 260.0f;
    static constexpr float MaximumControlValue = 40.0f;
    static constexpr float MaximumNitroValue = 200.0f;
    static constexpr float MaximumDurabilityValue = 150.0f;
    static constexpr float SlowMoTime = 10.0f;
    static constexpr float RepairCost = 500.0f;
    static constexpr float CrashQuestTarget = 50000.0f;
    static constexpr float CrashQuestReward = 50000.0f;
    static constexpr float FlipScoreReward = 50.0f;
    static constexpr float BarrelrollScoreReward = 50.0f;
    static constexpr std::int32_t MaxDerbyEnemiesCount = 3;
    static constexpr std::int32_t MinPlayersInFreemode = 4;
    static constexpr std::int32_t MaxPlayersInFreemode = 16;
    static constexpr std::int32_t MinPlayersInDerby = 2;
    static constexpr std::int32_t MaxPlayersInDerby = 8;

    // Counts of content.
    static constexpr std::int32_t TotalCoinsOnNEWFREEMODE = 275;
    static constexpr std::int32_t TotalCoinsOnFREEMODEINDUSTRIAL = 179;
    static constexpr std::int32_t TotalCoinsOnCRASHARENA1 = 145;
    static constexpr std::int32_t TotalCoinsOnCity = 72;
    // This and the other content counts are literals that nothing here derives from the catalogue,
    // so adding or removing content means editing the matching number too.
    static constexpr std::int32_t NEWFREEMODETrialsCount = 51;
    static constexpr std::int32_t CityTrialsCount = 16;
    static constexpr std::int32_t FREEMODE_INDUSTRIALTrialsCount = 18;
    static constexpr std::int32_t CRASHARENA1TrialsCount = 31;
    // GameData::LoadDerbyTrials does not itself compare its loaded list with this number; code
    // that walks the list should use the list's own size.
    static constexpr std::int32_t DerbyTrialsCount = 30;
    static constexpr std::int32_t TotalPaintColorsCount = 36;
    static constexpr std::int32_t TotalRimsCount = 44;
    static constexpr std::int32_t TotalAvatarsCount = 30;

    // Time spans.
    static constexpr std::chrono::minutes freemoneyTimeToPass{30};
    // The two spans have different units, but chrono converts hours to minutes implicitly, so 24
    // hours compares correctly as 1440 minutes. Going from minutes to hours needs an explicit
    // duration_cast.
    static constexpr std::chrono::hours newQuestsTimeToPass{24};

    // The 30 cars in order: the order of the saved record's entries and of the car achievements.
    static const std::vector<CarConstants> Cars;
    // The entry whose carName is the given name, if any.
    static std::optional<CarConstants> FindCar(std::string_view carName);
};

}  // namespace crumple
