#include "game/modes/whole_numbers.h"

#include <climits>
#include <cmath>

namespace crumple {

int TruncateToInt(float value) {
    // 2^31 is exactly representable as a float; anything at or past it does not fit.
    constexpr float kLimit = 2147483648.0f;
    if (!(value > -kLimit - 1 && value < kLimit)) return INT_MIN;
    return static_cast<int>(value);
}

std::string RoundedText(float value) {
    double rounded = std::round(static_cast<double>(value));
    if (rounded == 0) return "0";  // no "-0"
    if (!std::isfinite(rounded)) return std::to_string(INT_MIN);
    return std::to_string(static_cast<long long>(rounded));
}

}  // namespace crumple
