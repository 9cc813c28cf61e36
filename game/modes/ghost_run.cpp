/*
 * Turns a recorded run into text and back, and gives the pose at any moment of it. Serialize
 * writes the header, car, time and pose count on a line each, then seven numbers per pose; Parse
 * demands the same order and returns either a whole run or nothing with the reason in error. At
 * depends on the poses being evenly spaced, so it finds its place by division instead of a search.
 */
#include "game/modes/ghost_run.h"

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <sstream>

namespace crumple {
namespace {

constexpr const char* kHeader = "crumple-ghost 1";

// Needed because strtof also accepts words such as "inf" and "nan".
bool Finite(std::initializer_list<float> values) {
    for (float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

// Takes 1 to 64 printable ASCII characters without a space, because the car line is read as
// exactly two words.
bool CarName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        if (c <= ' ' || c > '~') return false;
    }
    return true;
}

}  // namespace

std::string GhostRun::Serialize() const {
    std::ostringstream out;
    // Nine significant digits bring a float back exactly, so a later run is compared with the true
    // kept time.
    out << kHeader << "\ncar " << car << "\ntime " << std::setprecision(9) << time << "\nposes " << poses.size()
        << '\n';
    out << std::fixed << std::setprecision(3);
    for (const GhostPose& p : poses) {
        out << p.position.x << ' ' << p.position.y << ' ' << p.position.z << ' ' << std::setprecision(5)
            << p.rotation.x << ' ' << p.rotation.y << ' ' << p.rotation.z << ' ' << p.rotation.w
            << std::setprecision(3) << '\n';
    }
    return out.str();
}

std::optional<GhostRun> GhostRun::Parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string line, word;
    if (!std::getline(in, line) || line != kHeader) {
        error = "it does not start with \"" + std::string(kHeader) + "\"";
        return std::nullopt;
    }
    GhostRun run;
    std::size_t count = 0;
    std::string rest;
    // Leaves the second word of the next line in rest. The last read has to fail, so a line with a
    // third word is refused.
    auto field = [&](const char* name) {
        std::string key;
        std::getline(in, line);
        std::istringstream words(line);
        return words >> key && key == name && words >> rest && !(words >> key);
    };
    if (!field("car") || !CarName(rest)) {
        error = "line 2 is not \"car NAME\"";
        return std::nullopt;
    }
    run.car = rest;
    char* end = nullptr;
    // The comma stores the number, then checks that strtof used up the whole word, so "12.5x" is
    // refused.
    if (!field("time") || (run.time = std::strtof(rest.c_str(), &end), *end != '\0') || !Finite({run.time}) ||
        run.time <= 0) {
        error = "line 3 is not \"time SECONDS\" with a time above 0";
        return std::nullopt;
    }
    unsigned long n = 0;
    // The count is bounded before it sizes the reserve below. strtoul turns "-1" into a huge
    // number, which the upper bound catches.
    if (!field("poses") || (n = std::strtoul(rest.c_str(), &end, 10), *end != '\0') || n == 0 || n > kMaxPoses) {
        error = "line 4 is not \"poses COUNT\" with a count from 1 to " + std::to_string(kMaxPoses);
        return std::nullopt;
    }
    count = n;
    run.poses.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        GhostPose p;
        if (!(in >> p.position.x >> p.position.y >> p.position.z >> p.rotation.x >> p.rotation.y >> p.rotation.z >>
              p.rotation.w) ||
            !Finite({p.position.x, p.position.y, p.position.z, p.rotation.x, p.rotation.y, p.rotation.z,
                     p.rotation.w})) {
            error = "pose " + std::to_string(i + 1) + " of " + std::to_string(count) + " is not seven numbers";
            return std::nullopt;
        }
        run.poses.push_back(p);
    }
    if (in >> word) {
        error = "more than " + std::to_string(count) + " poses";
        return std::nullopt;
    }
    return run;
}

GhostPose GhostRun::At(float t) const {
    if (poses.empty()) return {};
    // At t = 0.25 the slot is 2.5, so i is 2 and f is 0.5: halfway between poses 2 and 3. A
    // negative time gives the first pose.
    float slot = std::max(t, 0.0f) / kInterval;
    auto i = static_cast<std::size_t>(slot);
    if (i + 1 >= poses.size()) return poses.back();
    float f = slot - static_cast<float>(i);
    const GhostPose& a = poses[i];
    const GhostPose& b = poses[i + 1];
    return {Vector3::Lerp(a.position, b.position, f), Quaternion::Slerp(a.rotation, b.rotation, f)};
}

}  // namespace crumple
