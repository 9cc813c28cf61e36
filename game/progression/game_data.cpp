/*
 * Runs the profile's start-up and gives access to the values kept one by one in the store. Init
 * brings in the saved record, starts the cloud and then reads the trial lists. The getters and
 * setters here keep no copy in memory: each goes to the store when called and needs no Instance,
 * unlike TheRecord, which hands out the record held by it. Flags pass through PrefsArray as bools,
 * numbers and names through PrefsStore.
 */
#include "game/progression/game_data.h"

#include <stdexcept>

#include "game/progression/game_constants.h"
#include "game/services/anaytics.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/prefs.h"
#include "platform/render/quality.h"

namespace crumple {
namespace {

using K = GameConstants;

constexpr int kRamThresholdMB = 2500;

}  // namespace

// The profile lasts for the whole run, so its object has to outlive the scene it was created in.
void GameData::Awake() {
    DontDestroyOnLoad(&gameObject());
    _cloudInitComplete = false;
}

// Instance must be set before this runs, because Load may call Save, which goes through TheRecord.
// Load comes before the cloud since the cloud read compares its lifetime money with savedValues.
// The trial lists come last; an AssetError from them leaves the record loaded.
void GameData::Init() {
    Load();
    InitializeCloud();
    LoadDerbyTrials();
}

void GameData::LoadDerbyTrials() {
    derbyTrialDatas = DerbyTrialData::LoadSorted("DerbyTrials");
    const std::vector<Record>& preTutorial = Assets::LoadAll("PreTutorialTrials");
    // Checked first because front() on an empty vector is undefined behaviour. Records after the
    // first are ignored.
    if (preTutorial.empty()) throw AssetError("data/PreTutorialTrials.json: needs at least one record");
    preTutorialderbyTrialData = DerbyTrialData::FromRecord(preTutorial.front());
}

// Returns a reference to the live record, so changes made through it stay in memory until Save.
SavedValues& GameData::TheRecord() {
    if (!Instance) throw std::logic_error("GameData used before the profile was created");
    return Instance->savedValues;
}

// The stored value plays no part: after setFuel(3) this still returns 10.
int GameData::Fuel() { return K::MaxFuel; }
void GameData::setFuel(int value) { PrefsStore::SetInt(K::PlayerFuel, value); }

std::string GameData::PlayerCar() { return PrefsStore::GetString(K::PlayerCarKey, K::DefaultCar); }
void GameData::setPlayerCar(const std::string& carName) { PrefsStore::SetString(K::PlayerCarKey, carName); }

std::string GameData::TestDriveCar() { return PrefsStore::GetString(K::TestDriveCar, K::DefaultCar); }

// Flags of cars driven earlier stay set; only the current choice is replaced.
void GameData::setTestDriveCar(const std::string& carName) {
    PrefsStore::SetInt(Format(K::IsCarTestDriveWasTaken, carName), 1);
    PrefsStore::SetString(K::TestDriveCar, carName);
}

int GameData::PlayersDestroyed() { return PrefsStore::GetInt(K::PlayersDestroyed); }
void GameData::setPlayersDestroyed(int value) { PrefsStore::SetInt(K::PlayersDestroyed, value); }
float GameData::DrivenRecord() { return PrefsStore::GetFloat(K::DrivenRecord); }
void GameData::setDrivenRecord(float value) { PrefsStore::SetFloat(K::DrivenRecord, value); }
int GameData::QuestsCompleted() { return PrefsStore::GetInt(K::QuestsCompleted); }
void GameData::setQuestsCompleted(int value) { PrefsStore::SetInt(K::QuestsCompleted, value); }
int GameData::BestCombo() { return PrefsStore::GetInt(K::BestCombo); }
// Stores the value without comparing it, as the other record setters do, so a caller must check
// the old best first.
void GameData::setBestCombo(int value) { PrefsStore::SetInt(K::BestCombo, value); }
int GameData::BestCrash() { return PrefsStore::GetInt(K::BestCrash); }
void GameData::setBestCrash(int value) { PrefsStore::SetInt(K::BestCrash, value); }
int GameData::BestJump() { return PrefsStore::GetInt(K::BestJump); }
void GameData::setBestJump(int value) { PrefsStore::SetInt(K::BestJump, value); }
int GameData::BestDrift() { return PrefsStore::GetInt(K::BestDrift); }
void GameData::setBestDrift(int value) { PrefsStore::SetInt(K::BestDrift, value); }
float GameData::BestFlyDistance() { return PrefsStore::GetFloat(K::BestFlyDistance); }
void GameData::setBestFlyDistance(float value) { PrefsStore::SetFloat(K::BestFlyDistance, value); }
float GameData::BestJumpSpeed() { return PrefsStore::GetFloat(K::BestJumpSpeed); }
void GameData::setBestJumpSpeed(float value) { PrefsStore::SetFloat(K::BestJumpSpeed, value); }
int GameData::TotalCrashScore() { return PrefsStore::GetInt(K::TotalCrashScore); }
// Takes the whole new sum, not an increment: with 1200 stored, a crash worth 300 is saved by
// passing 1500.
void GameData::setTotalCrashScore(int value) { PrefsStore::SetInt(K::TotalCrashScore, value); }
int GameData::TotalDriftScore() { return PrefsStore::GetInt(K::TotalDriftScore); }
void GameData::setTotalDriftScore(int value) { PrefsStore::SetInt(K::TotalDriftScore, value); }
int GameData::TotalJumpScore() { return PrefsStore::GetInt(K::TotalJumpScore); }
void GameData::setTotalJumpScore(int value) { PrefsStore::SetInt(K::TotalJumpScore, value); }
int GameData::DalyRewardDayCollected() { return PrefsStore::GetInt(K::DayilyRewardDayCollected); }
void GameData::setDalyRewardDayCollected(int value) { PrefsStore::SetInt(K::DayilyRewardDayCollected, value); }

bool GameData::IsCrashPointsQuestCompleted() { return PrefsArray::GetBool(K::CrashQuest); }
void GameData::setIsCrashPointsQuestCompleted(bool value) { PrefsArray::SetBool(K::CrashQuest, value); }
bool GameData::ConsentAsked() { return PrefsArray::GetBool(K::ConsentAsked); }
void GameData::setConsentAsked(bool value) { PrefsArray::SetBool(K::ConsentAsked, value); }
bool GameData::AgeConsentAsked() { return PrefsArray::GetBool(K::AgeConsentAsked); }
void GameData::setAgeConsentAsked(bool value) { PrefsArray::SetBool(K::AgeConsentAsked, value); }

bool GameData::IsTutorialStarted() { return PrefsArray::GetBool(K::TutorialStarted); }
void GameData::setIsTutorialStarted(bool value) { PrefsArray::SetBool(K::TutorialStarted, value); }
int GameData::TutorialStep() { return PrefsStore::GetInt(K::TutorialStep, 0); }

// Reports on every call, even for a step already stored, so call it once per finished step.
void GameData::setTutorialStep(int step) {
    Anaytics::TutorStepFinished(step);
    PrefsStore::SetInt(K::TutorialStep, step);
}

// Once started, step 3 still gives false and step 4 gives true. Without the started flag the step
// is not even read.
bool GameData::IsTutorialCompleted() { return !(IsTutorialStarted() && TutorialStep() < 4); }

bool GameData::IsPreTutorialStarted() { return PrefsArray::GetBool(K::PreTutorialStarted); }
void GameData::setIsPreTutorialStarted(bool value) { PrefsArray::SetBool(K::PreTutorialStarted, value); }
int GameData::PreTutorialStep() { return PrefsStore::GetInt(K::PreTutorialStep, 0); }

void GameData::setPreTutorialStep(int step) {
    Anaytics::PreTutorStepFinished(step);
    PrefsStore::SetInt(K::PreTutorialStep, step);
}

// Started with step 0 gives false; step 1 completes it.
bool GameData::IsPreTutorialCompleted() { return !(IsPreTutorialStarted() && PreTutorialStep() <= 0); }

// A stored choice wins. The default is worked out on each read and not saved, and it is never 2,
// so high quality has to be chosen.
int GameData::GraphicQuality() {
    return PrefsStore::GetInt(K::GraphicQuality, IsAboveRamThreshold() ? 1 : 0);
}

void GameData::setGraphicQuality(int quality) {
    PrefsStore::SetInt(K::GraphicQuality, quality);
    // Render scale, skid marks, particle effects and frame rate follow a defined level.
    Quality::Apply(quality);
}

// Anything but NotReachable counts as available, whatever the kind of connection.
bool GameData::CheckInternetAvailability() {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

// The comparison is strict: 2500 MB is not above the threshold, 2501 MB is.
bool GameData::IsAboveRamThreshold() { return Application::systemMemorySizeMB() > kRamThresholdMB; }

}  // namespace crumple
