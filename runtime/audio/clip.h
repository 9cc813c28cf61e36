#pragma once
// A sound clip: mono samples at the clip's own rate, -1..1.
#include <optional>
#include <string>
#include <vector>

namespace crumple {

struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;
    float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0; }
};

// Reads a PCM WAV file (8 or 16 bit, mono or stereo, folded to mono). On failure: nothing,
// and `error` says why.
std::optional<AudioClip> LoadWav(const std::string& path, std::string& error);

}  // namespace crumple
