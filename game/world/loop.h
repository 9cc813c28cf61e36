#pragma once
// A loop to drive round: a track `width` wide that leaves the ground at the object's origin
// heading +z, turns a full turn up and over, comes back down ahead and leaves heading +z
// again, `offset` to the side (+x), so the way in and the way out pass beside each other.
//
// Its bend tightens gradually from straight to the arc of `radius` over the top and eases out
// again (`easing`: the share of each half spent tightening), so a car is pressed into it
// gently, as on a roller coaster's loop, instead of all at once. The track is that bent line
// swept sideways, and the sideways drift grows evenly with the distance along it: on such a
// surface a car that drives straight keeps to a straight line of the unrolled track, so a car
// that enters straight along +z follows the drift round the loop without being steered.
// Side rails keep a wayward one on the track. Built on waking: "Track" and "Rails", each a
// concave mesh collider of the shape it shows.
#include <string>
#include <vector>

#include "platform/engine.h"

namespace crumple {

class Loop : public Component {
public:
    static void Describe(ComponentClass<Loop>& c);

    float radius = 8;     // of the arc over the top
    float easing = 1;     // 0: a plain circle
    float width = 6;
    float offset = 0;  // sideways from the way in to the way out; 0: the width and 1.5 m
    float thickness = 0.4f;
    float railHeight = 0.7f;
    int segments = 96;  // steps along the track
    std::string material = "concrete";
    std::string railMaterial = "metal";

    float separation() const { return offset > 0 ? offset : width + 1.5f; }
    float trackLength() const;
    // The middle of the track's surface `turn` of the way along it (0 at the way in, 1 at the
    // way out), and the direction a car on it has its wheels towards (the surface's normal).
    Vector3 CentreAt(float turn) const;
    Vector3 UpAt(float turn) const;

    void Prepare() override;

private:
    // The bent line in its own plane, at `segments` + 1 even steps along it.
    struct LinePoint {
        float z, y, heading;
    };
    void MakeLine();
    LinePoint LineAt(float turn) const;
    // From the frame the line is swept in to the object's: turned so the way in is along +z.
    Vector3 Placed(Vector3 swept) const;
    Vector3 SweptPoint(float across, float turn, float lift) const;

    std::vector<LinePoint> line_;
    float drift_ = 0;  // sideways sweep at the way out, before the turn
    float cosTurn_ = 1, sinTurn_ = 0;
};

}  // namespace crumple
