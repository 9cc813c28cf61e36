/*
 * Checks field values against inclusive ranges and words the complaints. A value refused while
 * being read throws FieldError; ReportField only logs and returns, so a waking piece can carry on.
 */
#include "game/world/world_fields.h"

#include <cmath>
#include <sstream>

#include "game/world/surface_materials.h"
#include "platform/log.h"

namespace crumple::world {
namespace {

std::string Number(float v) {
    // A stream drops trailing zeros, so 0.6 reads "0.6" where std::to_string gives "0.600000".
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string PathOf(const GameObject& go) {
    std::string path = go.name;
    for (const Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
    return path;
}

}  // namespace

std::string RangeText(float lo, float hi) {
    if (std::isinf(hi)) return "of at least " + Number(lo);
    return "from " + Number(lo) + " to " + Number(hi);
}

float CheckedFloat(const FieldValue& v, float lo, float hi) {
    float x = v.Float();
    // Written as a negated test so that NaN, which fails both comparisons, is refused too.
    if (!(x >= lo && x <= hi)) throw FieldError("must be " + RangeText(lo, hi) + ", not " + Number(x));
    return x;
}

int CheckedInt(const FieldValue& v, int lo, int hi) {
    int x = v.Int();
    if (x < lo || x > hi) {
        // Only the message's limits pass through float; the check itself compares whole ints.
        throw FieldError("must be " + RangeText(static_cast<float>(lo), static_cast<float>(hi)) + ", not " +
                         std::to_string(x));
    }
    return x;
}

std::string CheckedSurface(const FieldValue& v) { return ReadSurfaceMaterialName(v); }

void ReportField(const Component& component, const std::string& className, const std::string& field,
                 const std::string& problem) {
    Log::Error("object \"" + PathOf(component.gameObject()) + "\", component " + className + ", field \"" + field +
               "\": " + problem);
}

}  // namespace crumple::world
