#pragma once
// Paint records: the colours a car can wear, from the record set "TuningData/PaintData".
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/assets.h"
#include "platform/math.h"

namespace crumple {

struct PaintData {
    static constexpr std::string_view Path = "TuningData/PaintData";

    std::int32_t id = 0;
    Color color{};
    std::int32_t price = 5000;  // the paint's share in its garage price

    // AssetError names the file, record and field of an id below 0, a colour part outside
    // 0..1 or a price outside 0..100000000.
    static PaintData FromRecord(const Record& record);
    // Also refuses an empty set, a repeated id, and a set without paint 0.
    static std::vector<PaintData> LoadAll();
    // The colour of the first record with this id; none when no record has it.
    static std::optional<Color> GetPaintColorById(std::int32_t id);
};

}  // namespace crumple
