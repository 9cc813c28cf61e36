#include "game/vehicle/paint_data.h"

namespace crumple {

PaintData PaintData::FromRecord(const Record& record) {
    PaintData p;
    p.id = record.Int("id");
    p.color = record.Colour("color");
    p.price = record.Int("price", 5000);
    return p;
}

std::vector<PaintData> PaintData::LoadAll() {
    std::vector<PaintData> out;
    for (const Record& r : Assets::LoadAll(Path)) out.push_back(FromRecord(r));
    return out;
}

std::optional<Color> PaintData::GetPaintColorById(std::int32_t id) {
    for (const Record& r : Assets::LoadAll(Path)) {
        if (r.Int("id") == id) return FromRecord(r).color;
    }
    return std::nullopt;
}

}  // namespace crumple
