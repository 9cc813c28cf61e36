#include "game/world/shape_fields.h"

#include <cmath>

namespace crumple {
namespace {

// std::to_string writes six decimals, so 2.5 comes as 2.500000 and is cut to 2.5. For 100 the cut
// stops at the point, which then goes too, and the zeros before it stay.
std::string Number(float v) {
    std::string text = std::to_string(v);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::vector<float> ReadRow(const FieldValue& value, std::size_t minCount, std::size_t maxCount, const char* layout) {
    auto wrong = [&] {
        std::string count = minCount == maxCount ? std::to_string(minCount) : std::to_string(minCount) + " to " + std::to_string(maxCount);
        return FieldError("expected " + count + " numbers " + layout);
    };
    if (!value.IsArray() || value.size() < minCount || value.size() > maxCount) throw wrong();
    std::vector<float> row(value.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (!value[i].IsNumber()) throw wrong();
        row[i] = value[i].Float();
        // Callers can count on finite numbers, since NaN and infinity end here.
        if (!std::isfinite(row[i])) throw FieldError(std::string("a number is not finite in ") + layout);
    }
    return row;
}

std::vector<std::vector<float>> ReadRows(const FieldValue& value, std::size_t minCount, std::size_t maxCount,
                                         const char* layout) {
    if (!value.IsArray()) throw FieldError(std::string("expected a list of ") + layout);
    std::vector<std::vector<float>> rows;
    for (std::size_t i = 0; i < value.size(); ++i) {
        try {
            rows.push_back(ReadRow(value[i], minCount, maxCount, layout));
        } catch (const FieldError& e) {
            throw FieldError("item " + std::to_string(i) + ": " + e.what());
        }
    }
    return rows;
}

std::vector<LinePoint> ReadPolyline(const FieldValue& value, std::size_t minPoints) {
    std::vector<std::vector<float>> rows = ReadRows(value, 2, 3, "[x, z] or [x, y, z]");
    // The rows are read first, so a malformed point is reported before a short line is.
    if (rows.size() < minPoints) {
        throw FieldError("a line needs at least " + std::to_string(minPoints) + " points, found " + std::to_string(rows.size()));
    }
    std::vector<LinePoint> points;
    for (const auto& r : rows) {
        // LinePoint holds x, z, y in that order, so [10, 3, 20] becomes x 10, z 20, y 3. For [x,
        // z] the y is a plain 0, and hasY alone tells that no height was given.
        points.push_back(r.size() == 2 ? LinePoint{r[0], r[1], 0, false} : LinePoint{r[0], r[2], r[1], true});
    }
    return points;
}

std::vector<std::vector<LinePoint>> ReadPolylines(const FieldValue& value, std::size_t minPoints) {
    if (!value.IsArray()) throw FieldError("expected a list of lines, each a list of [x, z] or [x, y, z] points");
    std::vector<std::vector<LinePoint>> lines;
    for (std::size_t i = 0; i < value.size(); ++i) {
        try {
            lines.push_back(ReadPolyline(value[i], minPoints));
        } catch (const FieldError& e) {
            throw FieldError("line " + std::to_string(i) + ": " + e.what());
        }
    }
    return lines;
}

Vector2 ReadRange(const FieldValue& value) {
    std::vector<float> r = ReadRow(value, 2, 2, "[min, max]");
    RequirePositive(r[0], "the smallest");
    // Equal ends pass, giving a range of one value; as the smallest is above 0, the largest is
    // too.
    if (r[1] < r[0]) throw FieldError("the largest is below the smallest");
    return {r[0], r[1]};
}

void RequirePositive(float v, const std::string& what) {
    // The negated test also catches NaN, which v <= 0 would let through.
    if (!(v > 0)) throw FieldError(what + " must be more than 0, found " + Number(v));
}

void RequireNotNegative(float v, const std::string& what) {
    if (!(v >= 0)) throw FieldError(what + " must not be negative, found " + Number(v));
}

}  // namespace crumple
