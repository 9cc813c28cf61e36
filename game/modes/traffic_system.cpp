/*
 * Keeps a population of traffic cars around the player and drives them. Update looks after the
 * population: it refreshes the list of other vehicles, removes cars that are done, releases places
 * whose delay has run out and then tries to spawn. FixedUpdate does the driving, giving each car
 * the same snapshot of positions and the lights found by Initialise. Cars in places_ and delays in
 * freeAt_ count together against carCount. Both updates return early until Initialise has set the
 * player.
 */
#include "game/modes/traffic_system.h"

#include <algorithm>
#include <cmath>

#include "game/modes/route_fields.h"
#include "game/modes/traffic_car.h"
#include "game/modes/traffic_light.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/engine/component_class.h"
#include "platform/log.h"
#include "platform/random.h"

namespace crumple {
namespace {

constexpr float kSpawnLift = 0.6f;      // metres above the route, for the wheels to settle
constexpr float kViewMargin = 15;       // degrees beyond the camera's half view
// A tilt of up to about 72 degrees, as cos 72.5 is 0.3.
constexpr float kUprightY = 0.3f;       // the car's up axis at least this high counts as upright

// Counts the route as a closed loop, last point back to first; TrySpawn walks the segments the
// same way, so the two must agree.
float RouteLength(const WaypointsContainer& route) {
    auto points = route.waypoints();
    float length = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        length += Vector3::Distance(points[i]->position(), points[(i + 1) % points.size()]->position());
    }
    return length;
}

}  // namespace

void TrafficSystem::Initialise(GameObject& player) {
    if (routes.empty()) Log::Warning("TrafficSystem \"" + gameObject().name + "\": no routes, so no traffic");
    player_ = &player;
    lights_ = FindObjectsOfType<TrafficLight>();
    routeLengths_.clear();
    totalLength_ = 0;
    for (const Ref<WaypointsContainer>& route : routes) {
        // A missing route still gets an entry of 0, which keeps routeLengths_ in step with routes
        // for the index TrySpawn picks.
        routeLengths_.push_back(route ? RouteLength(*route) : 0);
        totalLength_ += routeLengths_.back();
    }
}

std::vector<TrafficCar*> TrafficSystem::Cars() const {
    std::vector<TrafficCar*> out;
    for (const Place& p : places_) {
        if (p.car) out.push_back(p.car.get());
    }
    return out;
}

// Where every car near the traffic stands: its own cars (wrecks too) and every other vehicle.
std::vector<Vector3> TrafficSystem::Positions() const {
    std::vector<Vector3> out;
    out.reserve(places_.size() + others_.size());
    for (const Place& p : places_) {
        if (p.car) out.push_back(p.car->transform().position());
    }
    for (const Ref<GameObject>& other : others_) {
        if (other) out.push_back(other->transform().position());
    }
    return out;
}

void TrafficSystem::RefreshOthers() {
    others_.clear();
    for (VehicleController* v : VehicleRegistry::Vehicles()) {
        // Traffic cars are left out because Positions already adds them from places_.
        if (!v->GetComponent<TrafficCar>()) others_.emplace_back(&v->gameObject());
    }
    othersAt_ = Time::time();
}

void TrafficSystem::FixedUpdate() {
    if (!initialised() || places_.empty()) return;
    // The list includes each car's own position; GapAhead drops it, since it lies 0 m ahead and
    // anything up to 0.5 m is ignored.
    std::vector<Vector3> others = Positions();
    for (const Place& p : places_) {
        if (p.car) p.car->Drive(others, lights_);
    }
}

void TrafficSystem::Update() {
    if (!initialised()) return;
    double now = Time::time();
    // othersAt_ starts at -1, so the first update looks at once.
    if (othersAt_ < 0 || now - othersAt_ >= kOthersRefresh) RefreshOthers();
    RemoveGone();
    std::erase_if(freeAt_, [now](double t) { return t <= now; });
    // At most one car appears per frame. With carCount 20, 17 cars and 2 waiting places leave room
    // for one more.
    if (static_cast<int>(places_.size() + freeAt_.size()) < carCount) TrySpawn();
}

// Wrecks are handled first and return before the distance test, so a wreck stays its full delay
// however far away the player is. Only a removed wreck adds a respawn delay; other removals free
// the place at once.
void TrafficSystem::RemoveGone() {
    Vector3 centre = player_->transform().position();
    double now = Time::time();
    std::erase_if(places_, [&](Place& p) {
        TrafficCar* car = p.car.get();
        if (!car) return true;
        if (car->isWrecked()) {
            if (p.wreckedAt < 0) p.wreckedAt = now;
            if (now - p.wreckedAt < wreckRemoveDelay) return false;
            Destroy(&car->gameObject());
            freeAt_.push_back(now + respawnDelay);
            return true;
        }
        bool upright = car->transform().up().y >= kUprightY;
        // Negative means no timer is running. A car that rolls over at 100 s goes at 105 s, unless
        // it comes upright before then, which clears the timer.
        p.overturnedAt = upright ? -1 : (p.overturnedAt < 0 ? now : p.overturnedAt);
        bool stranded = p.overturnedAt >= 0 && now - p.overturnedAt >= kOverturnedTime;
        if (!stranded && Vector3::Distance(car->transform().position(), centre) <= despawnDistance) return false;
        Destroy(&car->gameObject());
        return true;
    });
}

// Tests a cone around the camera's forward axis, with no regard for distance or for what blocks
// the view. The half angle is the horizontal one: a 60 degree vertical field at aspect 16:9 gives
// about 46, plus the margin 61.
bool TrafficSystem::InView(Vector3 at) const {
    Camera* camera = Camera::main();
    if (!camera) return false;
    Vector3 to = at - camera->transform().position();
    if (to.magnitude() < 1e-3f) return true;
    float halfVertical = 0.5f * camera->fieldOfView * kDeg2Rad;
    float halfHorizontal = std::atan(std::tan(halfVertical) * camera->aspect) * kRad2Deg;
    float cosLimit = std::cos((halfHorizontal + kViewMargin) * kDeg2Rad);
    return Vector3::Dot(to.normalized(), camera->transform().forward()) > cosLimit;
}

bool TrafficSystem::Acceptable(Vector3 at) const {
    float d = Vector3::Distance(at, player_->transform().position());
    if (d < minSpawnDistance || d > maxSpawnDistance || InView(at)) return false;
    for (Vector3 other : Positions()) {
        if (Vector3::Distance(other, at) < kSpawnClearance) return false;
    }
    return true;
}

// A random place along all the routes (each metre as likely as any other), facing the way
// the route runs there.
bool TrafficSystem::TrySpawn() {
    if (totalLength_ <= 0 || carTemplates.empty()) return false;
    for (int attempt = 0; attempt < kSpawnTries; ++attempt) {
        // For routes of 100 and 300 m a pick of 250 passes the first and leaves 150 m along the
        // second. The last route is never subtracted, so rounding can't carry the index past the
        // end.
        float pick = Random::Range(0.0f, totalLength_);
        std::size_t r = 0;
        while (r + 1 < routeLengths_.size() && pick > routeLengths_[r]) pick -= routeLengths_[r++];
        WaypointsContainer* route = routes[r].get();
        if (!route) continue;
        auto points = route->waypoints();
        std::size_t n = points.size(), i = 0;
        for (; i < n; ++i) {
            float segment = Vector3::Distance(points[i]->position(), points[(i + 1) % n]->position());
            // The last segment takes whatever remains, again because of rounding.
            if (pick <= segment || i + 1 == n) break;
            pick -= segment;
        }
        Vector3 a = points[i]->position(), b = points[(i + 1) % n]->position();
        // The lower bound avoids a division by zero when two points coincide.
        float segment = std::max(Vector3::Distance(a, b), 1e-3f);
        Vector3 at = Vector3::Lerp(a, b, std::clamp(pick / segment, 0.0f, 1.0f));
        if (!Acceptable(at)) continue;
        const std::string& path = carTemplates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(carTemplates.size())))];
        Quaternion heading = Quaternion::LookRotation((b - a).normalized());
        GameObject* go = Assets::Instantiate(path, at + Vector3{0, kSpawnLift, 0}, heading);
        auto* car = go ? go->GetComponent<TrafficCar>() : nullptr;
        // A template without a TrafficCar ends this frame's tries, and the object it made is
        // destroyed.
        if (!car) {
            Log::Error("TrafficSystem: \"" + path + "\" made no traffic car");
            if (go) Destroy(go);
            return false;
        }
        go->name = "TrafficCar" + std::to_string(++spawned_);
        car->route = route;
        // The car aims for the end of the segment it stands on; on the closing segment that wraps
        // to point 0.
        car->nextPoint = static_cast<int>((i + 1) % n);
        car->cruiseSpeed = cruiseSpeed;
        car->followDistance = followDistance;
        places_.push_back({car, -1});
        return true;
    }
    return false;
}

void TrafficSystem::Describe(ComponentClass<TrafficSystem>& c) {
    c.Setter("routes", "list of " + RouteFields::Type(),
             [](TrafficSystem& t, const FieldValue& v) { t.routes = RouteFields::ReadList(v); }, true)
        .Setter("carTemplates", "list of template paths",
                [](TrafficSystem& t, const FieldValue& v) {
                    // The paths are gathered in a local list first, so an error partway leaves
                    // carTemplates unchanged.
                    if (!v.IsArray()) throw FieldError("expected a list");
                    std::vector<std::string> paths;
                    for (std::size_t i = 0; i < v.size(); ++i) paths.push_back(v[i].TemplatePath());
                    t.carTemplates = std::move(paths);
                })
        .Field("carCount", &TrafficSystem::carCount)
        .Field("cruiseSpeed", &TrafficSystem::cruiseSpeed)
        .Field("followDistance", &TrafficSystem::followDistance)
        .Field("minSpawnDistance", &TrafficSystem::minSpawnDistance)
        .Field("maxSpawnDistance", &TrafficSystem::maxSpawnDistance)
        .Field("despawnDistance", &TrafficSystem::despawnDistance)
        .Field("wreckRemoveDelay", &TrafficSystem::wreckRemoveDelay)
        .Field("respawnDelay", &TrafficSystem::respawnDelay);
}

}  // namespace crumple
