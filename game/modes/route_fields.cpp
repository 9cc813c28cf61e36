/*
 * Reads route references through the field codecs, then counts each route's waypoints and throws
 * FieldError, with the route's name and count, when there are too few.
 */
#include "game/modes/route_fields.h"

#include <string>

namespace crumple {
namespace {

void Check(const WaypointsContainer& route) {
    auto points = static_cast<int>(route.waypoints().size());
    if (points >= RouteFields::kMinPoints) return;
    throw FieldError("route \"" + route.gameObject().name + "\" has " + std::to_string(points) +
                     " point(s); a route needs at least " + std::to_string(RouteFields::kMinPoints));
}

}  // namespace

// The 2 is written out here and has to change along with kMinPoints.
std::string RouteFields::Type() { return "path of a WaypointsContainer with at least 2 points"; }

Ref<WaypointsContainer> RouteFields::Read(const FieldValue& v) {
    Ref<WaypointsContainer> route;
    FieldCodec<Ref<WaypointsContainer>>::Read(route, v);
    Check(*route);
    return route;
}

std::vector<Ref<WaypointsContainer>> RouteFields::ReadList(const FieldValue& v) {
    std::vector<Ref<WaypointsContainer>> routes;
    FieldCodec<std::vector<Ref<WaypointsContainer>>>::Read(routes, v);
    // One short route fails the whole list; an empty list passes.
    for (const Ref<WaypointsContainer>& route : routes) Check(*route);
    return routes;
}

}  // namespace crumple
