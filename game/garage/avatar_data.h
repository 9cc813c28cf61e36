#pragma once
// Avatar records: the player's pictures, from the record set "AvatarData". Free ones can be
// taken at once; the others are unlocked by a rewarded ad.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets.h"

namespace crumple {

struct AvatarData {
    static constexpr std::string_view Path = "AvatarData";

    std::int32_t id = 0;
    std::string image;  // a garage picture name
    bool isAvailableFromStart = false;

    // AssetError names the file, record and field of a negative id or an image the garage
    // does not draw.
    static AvatarData FromRecord(const Record& record);
    // In file order; also refuses a repeated id.
    static std::vector<AvatarData> LoadAll();
};

}  // namespace crumple
