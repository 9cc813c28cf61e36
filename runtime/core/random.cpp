/*
 * Draws all random numbers from one shared Mersenne Twister, so the same seed and the same order
 * of calls repeat the same sequence.
 */
#include "platform/random.h"

#include <random>

namespace crumple {
namespace {

constexpr std::uint32_t kDefaultSeed = 5489u;
std::uint32_t gSeed = kDefaultSeed;

std::mt19937& Generator() {
    static std::mt19937 generator(kDefaultSeed);
    return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    gSeed = seed;
    Generator().seed(seed);
}

std::uint32_t Random::Seed() { return gSeed; }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Dividing by the generator's maximum lets t reach both 0 and 1.
    float t = static_cast<float>(Generator()()) / static_cast<float>(std::mt19937::max());
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace crumple
