#pragma once
// A route for AI drivers: the child objects of its object, in order, form a loop.
#include <vector>

#include "platform/engine/component.h"
#include "platform/math.h"

namespace crumple {

class Transform;

class WaypointsContainer : public Component {
public:
    std::vector<Transform*> waypoints() const;
    // Index of the waypoint nearest to a point (the first of equals); -1 without waypoints.
    int ClosestTo(Vector3 point) const;
};

}  // namespace crumple
