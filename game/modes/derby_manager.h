#pragma once
// The online derby's kills and leader. Each wreck counts as a kill for the player who last
// touched the victim (the victim's client reports it to the master client, which counts it
// in the killer's "KILLS" property); a kill pays money, twice as much when the victim was the
// leader, and the player with most kills leads (on a tie, the one who killed last).
#include <map>
#include <string>

#include "platform/engine.h"

namespace crumple {

class DerbyRoom;

class DerbyManager : public Component {
public:
    static inline DerbyManager* Instance = nullptr;
    static constexpr const char* kKills = "KILLS";
    static constexpr const char* kChangeManagerValues = "ChangeManagerValues";
    static constexpr const char* kAddPointToPlayer = "AddPointToPlayer";

    struct PlayerScore {
        std::string PlayerNickname;
        int Score = 0;
    };

    // The room this manager counts in (set by the room code before the manager starts).
    DerbyRoom* room = nullptr;
    std::map<std::string, PlayerScore> _leaderboard;
    std::string _currentLeader, _lastKiller, _lastKilled;

    std::string GetCurrentLeaderID() const { return _currentLeader; }
    void UpdateLeaderboard();
    void UpdateLeadermarks();
    void ChangeManagerValues(const std::string& lastKiller, const std::string& currLeader, const std::string& lastKilled);
    void AddPointToPlayer(const std::string& killerPlayer, const std::string& killedPlayer);

    // The room's notifications.
    void OnPlayerPropertiesUpdate(const std::string& userId, bool killsChanged);
    void OnPlayerEnteredRoom(const std::string& userId);
    void OnPlayerLeftRoom(const std::string& userId);

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

private:
    int Kills(const std::string& userId) const;
    void PayForKill();
};

}  // namespace crumple
