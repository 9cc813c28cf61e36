#pragma once
// How play scores turn into whole numbers. Stored records and quest points truncate toward
// zero; anything that cannot be represented (infinity, not-a-number, out of range) becomes
// the least 32-bit integer, as the processor's own float-to-int conversion does. Texts on
// screen round to the nearest whole number instead.
#include <string>

namespace crumple {

int TruncateToInt(float value);
// The nearest whole number (halves away from zero) as text: 10.5 shows "11", -0.4 shows "0".
std::string RoundedText(float value);

}  // namespace crumple
