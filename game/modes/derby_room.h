#pragma once
// What the online derby's kill count needs of a room of the networking service: its players
// in the room's order, their custom properties, and the two remote calls of the derby
// manager. The room code implements it; tests use a stand-in.
#include <string>
#include <vector>

namespace crumple {

class DerbyRoom {
public:
    struct Player {
        std::string userId;
        std::string nickname;
    };
    enum class Target { One, AllViaServer, MasterClient };

    virtual ~DerbyRoom() = default;
    virtual bool IsMasterClient() const = 0;
    virtual std::string LocalUserId() const = 0;
    virtual std::vector<Player> Players() const = 0;
    // A player's custom property as text; empty when it is not set.
    virtual std::string PlayerProperty(const std::string& userId, const std::string& key) const = 0;
    virtual void SetPlayerProperty(const std::string& userId, const std::string& key, int value) = 0;
    // A remote call of the derby manager: to one player (`to`), to all through the server,
    // or to the master client.
    virtual void Call(const std::string& method, Target target, const std::string& to,
                      const std::vector<std::string>& args) = 0;
    virtual void RemoveBufferedCalls() = 0;
};

}  // namespace crumple
