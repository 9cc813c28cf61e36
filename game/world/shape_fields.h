#pragma once
// Reading the shape lists of the world's generators from a file: rows of numbers such as
// hills [x, z, radius, height], and polylines of points [x, z] or [x, y, z]. A row of the wrong
// length or a value out of range is a FieldError naming the row, so the builder's message
// points at the very item.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/component_class.h"
#include "platform/math.h"

namespace crumple {

// One row of numbers, `minCount` to `maxCount` of them; `layout` ("[x, z, radius, height]")
// says in the message what a row holds.
std::vector<float> ReadRow(const FieldValue& value, std::size_t minCount, std::size_t maxCount, const char* layout);
// A list of such rows; an error names the row's index.
std::vector<std::vector<float>> ReadRows(const FieldValue& value, std::size_t minCount, std::size_t maxCount,
                                         const char* layout);

// A point of a polyline: [x, z] (y left to the ground: NaN) or [x, y, z].
struct LinePoint {
    float x = 0, z = 0;
    float y = 0;
    bool hasY = false;
};
std::vector<LinePoint> ReadPolyline(const FieldValue& value, std::size_t minPoints);
// A list of polylines; an error names the line's index.
std::vector<std::vector<LinePoint>> ReadPolylines(const FieldValue& value, std::size_t minPoints);
// [min, max] with 0 < min <= max.
Vector2 ReadRange(const FieldValue& value);

// Throws FieldError "`what` must be more than 0, found v" unless v > 0.
void RequirePositive(float v, const std::string& what);
// Throws FieldError unless v >= 0.
void RequireNotNegative(float v, const std::string& what);

}  // namespace crumple
