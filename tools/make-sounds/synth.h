#pragma once
// A tiny synthesiser: oscillators, envelopes, noise, and WAV output.
#include <cstdint>
#include <string>
#include <vector>

namespace makesounds {

struct Buffer {
    int rate = 22050;
    std::vector<float> samples;
    explicit Buffer(int sampleRate, double seconds)
        : rate(sampleRate), samples(static_cast<std::size_t>(seconds * sampleRate), 0.0f) {}
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Adds a note: frequency in Hz (sliding linearly to `toHz` when that is > 0), start and
// length in seconds, gain, and attack/release times of a simple envelope.
struct Note {
    Wave wave = Wave::Sine;
    double hz = 440, toHz = 0;
    double start = 0, length = 0.1;
    float gain = 0.5f;
    double attack = 0.005, release = 0.05;
};
void Add(Buffer& b, const Note& n);

// Scales the buffer so its loudest sample sits at `peak`.
void Normalize(Buffer& b, float peak);
// Writes mono PCM, 8 or 16 bits; throws std::runtime_error when the file cannot be written.
void WriteWav(const Buffer& b, const std::string& path, int bits);

double NoteHz(int midi);

}  // namespace makesounds
