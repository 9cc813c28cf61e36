#pragma once
// The body styles of the garage's cars and the proportions that shape each one. Lengths are
// shares of the car's length (0 = rear end, 1 = nose), heights shares of its height.
#include <optional>
#include <string_view>

namespace crumple {

enum class BodyStyle { Hatch, Sedan, Coupe, Roadster, Sports, Muscle, Suv, Pickup, Van };

struct BodyProfile {
    float clearance;        // metres from the ground to the sills
    float belt;             // beltline (bottom of the side windows)
    float roof;             // roof height; 1 is the car's full height
    float nose;             // top of the front end
    float deck;             // top of the rear end (trunk lid, tailgate, bed rails)
    float rearWindowBase;   // where the rear window (or the cab's back) starts
    float roofRear;         // where the roof starts
    float roofFront;        // where the roof ends and the windscreen starts
    float windscreenBase;   // where the windscreen meets the hood
    float roofWidth;        // roof width as a share of the body's width
    float wheelRadius;      // metres
    bool fourDoors;         // back doors as well as front ones
    bool openBed;           // a pickup's bed behind the cab
    bool hatchback;         // the rear lid is a near-vertical hatch, not a trunk lid
};

std::optional<BodyStyle> ParseBodyStyle(std::string_view text);
std::string_view BodyStyleName(BodyStyle style);
const BodyProfile& ProfileOf(BodyStyle style);

}  // namespace crumple
