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

    static PaintData FromRecord(const Record& record);
    static std::vector<PaintData> LoadAll();
    // The colour of the first record with this id; none when no record has it.
    static std::optional<Color> GetPaintColorById(std::int32_t id);
};

}  // namespace crumple
