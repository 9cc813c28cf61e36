#pragma once
// Fields of the world's generators with the ranges they take. A value outside its range is
// refused while the file is read (the builder reports it at its file, object, component and
// field, and the data check lists it); what only the fields together can tell (an inner
// radius past the outer one) is reported the same way when the piece wakes.
#include <limits>
#include <string>

#include "platform/engine/component_class.h"

namespace crumple::world {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

std::string RangeText(float lo, float hi);
float CheckedFloat(const FieldValue& v, float lo, float hi);
int CheckedInt(const FieldValue& v, int lo, int hi);

// A float field that takes values from lo to hi.
template <typename T, typename Base>
void FloatField(ComponentClass<T>& c, std::string name, float Base::*member, float lo, float hi = kUnbounded) {
    c.Setter(std::move(name), "float " + RangeText(lo, hi),
             [member, lo, hi](T& t, const FieldValue& v) { t.*member = CheckedFloat(v, lo, hi); });
}

// An int field that takes values from lo to hi.
template <typename T, typename Base>
void IntField(ComponentClass<T>& c, std::string name, int Base::*member, int lo, int hi) {
    c.Setter(std::move(name), "int " + RangeText(static_cast<float>(lo), static_cast<float>(hi)),
             [member, lo, hi](T& t, const FieldValue& v) { t.*member = CheckedInt(v, lo, hi); });
}

// The name of one of the world's surfaces ("concrete", "metal", ...).
std::string CheckedSurface(const FieldValue& v);
template <typename T, typename Base>
void SurfaceField(ComponentClass<T>& c, std::string name, std::string Base::*member) {
    c.Setter(std::move(name), "surface name", [member](T& t, const FieldValue& v) { t.*member = CheckedSurface(v); });
}

// Logs "object "Path/To/It", component Class, field "name": problem" as an error; the caller
// says what it builds instead.
void ReportField(const Component& component, const std::string& className, const std::string& field,
                 const std::string& problem);

}  // namespace crumple::world
