/*
 * Keeps the kill count and leader of an online derby and pays the local player for kills. The
 * master client records a kill in AddPointToPlayer, sending the killer, leader and victim to the
 * room and then raising the killer's count. The changed count reaches OnPlayerPropertiesUpdate,
 * which pays the killer's own client and ranks the players again. The order matters, because the
 * pay depends on who led before the kill.
 */
#include "game/modes/derby_manager.h"

#include <charconv>

#include "game/modes/derby_events.h"
#include "game/modes/derby_room.h"
#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "game/vehicle/car_health.h"
#include "game/vehicle/damage_events.h"
#include "platform/log.h"

namespace crumple {

// The first manager of the room keeps the count; a second one created beside it does not
// take it over.
void DerbyManager::Awake() {
    if (!Instance) Instance = this;
}

void DerbyManager::OnDestroy() {
    // A second manager that goes away must not clear the first one's Instance.
    if (Instance == this) Instance = nullptr;
}

void DerbyManager::Start() {
    if (!room || !room->IsMasterClient()) return;
    _currentLeader = room->LocalUserId();
    room->SetPlayerProperty(room->LocalUserId(), kKills, 0);
}

// The count is held as text in the player's room property, and the whole text must be a number:
// "3" gives 3, "3x" gives 0.
int DerbyManager::Kills(const std::string& userId) const {
    std::string text = room ? room->PlayerProperty(userId, kKills) : "";
    int kills = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), kills);
    // A player whose count is not set (or not a number) has no kills yet.
    if (error != std::errc{} || end != text.data() + text.size()) return 0;
    return kills;
}

void DerbyManager::OnPlayerEnteredRoom(const std::string& userId) {
    if (room && room->IsMasterClient()) {
        // The newcomer missed the earlier calls, so the master sends the current values to that
        // player alone.
        room->Call(kChangeManagerValues, DerbyRoom::Target::One, userId, {_lastKiller, _currentLeader, _lastKilled});
        room->SetPlayerProperty(userId, kKills, 0);
    }
    UpdateLeaderboard();
}

void DerbyManager::OnPlayerLeftRoom(const std::string& userId) {
    // UpdateLeaderboard only adds or overwrites entries, so a leaver has to be erased here.
    _leaderboard.erase(userId);
    UpdateLeaderboard();
    if (room) room->RemoveBufferedCalls();
}

void DerbyManager::AddPointToPlayer(const std::string& killerPlayer, const std::string& killedPlayer) {
    if (!room || !room->IsMasterClient()) return;
    _lastKiller = killerPlayer;
    _lastKilled = killedPlayer;
    // Sent before the count is raised, because the count's change triggers PayForKill, which reads
    // the victim and leader from these values. Their order matches the parameters of
    // ChangeManagerValues.
    room->Call(kChangeManagerValues, DerbyRoom::Target::AllViaServer, "", {_lastKiller, _currentLeader, _lastKilled});
    room->SetPlayerProperty(killerPlayer, kKills, Kills(killerPlayer) + 1);
}

void DerbyManager::ChangeManagerValues(const std::string& lastKiller, const std::string& currLeader,
                                       const std::string& lastKilled) {
    _lastKiller = lastKiller;
    _currentLeader = currLeader;
    _lastKilled = lastKilled;
}

void DerbyManager::OnPlayerPropertiesUpdate(const std::string& userId, bool killsChanged) {
    if (!killsChanged) return;
    // A count reset to 0 on joining pays nothing. Paying comes before the new ranking: if B kills
    // the leader A and overtakes, ranking first would make B the leader and lose the double
    // reward.
    if (room && userId == room->LocalUserId() && Kills(userId) > 0) PayForKill();
    UpdateLeaderboard();
}

void DerbyManager::PayForKill() {
    float reward = GameConstants::MultiplayerDerbyKillReward;
    if (!_currentLeader.empty() && _currentLeader == _lastKilled) {
        reward *= 2;
        DerbyEvents::SendKillDerbyLeader.Invoke();
    }
    GameData::setMoney(GameData::Money() + reward);
    GameData::setPlayersDestroyed(GameData::PlayersDestroyed() + 1);
    DamageEvents::ShowMoneyReward.Invoke(reward);
    DamageEvents::UpdateTopBar.Invoke();
    GameData::Save(false);
    DerbyEvents::SendDerbyKillOther.Invoke();
}

void DerbyManager::UpdateLeaderboard() {
    if (!room) return;
    // Starting below zero lets a player without kills lead.
    int best = -1;
    std::string leader;
    for (const DerbyRoom::Player& player : room->Players()) {
        int kills = Kills(player.userId);
        // A tie goes to the last killer, otherwise to whoever is listed first. With A and B both
        // on 3 and B the last killer, B leads in either list order.
        if (kills > best || (kills == best && player.userId == _lastKiller)) {
            best = kills;
            leader = player.userId;
        }
        _leaderboard[player.userId] = {player.nickname, kills};
    }
    if (leader.empty()) {
        Log::Error("Something went wrong. newLeader = " + leader + "; maxPoints = " + std::to_string(best));
        return;
    }
    _currentLeader = leader;
    UpdateLeadermarks();
}

void DerbyManager::UpdateLeadermarks() {
    for (CarHealth* car : FindObjectsOfType<CarHealth>()) car->UpdateLeadermark();
}

}  // namespace crumple
