/*
 * Registers the coin counter and writes its text from the live CoinsContainer. Online, Awake
 * destroys the object before Instance is set, so the counter never registers there.
 */
#include "game/modes/coins_progress.h"

#include <string>

#include "game/modes/coins_container.h"
#include "game/progression/session_data.h"

namespace crumple {

void CoinsProgress::Awake() {
    if (SessionData::Online()) {
        Destroy(&gameObject());
        return;
    }
    Instance = this;
    text_ = gameObject().GetComponentInChildren<Text>(true);
}

void CoinsProgress::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CoinsProgress::Start() {
    bool startingTrial = SessionData::Instance && SessionData::Instance->StartMission;
    gameObject().SetActive(!startingTrial);
}

// With 3 of 20 coins collected the text becomes "3/20"; without a text or a coins container it
// stays as it was.
void CoinsProgress::RefreshCoinsProgress() {
    CoinsContainer* coins = CoinsContainer::Instance;
    if (!text_ || !coins) return;
    text_->text = std::to_string(coins->CoinsCollectedCount()) + "/" + std::to_string(coins->TotalCoinsCount());
}

}  // namespace crumple
