#include "game/progression/game_data.h"

#include "game/progression/game_constants.h"
#include "game/services/anaytics.h"
#include "platform/device.h"
#include "platform/prefs.h"

namespace crumple {

void GameData::Awake() { DontDestroyOnLoad(&gameObject()); }

void GameData::Init() {
    // Without a saved-game service yet, cloud start-up has nothing to wait for.
    _cloudInitComplete = true;
}

bool GameData::ConsentAsked() { return PrefsArray::GetBool(GameConstants::ConsentAsked); }
void GameData::setConsentAsked(bool value) { PrefsArray::SetBool(GameConstants::ConsentAsked, value); }
bool GameData::AgeConsentAsked() { return PrefsArray::GetBool(GameConstants::AgeConsentAsked); }
void GameData::setAgeConsentAsked(bool value) { PrefsArray::SetBool(GameConstants::AgeConsentAsked, value); }

bool GameData::IsPreTutorialStarted() { return PrefsArray::GetBool(GameConstants::PreTutorialStarted); }
void GameData::setIsPreTutorialStarted(bool value) {
    PrefsArray::SetBool(GameConstants::PreTutorialStarted, value);
}

int GameData::PreTutorialStep() { return PrefsStore::GetInt(GameConstants::PreTutorialStep, 0); }

void GameData::setPreTutorialStep(int step) {
    Anaytics::PreTutorStepFinished(step);
    PrefsStore::SetInt(GameConstants::PreTutorialStep, step);
}

bool GameData::IsPreTutorialCompleted() { return !(IsPreTutorialStarted() && PreTutorialStep() <= 0); }

int GameData::GraphicQuality() {
    int fallback = Application::systemMemorySizeMB() > 2500 ? 1 : 0;
    return PrefsStore::GetInt(GameConstants::GraphicQuality, fallback);
}

void GameData::setGraphicQuality(int quality) { PrefsStore::SetInt(GameConstants::GraphicQuality, quality); }

bool GameData::CheckInternetAvailability() {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

}  // namespace crumple
