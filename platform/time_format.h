#pragma once
// Dates and times as text, in strftime patterns ("%Y-%m-%d %H:%M:%S").
#include <chrono>
#include <string>
#include <string_view>

namespace crumple {

std::string FormatUtc(std::chrono::system_clock::time_point when, std::string_view pattern);
std::string FormatLocal(std::chrono::system_clock::time_point when, std::string_view pattern);

}  // namespace crumple
