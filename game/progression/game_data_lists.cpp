// Unlocked items, trial stars, map coins, avatars and friends: all kept under their own keys.
#include <algorithm>
#include <optional>

#include "game/progression/game_constants.h"
#include "game/progression/game_data.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace crumple {
namespace {

using K = GameConstants;
using Position = SessionData::LastMapChoosePosition;

constexpr std::string_view kAvatarID = "AvatarID";
constexpr std::string_view kAvatarList = "AvatarList";
constexpr std::string_view kFriendList = "FriendList";
// AddFriend tests this limit before it looks for the id, so with 30 entries stored it returns
// false for every call, whether the id is new or known.
constexpr std::size_t kMaxFriends = 30;

// The stars key template of a trial series; other positions have no stars.
std::optional<std::string_view> StarsKey(Position map) {
    switch (map) {
        case Position::Trials_CrashArena: return K::TrialStars;
        case Position::Trials_Derby: return K::DerbyTrialStars;
        case Position::Trials_FREEMODE_INDUSTRIAL: return K::FREEMODE_INDUSTRIALTrialStars;
        case Position::Trials_City: return K::CityTrialStars;
        case Position::Trials_CRASHARENA1: return K::CRASHARENA1TrialStars;
        // No value here means the position keeps no stars: GetTrialStarsCount then answers 0 and
        // SetTrialStarsCount writes nothing. A new trial series needs its case above before its
        // stars can be kept.
        default: return std::nullopt;
    }
}

// A friend entry is "userId,name"; the id ends at the first comma.
struct FriendEntry {
    std::string id;
    std::string name;
};

// Only the first comma divides, so a name may hold commas: "17,Ann,Lee" gives id "17" and name
// "Ann,Lee". An entry without a comma is taken whole as the id, with an empty name.
FriendEntry SplitFriend(const std::string& entry) {
    std::size_t comma = entry.find(',');
    if (comma == std::string::npos) return {entry, ""};
    return {entry.substr(0, comma), entry.substr(comma + 1)};
}

bool StoreFriends(const std::vector<std::string>& friends) {
    if (PrefsArray::SetStringArray(kFriendList, friends)) return true;
    Log::Warning("[GameData] the friend list was not stored: an entry is longer than 255 bytes");
    return false;
}

}  // namespace

// An item never written reads as 0 and so counts as locked; UnlockItem writes 1 under the same
// formatted key.
bool GameData::IsItemUnlocked(std::string_view itemName) {
    return PrefsStore::GetInt(Format(K::IsUnlocked, itemName), 0) != 0;
}

void GameData::UnlockItem(std::string_view itemName) { PrefsStore::SetInt(Format(K::IsUnlocked, itemName), 1); }

// The result 0 covers two cases, a trial with no stored count and a position without a stars key;
// the caller can't tell them apart.
int GameData::GetTrialStarsCount(Position map, int trialId) {
    auto key = StarsKey(map);
    return key ? PrefsStore::GetInt(Format(*key, trialId), 0) : 0;
}

// The count is stored as given, without a look at the old one: 1 replaces a stored 3. A caller
// that wants the best result kept must compare first.
void GameData::SetTrialStarsCount(Position map, int trialId, int starsCount) {
    if (auto key = StarsKey(map)) PrefsStore::SetInt(Format(*key, trialId), starsCount);
}

// Names must match exactly, including case; an unlisted map has a total of 0.
int GameData::GetTotalCoinsOnMap(std::string_view mapName) {
    if (mapName == "CRASHARENA1") return K::TotalCoinsOnCRASHARENA1;
    if (mapName == "NEWFREEMODE") return K::TotalCoinsOnNEWFREEMODE;
    if (mapName == "FREEMODE_INDUSTRIAL") return K::TotalCoinsOnFREEMODEINDUSTRIAL;
    if (mapName == "City") return K::TotalCoinsOnCity;
    return 0;
}

int GameData::GetCoinsCollectedOnMap(std::string_view mapName) {
    return PrefsStore::GetInt(Format(K::TotalCoinsCollectedOnMap, mapName), 0);
}

int GameData::AvatarID() { return PrefsStore::GetInt(kAvatarID, 0); }
void GameData::setAvatarID(int id) { PrefsStore::SetInt(kAvatarID, id); }
std::vector<std::int32_t> GameData::AvatarList() { return PrefsArray::GetIntArray(kAvatarList); }
void GameData::setAvatarList(const std::vector<std::int32_t>& avatars) { PrefsArray::SetIntArray(kAvatarList, avatars); }

// False means the avatar was already in the list, in which case nothing is written. A new one goes
// to the end, so the list keeps the order of adding.
bool GameData::AddAvatar(int avatarID) {
    std::vector<std::int32_t> avatars = AvatarList();
    if (std::find(avatars.begin(), avatars.end(), avatarID) != avatars.end()) return false;
    avatars.push_back(avatarID);
    setAvatarList(avatars);
    return true;
}

std::vector<std::string> GameData::FriendList() { return PrefsArray::GetStringArray(kFriendList); }

// The id must not contain a comma, because SplitFriend would cut it there and later calls would
// not find it again.
bool GameData::AddFriend(const std::string& userID, const std::string& name) {
    std::vector<std::string> friends = FriendList();
    if (friends.size() >= kMaxFriends) return false;
    bool renamed = false;
    for (std::string& entry : friends) {
        FriendEntry known = SplitFriend(entry);
        if (known.id != userID) continue;
        if (known.name == name) return true;
        // A known id keeps its place in the list and takes the new name: with "7,Ann" stored,
        // adding id "7" as "Bo" leaves "7,Bo" and the size unchanged.
        entry = userID + "," + name;
        renamed = true;
    }
    if (!renamed) friends.push_back(userID + "," + name);
    return StoreFriends(friends);
}

bool GameData::RemoveFriend(const std::string& UserID) {
    std::vector<std::string> friends = FriendList();
    // The search runs from the end, so if an id occurs twice the later entry goes and the earlier
    // stays. An id that isn't found also returns true, without a write.
    auto last = std::find_if(friends.rbegin(), friends.rend(),
                             [&](const std::string& entry) { return SplitFriend(entry).id == UserID; });
    if (last == friends.rend()) return true;
    // A reverse iterator's base() points one element past the one it refers to, hence the step
    // first: for a match at index 1, last.base() is index 2 and next(last).base() is index 1, the
    // entry to erase.
    friends.erase(std::next(last).base());
    StoreFriends(friends);
    return true;
}

}  // namespace crumple
