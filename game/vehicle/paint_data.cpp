/*
 * Turns paint records into checked PaintData values and throws AssetError at the first bad one, so
 * a caller gets a complete list or none. LoadAll passes the records through FromRecord, then
 * applies the rules that need the whole set. GetPaintColorById goes through LoadAll as well, so a
 * lookup converts and checks the set again and can throw.
 */
#include "game/vehicle/paint_data.h"

#include <set>

namespace crumple {
namespace {

constexpr std::int32_t kMaxPrice = 100000000;

[[noreturn]] void Reject(const Record& r, std::string_view field, const std::string& why) {
    throw AssetError(r.where() + ": field \"" + std::string(field) + "\": " + why);
}

}  // namespace

PaintData PaintData::FromRecord(const Record& record) {
    PaintData p;
    p.id = record.Int("id");
    if (p.id < 0) Reject(record, "id", std::to_string(p.id) + " is below 0");
    p.color = record.Colour("color");
    p.price = record.Int("price", 5000);
    // Both ends are allowed: 0 and 100000000 pass, 100000001 is rejected.
    if (p.price < 0 || p.price > kMaxPrice) {
        Reject(record, "price", std::to_string(p.price) + " is outside 0 to " + std::to_string(kMaxPrice));
    }
    return p;
}

// Every car falls back to paint 0, and a paint is found by its id: the set needs both.
std::vector<PaintData> PaintData::LoadAll() {
    const std::vector<Record>& records = Assets::LoadAll(Path);
    std::string file = Assets::DataRoot() + "/" + std::string(Path) + ".json";
    if (records.empty()) throw AssetError(file + ": needs at least one paint");
    std::vector<PaintData> out;
    std::set<std::int32_t> ids;
    for (const Record& r : records) {
        out.push_back(FromRecord(r));
        // The insert reports false when the id is already in the set; ids may otherwise come in
        // any order and with gaps.
        if (!ids.insert(out.back().id).second) Reject(r, "id", std::to_string(out.back().id) + " is taken by an earlier paint");
    }
    if (!ids.contains(0)) throw AssetError(file + ": no paint has id 0, the paint every car can fall back to");
    return out;
}

std::optional<Color> PaintData::GetPaintColorById(std::int32_t id) {
    for (const PaintData& paint : LoadAll()) {
        if (paint.id == id) return paint.color;
    }
    return std::nullopt;
}

}  // namespace crumple
