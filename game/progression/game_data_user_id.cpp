// The player's id: the first four bytes of the device identifier as a little-endian 32-bit
// integer, in upper-case hexadecimal. Derived once; later reads return the stored text.
#include <cstdint>
#include <cstdio>

#include "game/progression/game_data.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace crumple {
namespace {

constexpr std::string_view kUserID = "UserID";
constexpr std::string_view kIsUserIDSetted = "isUserIDSetted";

std::string DeriveUserId(const std::string& deviceId) {
    // The identifier is UTF-8 already. One shorter than four bytes is padded with zero bytes.
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && i < deviceId.size(); ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(deviceId[i])) << (8 * i);
    }
    if (deviceId.size() < 4) Log::Warning("[GameData] the device identifier is shorter than 4 bytes");
    // Two's complement of a negative integer is its unsigned pattern: 8 digits then.
    char text[9];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
    return text;
}

}  // namespace

std::string GameData::UserID() {
    if (!PrefsStore::HasKey(kIsUserIDSetted)) {
        setUserID(DeriveUserId(Application::deviceUniqueIdentifier()));
        PrefsArray::SetBool(kIsUserIDSetted, true);
    }
    return PrefsStore::GetString(kUserID);
}

void GameData::setUserID(const std::string& id) {
    if (!PrefsStore::HasKey(kIsUserIDSetted)) PrefsStore::SetString(kUserID, id);
}

}  // namespace crumple
