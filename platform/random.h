#pragma once
// The one random source of the game; seeded from --seed, so runs can be repeated.
#include <cstdint>

namespace crumple {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // The seed last given to InitState, for streams of their own that must repeat with it.
    static std::uint32_t Seed();
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
};

}  // namespace crumple
