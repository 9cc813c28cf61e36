#pragma once
// Fields that name driving routes: objects with a WaypointsContainer whose children are the
// points. A route needs at least two points to be driven; one with fewer is a data error,
// reported on the field that names it.
#include <vector>

#include "platform/engine.h"
#include "platform/engine/component_class.h"
#include "platform/vehicle.h"

namespace crumple {

struct RouteFields {
    static constexpr int kMinPoints = 2;
    static std::string Type();
    // One route from its object path.
    static Ref<WaypointsContainer> Read(const FieldValue& v);
    // A list of routes: paths, or "Parent/*" for every child of Parent.
    static std::vector<Ref<WaypointsContainer>> ReadList(const FieldValue& v);
};

}  // namespace crumple
