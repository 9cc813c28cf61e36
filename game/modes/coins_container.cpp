/*
 * Runs the coins of a map: which are found, which are showing and which one the marker points at.
 * Awake lists them, then Start picks a mode: online hides them all, target mode shows one at a
 * time, and plain mode leaves every unfound coin out. A touched coin calls CoinCollected, which
 * saves, pays and, in target mode, shows the next. A coin is known in the saved data by its index
 * in the list, so reordering the coins in a scene changes which ones count as found.
 */
#include "game/modes/coins_container.h"

#include <algorithm>

#include "game/modes/coin_trigger.h"
#include "game/modes/coins_progress.h"
#include "game/modes/marker_canvas.h"
#include "game/modes/play_events.h"
#include "game/modes/score_canvas.h"
#include "game/modes/top_bar.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/progression/session_data.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/engine/component_class.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"

namespace crumple {
namespace {

using K = GameConstants;

std::string CoinKey(int coinNum, const std::string& mapName) { return Format(K::IsCoinCollected, coinNum, mapName); }

bool IsStoredAsCollected(int coinNum, const std::string& mapName) {
    // A coin with no saved entry reads as 0 and so counts as not collected.
    return PrefsStore::GetInt(CoinKey(coinNum, mapName), 0) == 1;
}

void CollectCoins(GameObject& go, std::vector<Ref<GameObject>>& out) {
    for (Transform* child : go.transform().children()) {
        GameObject& coin = child->gameObject();
        // A coin is added before the search goes below it. This order gives the coins their
        // numbers, so it has to be the same at each load.
        if (coin.GetComponent<CoinTrigger>()) out.emplace_back(&coin);
        CollectCoins(coin, out);
    }
}

}  // namespace

void CoinsContainer::Awake() {
    Instance = this;
    coins.clear();
    CollectCoins(gameObject(), coins);
}

void CoinsContainer::OnDestroy() {
    // Another container may have taken over Instance before this one goes, and its pointer must
    // survive.
    if (Instance == this) Instance = nullptr;
}

void CoinsContainer::Start() {
    // Set before a mode starts, because the saved keys are made from it.
    mapName_ = SceneManager::GetActiveScene().name();
    if (SessionData::Online()) {
        // Hidden, not destroyed: their places still serve as the positions for the online bonus
        // coin.
        for (auto& coin : coins) coin->SetActive(false);
        CreateMarker();
    } else if (IsTargetMode) {
        StartTargetMode();
        CreateMarker();
    } else {
        StartPlainMode();
    }
}

void CoinsContainer::StartPlainMode() {
    collectedCount_ = GameData::GetCoinsCollectedOnMap(mapName_);
    for (int i = 0; i < TotalCoinsCount(); ++i) {
        GameObject* coin = coins[static_cast<std::size_t>(i)].get();
        if (IsStoredAsCollected(i, mapName_)) {
            // The list keeps its entry, so the later coins keep their numbers: with coin 0 found,
            // the next is still coin 1.
            Destroy(coin);
        } else {
            coin->GetComponent<CoinTrigger>()->CoinNumber = i;
        }
    }
    RefreshCounter();
}

void CoinsContainer::StartTargetMode() {
    collectedCount_ = GameData::GetCoinsCollectedOnMap(mapName_);
    _activeCoins.clear();
    for (int i = 0; i < TotalCoinsCount(); ++i) {
        GameObject* coin = coins[static_cast<std::size_t>(i)].get();
        // Every coin starts hidden, so that ShowRandomCoin alone decides which one is seen.
        coin->SetActive(false);
        if (IsStoredAsCollected(i, mapName_)) {
            Destroy(coin);
        } else {
            coin->GetComponent<CoinTrigger>()->CoinNumber = i;
            _activeCoins.emplace_back(coin);
        }
    }
    RefreshCounter();
    ShowRandomCoin();
}

void CoinsContainer::CreateMarker() {
    GameObject* go = Assets::Instantiate(MarkerTemplate);
    if (!go) return;  // the catalogue has logged the missing template
    marker_ = go->GetComponent<MarkerCanvas>();
    if (!marker_) Log::Error("coins: template \"" + std::string(MarkerTemplate) + "\" has no MarkerCanvas");
}

void CoinsContainer::ShowRandomCoin() {
    // With no coins left there is nothing to draw from, and the pick below would index an empty
    // list.
    if (collectedCount_ >= TotalCoinsCount() || _activeCoins.empty()) return;
    int pick = Random::Range(0, static_cast<int>(_activeCoins.size()));
    _currentTarget = _activeCoins[static_cast<std::size_t>(pick)];
    if (_currentTarget) _currentTarget->SetActive(true);
}

void CoinsContainer::RefreshCounter() const {
    if (CoinsProgress::Instance) CoinsProgress::Instance->RefreshCoinsProgress();
}

void CoinsContainer::CoinCollected(int coinNum) {
    // Nothing here catches a repeat, which would count and pay twice. CoinTrigger reports its coin
    // once, guarded by its own flag.
    ++collectedCount_;
    PrefsStore::SetInt(CoinKey(coinNum, mapName_), 1);
    PrefsStore::SetInt(Format(K::TotalCoinsCollectedOnMap, mapName_), collectedCount_);

    // The money and counts are updated before the displays and listeners are told, so that they
    // can read the new values.
    GameData::setMoney(GameData::Money() + K::CoinCollectedReward);
    RefreshCounter();
    ScoreCanvas::ShowCoinReward(K::CoinCollectedReward);
    PlayEvents::SendCoinCollected.Invoke();
    TopBar::UpdateTopBar();
    Audio::PlayUISound("coin_pickup", 0.04f);

    if (!IsTargetMode) return;
    // Entries whose object is gone are dropped too, and tested first because the number is read
    // through the object.
    std::erase_if(_activeCoins, [coinNum](const Ref<GameObject>& coin) {
        return !coin || coin->GetComponent<CoinTrigger>()->CoinNumber == coinNum;
    });
    // The coin still exists at this point, as CoinTrigger destroys it after this call. Cleared by
    // hand, the target stays null when ShowRandomCoin finds nothing more to show.
    _currentTarget = nullptr;
    ShowRandomCoin();
}

void CoinsContainer::SpawnMultiplayerBonus(bool firstSpawn) {
    int total = TotalCoinsCount();
    if (total == 0 || (!firstSpawn && total < 2)) {
        // A later coin must move, and there is nowhere else to move it.
        Log::Error("coins: " + mapName_ + " has " + std::to_string(total) +
                   " coin positions; the online bonus coin needs at least two");
        return;
    }
    if (firstSpawn) {
        SpawnPosIndex = Random::Range(0, total);
        return;
    }
    // Uniform over every position but the current one, without redrawing.
    int next = Random::Range(0, total - 1);
    // Draws at or above the current index move up by one to step over it. With 5 positions and the
    // current one 2, draws 0 and 1 stand, while 2 and 3 become 3 and 4. This relies on a first
    // spawn having set a valid index.
    SpawnPosIndex = next >= SpawnPosIndex ? next + 1 : next;
}

void CoinsContainer::SetBonusCoin(GameObject* bonusCoin) { bonusCoin_ = bonusCoin; }

void CoinsContainer::Update() {
    if (!marker_) return;
    // The bonus coin goes before the target coin. SetTarget is called only on a change, not every
    // frame, and with neither coin the marker is left as it is.
    if (bonusCoin_) {
        if (marker_->Target != bonusCoin_) marker_->SetTarget(bonusCoin_.get());
    } else if (IsTargetMode && _currentTarget) {
        if (marker_->Target != _currentTarget) marker_->SetTarget(_currentTarget.get());
    }
}

void CoinsContainer::Describe(ComponentClass<CoinsContainer>& c) {
    c.Field("IsTargetMode", &CoinsContainer::IsTargetMode)
        .Operation("SpawnMultiplayerBonus", &CoinsContainer::SpawnMultiplayerBonus);
}

}  // namespace crumple
