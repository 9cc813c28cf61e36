#pragma once
// The mixer: one music channel (a track, looped or not, or a playlist), up to kMaxVoices
// one-shot sounds, and the engine tone, mixed into mono samples at the output rate. It owns
// no device: the SDL device pulls from it on its own thread, and a silent run advances it by
// the frame time, so both behave the same. Every call takes the mixer's lock.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/audio/clip.h"

namespace crumple {

class Mixer {
public:
    static constexpr int kMaxVoices = 24;

    explicit Mixer(int outputRate = 44100);

    void AddClip(AudioClip clip);
    const AudioClip* Find(const std::string& name) const;
    int outputRate() const { return rate_; }

    void PlayMusic(const std::string& clip, bool loop);
    void PlayPlaylist(const std::vector<std::string>& clips);
    void StopMusic();
    std::string currentMusic() const;

    void SetMusicVolume(float v);
    float musicVolume() const;
    void SetSoundVolume(float v);
    float soundVolume() const;
    // Exact gain (the caller has applied any global volume). False for an unknown clip.
    bool PlayVoice(const std::string& clip, float gain);
    int voiceCount() const;

    void SetEngineTone(bool running, float speedKmh, float throttle);
    float engineFrequency() const;  // Hz the tone is heading for; 0 when off

    // Mixes `frames` samples (mono), clipped to -1..1.
    void Render(float* out, int frames);
    // Moves everything on by this much time without producing sound (a run without a device):
    // tracks and sounds end, and the engine tone glides, as if the samples had been mixed.
    void Advance(double seconds);

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        double position = 0;  // in clip samples
        float gain = 1;
    };
    struct Music {
        const AudioClip* clip = nullptr;
        double position = 0;
        bool loop = false;
        std::vector<std::string> playlist;
        std::size_t next = 0;
    };

    static bool Step(Voice& v, float& sample, int outRate);
    void StartTrack(const std::string& name);
    void NextTrack();
    float EngineSample();
    static long SamplesToEnd(const AudioClip& clip, double position, double step);
    void SkipMusic(long frames);
    void SkipVoices(long frames);
    void SkipEngine(long frames);

    mutable std::mutex lock_;
    int rate_;
    float glideStep_;  // share of the way to the engine's target pitch and gain covered per sample
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::vector<Voice> voices_;
    Music music_;
    float musicVolume_ = 1;
    float soundVolume_ = 1;
    // Engine tone: targets set by the game, current values glide towards them.
    bool engineOn_ = false;
    float engineTargetHz_ = 0, engineTargetGain_ = 0;
    float engineHz_ = 0, engineGain_ = 0, enginePhase_ = 0;
    double advanceCarry_ = 0;
};

}  // namespace crumple
