/*
 * Treats the container's child transforms, in order, as waypoints and finds the one nearest a
 * point.
 */
#include "platform/vehicle/waypoints.h"

#include "platform/engine/game_object.h"

namespace crumple {

std::vector<Transform*> WaypointsContainer::waypoints() const { return transform().children(); }

int WaypointsContainer::ClosestTo(Vector3 point) const {
    int best = -1;
    float bestDistance = 0;
    const auto& points = transform().children();
    for (std::size_t i = 0; i < points.size(); ++i) {
        float d = (points[i]->position() - point).sqrMagnitude();
        // A tie keeps the lower index; with no children the result stays -1.
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace crumple
