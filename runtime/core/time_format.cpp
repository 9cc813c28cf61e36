/*
 * Turns a time point into text by a strftime pattern, in UTC or in local time.
 */
#include "platform/time_format.h"

#include <ctime>

namespace crumple {
namespace {

std::string Format(const std::tm& parts, std::string_view pattern) {
    char text[64];
    // The view is copied because strftime needs a terminated pattern. A result that does not fit
    // in 64 bytes with its terminator gives n = 0, and so an empty string.
    std::size_t n = std::strftime(text, sizeof text, std::string(pattern).c_str(), &parts);
    return std::string(text, n);
}

}  // namespace

std::string FormatUtc(std::chrono::system_clock::time_point when, std::string_view pattern) {
    std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&t, &utc);
    return Format(utc, pattern);
}

std::string FormatLocal(std::chrono::system_clock::time_point when, std::string_view pattern) {
    std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    return Format(local, pattern);
}

}  // namespace crumple
