// make-sounds: writes the game's interface sounds, effects and music into a folder
// (data/sounds by default). Everything is made from code with a fixed seed, so the files
// come out the same every time.
//
//   make-sounds [FOLDER]
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "synth.h"

namespace ms = makesounds;

namespace {

// Samples per second. Together with the length in seconds it fixes a buffer's size when it is
// made.
constexpr int kFxRate = 22050;
constexpr int kMusicRate = 11025;  // music is 8-bit at a low rate: small files, retro tone

ms::Buffer Click() {
    ms::Buffer b(kFxRate, 0.06);
    // After the wave come the starting pitch, the pitch to glide to (0 holds it), the start,
    // length, gain, attack and release, with times in seconds. Here the pitch drops from 1800 to
    // 900 Hz within 30 ms. Noise ignores the pitches, hence its zeros.
    ms::Add(b, {ms::Wave::Square, 1800, 900, 0, 0.03, 0.6f, 0.001, 0.02});
    ms::Add(b, {ms::Wave::Noise, 0, 0, 0, 0.015, 0.3f, 0.001, 0.01});
    return b;
}

// Two notes, about 988 and 1319 Hz. The second starts 10 ms before the first ends, so no gap is
// heard, and its long release lets it ring out.
ms::Buffer CoinPickup() {
    ms::Buffer b(kFxRate, 0.35);
    ms::Add(b, {ms::Wave::Square, ms::NoteHz(83), 0, 0, 0.08, 0.5f, 0.002, 0.02});
    ms::Add(b, {ms::Wave::Square, ms::NoteHz(88), 0, 0.07, 0.25, 0.5f, 0.002, 0.2});
    return b;
}

// A rising C major chord, a note every 0.1 s. The last one starts at 0.3 s and ends at 0.65 s,
// inside the 0.7 s buffer; a longer one would be cut off.
ms::Buffer CarBuy() {
    ms::Buffer b(kFxRate, 0.7);
    int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) ms::Add(b, {ms::Wave::Triangle, ms::NoteHz(notes[i]), 0, i * 0.1, 0.35, 0.5f, 0.005, 0.2});
    return b;
}

ms::Buffer AirWrench(double length) {
    ms::Buffer b(kFxRate, length);
    // Bursts of 35 ms every 45 ms make the rattle. The loop stops 50 ms early so that the last
    // burst fits: at a length of 0.8 s the bursts start at 0, 0.045 and so on up to 0.72.
    for (double t = 0; t < length - 0.05; t += 0.045) ms::Add(b, {ms::Wave::Noise, 0, 0, t, 0.035, 0.5f, 0.002, 0.02});
    ms::Add(b, {ms::Wave::Saw, 320, 260, 0, length, 0.2f, 0.01, 0.05});
    return b;
}

ms::Buffer Spray() {
    ms::Buffer b(kFxRate, 0.6);
    ms::Add(b, {ms::Wave::Noise, 0, 0, 0, 0.6, 0.4f, 0.05, 0.2});
    return b;
}

// Two short noises, the second starting 90 ms after the first.
ms::Buffer Shutter() {
    ms::Buffer b(kFxRate, 0.2);
    ms::Add(b, {ms::Wave::Noise, 0, 0, 0, 0.03, 0.7f, 0.001, 0.02});
    ms::Add(b, {ms::Wave::Noise, 0, 0, 0.09, 0.04, 0.6f, 0.001, 0.03});
    return b;
}

// The noise begins to fade after 0.1 s, as its release takes 0.7 of its 0.8 s, while a falling low
// tone gives the hit its weight.
ms::Buffer Crash() {
    ms::Buffer b(kFxRate, 0.8);
    ms::Add(b, {ms::Wave::Noise, 0, 0, 0, 0.8, 0.8f, 0.001, 0.7});
    ms::Add(b, {ms::Wave::Sine, 90, 40, 0, 0.4, 0.6f, 0.001, 0.3});
    return b;
}

// A police siren's wail: the pitch sweeps up and down twice; the clip loops seamlessly.
ms::Buffer Siren() {
    // Four half-second sweeps fill the 2 s exactly, and the last ends at the 650 Hz where the
    // first begins. Each fades in and out over 20 ms, which avoids clicks at the joins and at the
    // loop point.
    ms::Buffer b(kFxRate, 2.0);
    for (int i = 0; i < 2; ++i) {
        ms::Add(b, {ms::Wave::Square, 650, 1350, i * 1.0, 0.5, 0.35f, 0.02, 0.02});
        ms::Add(b, {ms::Wave::Square, 1350, 650, i * 1.0 + 0.5, 0.5, 0.35f, 0.02, 0.02});
    }
    return b;
}

// Longer and lower than Crash. The two gains add up to 1.7, beyond full scale, which is fine
// because main normalizes the buffer before writing it.
ms::Buffer Explosion() {
    ms::Buffer b(kFxRate, 1.4);
    ms::Add(b, {ms::Wave::Noise, 0, 0, 0, 1.4, 0.9f, 0.002, 1.2});
    ms::Add(b, {ms::Wave::Sine, 70, 25, 0, 1.0, 0.8f, 0.002, 0.8});
    return b;
}

// Bars of four beats, one chord each: a bass on the chord roots and an arpeggio over them.
ms::Buffer Track(const std::vector<int>& chords, double bpm, ms::Wave lead, int octave) {
    // At 96 beats a minute a beat lasts 0.625 s, so four chords make a 10 s track.
    double beat = 60.0 / bpm;
    ms::Buffer b(kMusicRate, beat * 4 * static_cast<double>(chords.size()));
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        int root = chords[bar];
        double barStart = static_cast<double>(bar) * 4 * beat;
        for (int i = 0; i < 4; ++i) {
            // The bass plays an octave below the root and stops at 0.9 of the beat, so repeated
            // notes stay separate.
            ms::Add(b, {ms::Wave::Triangle, ms::NoteHz(root - 12), 0, barStart + i * beat, beat * 0.9, 0.45f, 0.01, 0.1});
        }
        // Semitones above the root: up a major chord to the octave and back, in eight half-beats
        // that fill the bar. With root 57 and octave 12 the first note is 69, or 440 Hz.
        const int arp[] = {0, 4, 7, 12, 7, 4, 0, 7};
        for (int i = 0; i < 8; ++i) {
            ms::Add(b, {lead, ms::NoteHz(root + octave + arp[i]), 0, barStart + i * beat / 2, beat * 0.45, 0.25f, 0.005, 0.08});
        }
        // A tick of noise on the first and third beats.
        ms::Add(b, {ms::Wave::Noise, 0, 0, barStart, 0.05, 0.2f, 0.001, 0.04});
        ms::Add(b, {ms::Wave::Noise, 0, 0, barStart + 2 * beat, 0.05, 0.2f, 0.001, 0.04});
    }
    return b;
}

// Holds a function and not a finished buffer, so that main makes, writes and frees one sound at a
// time.
struct Output {
    const char* name;
    std::function<ms::Buffer()> make;
    int bits;
};

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dir = argc > 1 ? argv[1] : "data/sounds";
    // The order matters for the exact output: the noise generator runs on from one sound to the
    // next, so adding, moving or changing a sound that uses noise alters the noise in those after
    // it.
    const std::vector<Output> outputs = {
        {"click1", Click, 16},
        {"coin_pickup", CoinPickup, 16},
        {"CarBuy", CarBuy, 16},
        {"AIR_WRENCH2", [] { return AirWrench(0.5); }, 16},
        {"AIR_WRENCH3", [] { return AirWrench(0.8); }, 16},
        {"car_paint", Spray, 16},
        {"photo", Shutter, 16},
        {"crash", Crash, 16},
        {"explosion", Explosion, 16},
        {"siren", Siren, 16},
        {"menu_theme", [] { return Track({57, 53, 60, 55}, 96, ms::Wave::Triangle, 12); }, 8},
        {"track1", [] { return Track({52, 60, 57, 59}, 128, ms::Wave::Square, 12); }, 8},
        {"track2", [] { return Track({50, 57, 55, 57}, 120, ms::Wave::Saw, 12); }, 8},
        {"track3", [] { return Track({55, 50, 52, 48}, 136, ms::Wave::Square, 24); }, 8},
    };
    try {
        std::filesystem::create_directories(dir);
        for (const Output& o : outputs) {
            ms::Buffer b = o.make();
            // Brings each sound to the same peak, leaving some room below full scale, whatever its
            // layers added up to.
            ms::Normalize(b, 0.8f);
            std::filesystem::path file = dir / (std::string(o.name) + ".wav");
            ms::WriteWav(b, file.string(), o.bits);
            std::printf("%s: %.2f s\n", file.string().c_str(), b.seconds());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-sounds: %s\n", e.what());
        return 1;
    }
    return 0;
}
