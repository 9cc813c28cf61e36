#pragma once
// Start-up of the sound service: the clips of a folder, the mixer, and an output device
// when one is wanted and can be opened; otherwise the mixer is advanced silently each frame.
#include <string>

namespace crumple {

class Mixer;

class AudioSystem {
public:
    struct Options {
        std::string soundsDir;  // every *.wav in it becomes a clip named by its file name
        bool openDevice = true;
        int outputRate = 44100;
    };
    // Loads the clips and hooks the mixer into the frame loop; false when no device opened
    // (the game then runs silent). Safe to call again after an engine reset.
    static bool Install(const Options& options);
    static void Shutdown();
    static bool hasDevice();
    // The mixer behind Audio (created silent on first use when nothing was installed).
    static Mixer& mixer();
};

}  // namespace crumple
