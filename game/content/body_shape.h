#pragma once
// The outer surface of a car body, from its size and body style: cross-sections along the
// car (t = 0 at the rear end, 1 at the nose), each a rounded box that narrows above the
// beltline, rising over the wheel arches. The car's origin is on the ground under the middle
// of the car, x to the right, y up, z forward.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/content/body_style.h"
#include "game/content/car_catalog.h"
#include "platform/mesh.h"

namespace crumple {

class BodyShape {
public:
    explicit BodyShape(const CarEntry& car);

    float length, width, height;
    BodyProfile profile;
    float wheelRadius;
    float tyreWidth;
    float frontAxleZ, rearAxleZ;
    float trackHalf;  // wheel centres from the middle, sideways

    float Z(float t) const { return -0.5f * length + t * length; }
    float T(float z) const { return z / length + 0.5f; }
    float Belt() const { return profile.belt * height; }
    float Top(float t) const;
    float Bottom(float t) const;
    float HalfWidth(float t, float y) const;

    // Around the section: angle -90 degrees at the bottom, 0 on the right, 90 on top.
    Vector3 Surface(float t, float angleRadians) const;
    // The side (+1 right, -1 left) at a height, and the top at a sideways offset.
    Vector3 SideAt(float t, float y, float side) const;
    Vector3 TopAt(float t, float x) const;
    // Roughly out of the body at a surface point of section t.
    Vector3 Outward(float t, Vector3 point) const;

    // The closed body: `stations` sections of `around` points, capped at both ends.
    std::shared_ptr<Mesh> Loft(const std::string& name, int stations, int around) const;

private:
    float Taper(float t) const;
    std::vector<std::pair<float, float>> topKeys_;  // (t, height) of the roof line, by t
};

}  // namespace crumple
