/*
 * Mixes notes into a buffer of float samples and writes the buffer as a mono WAV file. Add sums
 * each note onto what is already there, so layers may go beyond full scale; Normalize then scales
 * the whole buffer, and WriteWav clamps whatever still lies outside -1 to 1. The noise generator's
 * state is shared by all notes in the program, which makes noise depend on the order of the calls.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace makesounds {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// A fixed-seed generator, so every run writes the same files.
std::uint32_t gNoise = 0x9E3779B9u;
// Each step shifts and xors the state, which never reaches zero from a nonzero start. Dividing by
// 2^31 and subtracting 1 maps it to -1 to 1.
float NextNoise() {
    gNoise ^= gNoise << 13;
    gNoise ^= gNoise >> 17;
    gNoise ^= gNoise << 5;
    return static_cast<float>(gNoise) / 2147483648.0f - 1.0f;
}

float Oscillator(Wave wave, double phase) {
    // Only the fraction of the phase counts, one cycle being 0 to 1. The triangle, for example,
    // runs from -1 at 0 through 1 at 0.5 and back.
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * p));
        case Wave::Square: return p < 0.5 ? 0.6f : -0.6f;
        case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        case Wave::Saw: return static_cast<float>(2 * p - 1) * 0.7f;
        case Wave::Noise: return NextNoise();
    }
    return 0;
}

// Low byte first, as WAV requires. Masking also suits negative samples: -2 becomes FE FF.
void Put16(std::ofstream& out, int v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>((v >> 8) & 0xff));
}

void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<int>(v & 0xffff));
    Put16(out, static_cast<int>(v >> 16));
}

}  // namespace

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz.
double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void Add(Buffer& b, const Note& n) {
    auto first = static_cast<std::size_t>(n.start * b.rate);
    auto count = static_cast<std::size_t>(n.length * b.rate);
    double phase = 0;
    // A note running past the buffer is cut off; the buffer never grows.
    for (std::size_t i = 0; i < count && first + i < b.samples.size(); ++i) {
        double t = static_cast<double>(i) / b.rate;
        double k = n.length > 0 ? t / n.length : 1;
        double hz = n.toHz > 0 ? n.hz + (n.toHz - n.hz) * k : n.hz;
        // The phase is summed step by step because the pitch may glide; computing it from the
        // current pitch and time would bend the glide.
        phase += hz / b.rate;
        // The lowest of full level, fade-in and fade-out wins. With length 0.35 and release 0.2,
        // the level at 0.25 s is 0.1 / 0.2 = 0.5. The 1e-4 floor prevents division by zero.
        double env = std::min({1.0, t / std::max(n.attack, 1e-4), (n.length - t) / std::max(n.release, 1e-4)});
        b.samples[first + i] += n.gain * static_cast<float>(std::max(0.0, env)) * Oscillator(n.wave, phase);
    }
}

void Normalize(Buffer& b, float peak) {
    float loudest = 0;
    for (float s : b.samples) loudest = std::max(loudest, std::fabs(s));
    // Silence has no peak to scale by.
    if (loudest <= 0) return;
    for (float& s : b.samples) s *= peak / loudest;
}

void WriteWav(const Buffer& b, const std::string& path, int bits) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    int bytes = bits / 8;
    auto dataSize = static_cast<std::uint32_t>(b.samples.size() * static_cast<std::size_t>(bytes));
    out.write("RIFF", 4);
    // The size field excludes its own 8-byte chunk head: 4 bytes for "WAVE", 24 for the format
    // chunk and 8 for the data chunk's head make 36.
    Put32(out, 36 + dataSize);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(b.rate));
    Put32(out, static_cast<std::uint32_t>(b.rate * bytes));
    Put16(out, bytes);
    Put16(out, bits);
    out.write("data", 4);
    Put32(out, dataSize);
    for (float s : b.samples) {
        float c = std::clamp(s, -1.0f, 1.0f);
        if (bits == 8) {
            // 8-bit WAV samples are unsigned around 128, so -1, 0 and 1 become 1, 128 and 255;
            // 16-bit ones are signed.
            out.put(static_cast<char>(static_cast<int>(std::lround(c * 127.0f)) + 128));
        } else {
            Put16(out, static_cast<int>(std::lround(c * 32767.0f)));
        }
    }
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace makesounds
