#pragma once
// A command-line check for whole numbers in a range, whose message names the value and the
// rule ("0 is not a whole number from 1 to 4294967295"); CLI11 puts the option's name first.
#include <CLI/CLI.hpp>

#include <charconv>
#include <string>

namespace crumple {

template <typename T>
CLI::Validator WholeNumberIn(T low, T high) {
    std::string rule = "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    return CLI::Validator(
        [low, high, rule](std::string& text) -> std::string {
            T value{};
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            bool ok = ec == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
            return ok ? std::string() : "\"" + text + "\" is not " + rule;
        },
        rule);
}

}  // namespace crumple
