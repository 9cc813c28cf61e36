/*
 * Reads avatar records and checks them one by one; the first bad record throws, so a caller gets
 * the whole list or none of it.
 */
#include "game/garage/avatar_data.h"

#include <set>

#include "game/garage/garage_sprites.h"

namespace crumple {
namespace {

// Prefixes the record's own position to the message, as in: field "id": -1 is below 0.
[[noreturn]] void Reject(const Record& r, std::string_view field, const std::string& why) {
    throw AssetError(r.where() + ": field \"" + std::string(field) + "\": " + why);
}

}  // namespace

AvatarData AvatarData::FromRecord(const Record& record) {
    AvatarData a;
    a.id = record.Int("id");
    if (a.id < 0) Reject(record, "id", std::to_string(a.id) + " is below 0");
    a.image = record.String("image");
    if (!GarageSprites::Get(a.image)) Reject(record, "image", "\"" + a.image + "\" is not a garage picture");
    a.isAvailableFromStart = record.Bool("isAvailableFromStart", false);
    return a;
}

std::vector<AvatarData> AvatarData::LoadAll() {
    std::vector<AvatarData> out;
    std::set<std::int32_t> ids;
    for (const Record& r : Assets::LoadAll(Path)) {
        out.push_back(FromRecord(r));
        // The record is already in `out` here, but the throw discards the list.
        if (!ids.insert(out.back().id).second) Reject(r, "id", std::to_string(out.back().id) + " is taken by an earlier avatar");
    }
    return out;
}

}  // namespace crumple
