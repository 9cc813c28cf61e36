/*
 * Mixes one music track, a list of short voices and a synthesised engine tone into mono samples.
 * Render produces them one by one for a device, while Advance moves the same state on by elapsed
 * time without computing sound, and both must agree on when a clip ends. Public calls take lock_,
 * since rendering may run on another thread; the private helpers expect it to be held already.
 * Voices and music hold raw pointers to clips owned by clips_.
 */
#include "runtime/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace crumple {
namespace {

constexpr float kTwoPi = 6.28318530718f;
// The engine tone's pitch: idle and the rise per km/h.
constexpr float kIdleHz = 42;
// At 100 km/h the tone aims for 42 + 110 = 152 Hz.
constexpr float kHzPerKmh = 1.1f;
constexpr float kEngineGain = 0.12f;
// How quickly pitch and loudness follow the car (seconds to get most of the way).
constexpr float kGlideSeconds = 0.12f;

// Reads between samples by linear interpolation: position 2.25 gives three quarters of sample 2
// and one quarter of sample 3. The last sample has no neighbour and is returned as it is; past the
// end, or in an empty clip, the result is 0.
float Sample(const AudioClip& clip, double position) {
    auto i = static_cast<std::size_t>(position);
    if (i + 1 >= clip.samples.size()) return i < clip.samples.size() ? clip.samples[i] : 0;
    float frac = static_cast<float>(position - static_cast<double>(i));
    return clip.samples[i] + (clip.samples[i + 1] - clip.samples[i]) * frac;
}

}  // namespace

// glideStep_ is the share of the remaining gap closed per sample, chosen so that about 63% is
// closed after kGlideSeconds at any rate. It reads rate_, which must therefore be declared before
// it. The floor of 1000 keeps the divisions by the rate valid.
Mixer::Mixer(int outputRate)
    : rate_(std::max(1000, outputRate)),
      glideStep_(1 - std::exp(-1.0f / (static_cast<float>(rate_) * kGlideSeconds))) {}

void Mixer::AddClip(AudioClip clip) {
    std::lock_guard guard(lock_);
    // Copied first, because the clip is moved from below.
    std::string name = clip.name;
    auto& slot = clips_[name];
    if (slot) {
        // Replacing a clip that is playing would leave voices pointing at freed samples.
        std::erase_if(voices_, [&](const Voice& v) { return v.clip == slot.get(); });
        if (music_.clip == slot.get()) music_.clip = nullptr;
    }
    // Each clip has its own allocation, so pointers held by voices and music stay valid while
    // other clips are added.
    slot = std::make_unique<AudioClip>(std::move(clip));
}

const AudioClip* Mixer::Find(const std::string& name) const {
    std::lock_guard guard(lock_);
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

// Needs lock_ held. An unknown name leaves no clip, which NextTrack uses to tell that it must try
// the next one.
void Mixer::StartTrack(const std::string& name) {
    auto it = clips_.find(name);
    music_.clip = it == clips_.end() ? nullptr : it->second.get();
    music_.position = 0;
}

// Called when a track ends or a playlist starts. The index wraps, so a playlist repeats: with two
// known tracks it goes 0, 1, 0. Trying at most one full round keeps a list of unknown names from
// looping forever.
void Mixer::NextTrack() {
    if (music_.playlist.empty()) {
        music_.clip = nullptr;
        return;
    }
    // Unknown names in a playlist are passed over; a list with none known stops.
    for (std::size_t tries = 0; tries < music_.playlist.size(); ++tries) {
        const std::string& name = music_.playlist[music_.next];
        music_.next = (music_.next + 1) % music_.playlist.size();
        StartTrack(name);
        if (music_.clip) return;
    }
    music_.playlist.clear();
}

void Mixer::PlayMusic(const std::string& clip, bool loop) {
    std::lock_guard guard(lock_);
    // Starting afresh also drops any playlist, so it cannot resume when this clip ends.
    music_ = Music{};
    music_.loop = loop;
    StartTrack(clip);
}

void Mixer::PlayPlaylist(const std::vector<std::string>& clips) {
    std::lock_guard guard(lock_);
    music_ = Music{};
    music_.playlist = clips;
    NextTrack();
}

void Mixer::StopMusic() {
    std::lock_guard guard(lock_);
    music_ = Music{};
}

std::string Mixer::currentMusic() const {
    std::lock_guard guard(lock_);
    return music_.clip ? music_.clip->name : std::string();
}

void Mixer::SetMusicVolume(float v) {
    std::lock_guard guard(lock_);
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
}

float Mixer::musicVolume() const {
    std::lock_guard guard(lock_);
    return musicVolume_;
}

void Mixer::SetSoundVolume(float v) {
    std::lock_guard guard(lock_);
    soundVolume_ = std::clamp(v, 0.0f, 1.0f);
}

float Mixer::soundVolume() const {
    std::lock_guard guard(lock_);
    return soundVolume_;
}

// Answers false for an unknown or empty clip. Voices are appended and removed without reordering,
// so the first is the oldest. Gain has no upper limit here; Render clamps the final mix.
bool Mixer::PlayVoice(const std::string& clip, float gain) {
    std::lock_guard guard(lock_);
    auto it = clips_.find(clip);
    if (it == clips_.end() || it->second->samples.empty()) return false;
    if (static_cast<int>(voices_.size()) >= kMaxVoices) {
        // The oldest sound gives way to the new one.
        voices_.erase(voices_.begin());
    }
    voices_.push_back(Voice{it->second.get(), 0, std::max(0.0f, gain)});
    return true;
}

int Mixer::voiceCount() const {
    std::lock_guard guard(lock_);
    return static_cast<int>(voices_.size());
}

// Sets targets only; the pitch and loudness glide there sample by sample. Half throttle gives a
// gain of 0.12 * 0.75 = 0.09. Switching off keeps the current pitch and fades the gain to 0. The
// speed's sign is dropped, so reversing raises the pitch too.
void Mixer::SetEngineTone(bool running, float speedKmh, float throttle) {
    std::lock_guard guard(lock_);
    engineOn_ = running;
    engineTargetHz_ = running ? kIdleHz + std::fabs(speedKmh) * kHzPerKmh : engineHz_;
    engineTargetGain_ = running ? kEngineGain * (0.5f + 0.5f * std::clamp(throttle, 0.0f, 1.0f)) : 0;
    // The first start takes its pitch at once instead of sweeping up from 0 Hz.
    if (running && engineHz_ == 0) engineHz_ = engineTargetHz_;
}

float Mixer::engineFrequency() const {
    std::lock_guard guard(lock_);
    return engineOn_ ? engineTargetHz_ : 0;
}

// Reads the sample before moving on, and answers whether any of the clip is left. A 22050 Hz clip
// on 44100 Hz output moves half a sample per step.
bool Mixer::Step(Voice& v, float& sample, int outRate) {
    sample = Sample(*v.clip, v.position) * v.gain;
    v.position += static_cast<double>(v.clip->sampleRate) / outRate;
    return v.position < static_cast<double>(v.clip->samples.size());
}

float Mixer::EngineSample() {
    // Once switched off, the tone goes on until its fade is inaudible; while on, it must run even
    // at zero gain, or it could never rise.
    if (engineGain_ <= 1e-5f && !engineOn_) return 0;
    engineHz_ += (engineTargetHz_ - engineHz_) * glideStep_;
    engineGain_ += (engineTargetGain_ - engineGain_) * glideStep_;
    enginePhase_ += kTwoPi * engineHz_ / static_cast<float>(rate_);
    // The harmonics are whole multiples of the phase, so taking off a full turn changes none of
    // them and keeps the float small enough to stay precise.
    if (enginePhase_ > kTwoPi) enginePhase_ -= kTwoPi;
    // A few harmonics make a rough, motor-like buzz rather than a pure whistle.
    float p = enginePhase_;
    // 1.83 is the sum of the harmonic weights (1 + 0.5 + 0.33), which keeps the tone within plus
    // or minus engineGain_.
    return engineGain_ * (std::sin(p) + 0.5f * std::sin(2 * p) + 0.33f * std::sin(3 * p)) / 1.83f;
}

// Holds the lock for the whole block, so changes from other threads take effect between blocks.
void Mixer::Render(float* out, int frames) {
    std::lock_guard guard(lock_);
    for (int i = 0; i < frames; ++i) {
        float mix = 0;
        if (music_.clip) {
            mix += Sample(*music_.clip, music_.position) * musicVolume_;
            music_.position += static_cast<double>(music_.clip->sampleRate) / rate_;
            if (music_.position >= static_cast<double>(music_.clip->samples.size())) {
                if (music_.loop) {
                    music_.position = 0;
                } else {
                    NextTrack();
                }
            }
        }
        for (std::size_t v = 0; v < voices_.size();) {
            float s;
            bool more = Step(voices_[v], s, rate_);
            mix += s;
            if (more) {
                ++v;
            } else {
                // The next voice slides into this index, so v stays put.
                voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(v));
            }
        }
        mix += EngineSample();
        // Music, voices and engine are simply added and can together pass full scale.
        out[i] = std::clamp(mix, -1.0f, 1.0f);
    }
}

// At 22050 Hz, steps of 0.125 s are 2756.25 samples: from an empty carry, three calls move 2756
// and the fourth 2757, so no time is lost.
void Mixer::Advance(double seconds) {
    std::lock_guard guard(lock_);
    // Whole samples only; the fraction left over is carried into the next call.
    double exact = seconds * rate_ + advanceCarry_;
    auto frames = static_cast<long>(exact);
    advanceCarry_ = exact - static_cast<double>(frames);
    SkipMusic(frames);
    SkipVoices(frames);
    SkipEngine(frames);
}

long Mixer::SamplesToEnd(const AudioClip& clip, double position, double step) {
    // Render ends a clip on the sample whose step takes the position to its end or past it.
    double left = static_cast<double>(clip.samples.size()) - position;
    // 100 samples at a step of 0.5 take 200 output samples. The minimum of 1 matches Render, which
    // spends one sample even on an empty clip, and ensures that SkipMusic's loop always uses up
    // frames.
    return std::max(1L, static_cast<long>(std::ceil(left / step)));
}

// One long frame may cross several tracks: with 200 samples to the end, a skip of 250 leaves 50
// for the next track or the next round of the loop. The step is worked out anew each time, as
// tracks may differ in rate.
void Mixer::SkipMusic(long frames) {
    while (frames > 0 && music_.clip) {
        double step = static_cast<double>(music_.clip->sampleRate) / rate_;
        long toEnd = SamplesToEnd(*music_.clip, music_.position, step);
        if (frames < toEnd) {
            music_.position += static_cast<double>(frames) * step;
            return;
        }
        frames -= toEnd;
        if (music_.loop) {
            music_.position = 0;
        } else {
            NextTrack();
        }
    }
}

void Mixer::SkipVoices(long frames) {
    // The predicate also moves the surviving voices on, which works because it is applied exactly
    // once to each.
    std::erase_if(voices_, [&](Voice& v) {
        double step = static_cast<double>(v.clip->sampleRate) / rate_;
        if (frames >= SamplesToEnd(*v.clip, v.position, step)) return true;
        v.position += static_cast<double>(frames) * step;
        return false;
    });
}

// Each sample leaves (1 - glideStep_) of the gap to the target, so many samples leave that share
// to the power of frames. After 0.12 s, about 37% of the gap remains, as it would after rendering.
void Mixer::SkipEngine(long frames) {
    if (engineGain_ <= 1e-5f && !engineOn_) return;
    // The per-sample glide, taken `frames` times at once; the phase of a tone nobody hears
    // stays where it is.
    auto left = static_cast<float>(std::pow(1.0 - glideStep_, static_cast<double>(frames)));
    engineHz_ = engineTargetHz_ + (engineHz_ - engineTargetHz_) * left;
    engineGain_ = engineTargetGain_ + (engineGain_ - engineTargetGain_) * left;
}

}  // namespace crumple
