#pragma once
// The offline derby: the bots that chase the player's car, the fight's clock and the count of
// bots still running, and the win once every bot is wrecked. A free fight draws BotsCount
// cars (1 to 3, chosen on the start panel) from the catalogue; a derby trial fights the bot
// list of its record. Bot i starts at spawn point i. The loss (the player's car wrecked) is
// the wreck handling's; the fight's pay is the game-over panel's.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class CarHealth;
struct DerbyTrialData;

class DerbyBotsContainer : public Component {
public:
    static void Describe(ComponentClass<DerbyBotsContainer>& c);
    static inline DerbyBotsContainer* Instance = nullptr;
    static constexpr float kDetectorRadius = 500;
    static constexpr float kTrialRayLength = 10;
    static constexpr float kWinTimeScale = 0.2f;
    static constexpr float kWinDelay = 5;  // real seconds of slow motion before the panel
    static constexpr int kLevelHeadroom = 10;

    // Scene-configured.
    std::vector<Ref<GameObject>> SpawnPoints;
    Ref<Text> BotsCountText;

    int BotsCount = 2;
    bool allBotsCrashed = false;
    bool GameInProgress = false;
    float time = 0;
    int botsCrashed = 0;

    void StartBots();
    // Stops the fight; the bots still running lose their engines.
    void DeactivateBots();
    // The fight's trial record: the chosen derby trial, or the pre-tutorial's fight.
    static const DerbyTrialData* CurrentTrial();

    const std::vector<Ref<CarHealth>>& bots() const { return bots_; }
    const std::vector<std::string>& candidates() const { return candidates_; }

    void Awake() override;
    void Update() override;

private:
    void SpawnTrialBots(const DerbyTrialData& trial);
    void SpawnFreeBots();
    bool SpawnBot(const std::string& carName, bool obstacleRays);
    void CountWrecks();
    void Win();
    void ReportWin();
    Routine ShowWin();

    std::vector<std::string> candidates_;
    std::vector<Ref<CarHealth>> bots_;
    bool removed_ = false;
};

}  // namespace crumple
