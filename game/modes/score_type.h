#pragma once
// The kinds of stunt score, stored and sent as 32-bit integers (quests filter by them).
// The score display names the type ScoreCanvas::scoretype.
#include <cstdint>
#include <string>

namespace crumple {

enum class scoretype : std::int32_t {
    drift = 0,
    crash = 1,
    airtime = 2,
    barrelroll = 3,
    flip = 4,
    launchspeed = 5,
};

// The popup's title of a kind (drift, crash and airtime are localized words).
std::string PopupTitle(scoretype type);

}  // namespace crumple
