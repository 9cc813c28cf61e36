#pragma once
// The coins of a free-ride map. Every descendant carrying a CoinTrigger is a coin, numbered by
// its place in a depth-first walk. A coin pays once ever: collected coins are remembered per
// map in the store and removed whenever the map starts again. A map shows all its remaining
// coins, or in target mode one random remaining coin at a time with the on-screen marker
// pointing at it. Online the coins are only positions for the room's shared bonus coin.
#include <string>
#include <vector>

#include "platform/engine.h"

namespace crumple {

class MarkerCanvas;

class CoinsContainer : public Component {
public:
    static void Describe(ComponentClass<CoinsContainer>& c);
    static inline CoinsContainer* Instance = nullptr;
    static constexpr const char* MarkerTemplate = "MarkerCanvas";

    bool IsTargetMode = false;  // scene-configured
    int SpawnPosIndex = 0;      // the coin position of the online bonus coin

    int TotalCoinsCount() const { return static_cast<int>(coins.size()); }
    int CoinsCollectedCount() const { return collectedCount_; }
    const std::vector<Ref<GameObject>>& Coins() const { return coins; }
    GameObject* CurrentTarget() const { return _currentTarget.get(); }
    int ActiveCoinsCount() const { return static_cast<int>(_activeCoins.size()); }
    MarkerCanvas* Marker() const { return marker_.get(); }

    // Called by a coin's trigger as the player's car collects it.
    void CoinCollected(int coinNum);
    // Online: picks the coin position of the next bonus coin (firstSpawn: any; later: any but
    // the one just used) and keeps it in SpawnPosIndex for the room to place the coin there.
    void SpawnMultiplayerBonus(bool firstSpawn);
    // The room's bonus coin as it is placed (null once it is gone); the marker follows it.
    void SetBonusCoin(GameObject* bonusCoin);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartPlainMode();
    void StartTargetMode();
    void CreateMarker();
    void ShowRandomCoin();
    void RefreshCounter() const;

    std::vector<Ref<GameObject>> coins;
    std::vector<Ref<GameObject>> _activeCoins;
    Ref<GameObject> _currentTarget;
    Ref<GameObject> bonusCoin_;
    Ref<MarkerCanvas> marker_;
    int collectedCount_ = 0;
    std::string mapName_;
};

}  // namespace crumple
