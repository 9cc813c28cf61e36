/*
 * Owns the one Mixer behind the Audio calls and decides what moves it forward. With an open SDL
 * device, the device's callback pulls samples through Pull; without one, a late frame hook
 * advances the mixer by the frame's time, so tracks and voices still end on schedule. Install
 * replaces the mixer, loads the clips, then tries the device and hooks the frame loop. The Audio
 * functions reach the mixer through AudioSystem::mixer(), which makes a silent one on demand.
 */
#include "runtime/audio/audio_system.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "platform/audio.h"
#include "platform/log.h"
#include "runtime/audio/mixer.h"
#include "runtime/core/engine_loop.h"

namespace crumple {
namespace {

// Samples per second counted by a mixer that was not made for a device; here the rate only keeps
// time.
constexpr int kSilentRate = 22050;

struct AudioState {
    std::unique_ptr<Mixer> mixer;
    SDL_AudioDeviceID device = 0;
    bool hooked = false;
};

AudioState& A() {
    static AudioState state;
    return state;
}

// Runs on SDL's audio thread, so it touches nothing but the mixer, which takes its own lock.
// Output is mono, so a float is a frame: 4096 bytes make 1024 frames.
void Pull(void* userdata, Uint8* stream, int bytes) {
    auto* mixer = static_cast<Mixer*>(userdata);
    mixer->Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

int LoadClips(Mixer& mixer, const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error code overload makes a missing folder count as no clips instead of throwing.
    if (dir.empty() || !fs::is_directory(dir, ec)) return 0;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path().extension() == ".wav") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes loading and its warnings come in the same
    // order each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::string error;
        auto clip = LoadWav(file.string(), error);
        if (!clip) {
            Log::Warning("sound " + file.string() + " skipped: " + error);
            continue;
        }
        clip->name = file.stem().string();
        mixer.AddClip(std::move(*clip));
    }
    return static_cast<int>(files.size());
}

bool OpenDevice(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("no sound: ") + SDL_GetError() + "; the game runs silent");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = mixer.outputRate();
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = Pull;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // No format changes are allowed (the last 0), so SDL converts for the hardware and Pull can
    // rely on mono floats at the mixer's rate.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::Info(std::string("no sound device: ") + SDL_GetError() + "; the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    A().device = device;
    // A device opens paused; the callback starts only here.
    SDL_PauseAudioDevice(device, 0);
    Log::Info(std::string("sound on ") + SDL_GetCurrentAudioDriver() + " at " + std::to_string(have.freq) + " Hz");
    return true;
}

// Registers the hooks once. The reset hook drops the flag, so the next Install or mixer() call
// registers them again; the mixer, its clips and the device live on through a reset.
void Hook() {
    AudioState& a = A();
    if (a.hooked) return;
    a.hooked = true;
    // Without a device nothing pulls samples, so the frame moves the mixer on instead.
    Engine::hooks().late.push_back([](float unscaledDt) {
        if (!A().device && A().mixer) A().mixer->Advance(unscaledDt);
    });
    Engine::hooks().reset.push_back([] {
        A().hooked = false;
        if (A().mixer) {
            A().mixer->StopMusic();
            A().mixer->SetEngineTone(false, 0, 0);
        }
    });
}

}  // namespace

// Any earlier mixer is destroyed here, so a Mixer reference kept from before must not be used
// afterwards. If opening the device fails, the mixer keeps outputRate and the frame hook advances
// it.
bool AudioSystem::Install(const Options& options) {
    Shutdown();
    AudioState& a = A();
    a.mixer = std::make_unique<Mixer>(options.openDevice ? options.outputRate : kSilentRate);
    int clips = LoadClips(*a.mixer, options.soundsDir);
    Log::Debug("sounds: " + std::to_string(clips) + " clips from " + options.soundsDir);
    bool device = options.openDevice && OpenDevice(*a.mixer);
    Hook();
    return device;
}

void AudioSystem::Shutdown() {
    AudioState& a = A();
    if (a.device) {
        // The device closes before the mixer goes, because the callback holds a raw pointer to it;
        // SDL lets a running callback finish first.
        SDL_CloseAudioDevice(a.device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        a.device = 0;
    }
    a.mixer.reset();
}

bool AudioSystem::hasDevice() { return A().device != 0; }

Mixer& AudioSystem::mixer() {
    AudioState& a = A();
    if (!a.mixer) a.mixer = std::make_unique<Mixer>(kSilentRate);
    Hook();
    return *a.mixer;
}

void Audio::PlayMusic(const std::string& clip, bool loop) { AudioSystem::mixer().PlayMusic(clip, loop); }
void Audio::PlayPlaylist(const std::vector<std::string>& clips) { AudioSystem::mixer().PlayPlaylist(clips); }
void Audio::StopMusic() { AudioSystem::mixer().StopMusic(); }
bool Audio::isMusicPlaying() { return !AudioSystem::mixer().currentMusic().empty(); }
std::string Audio::currentMusic() { return AudioSystem::mixer().currentMusic(); }
void Audio::SetMusicVolume(float v) { AudioSystem::mixer().SetMusicVolume(v); }
float Audio::musicVolume() { return AudioSystem::mixer().musicVolume(); }
void Audio::SetSoundVolume(float v) { AudioSystem::mixer().SetSoundVolume(v); }
float Audio::soundVolume() { return AudioSystem::mixer().soundVolume(); }

void Audio::PlaySound(const std::string& clip, float volume) {
    Mixer& m = AudioSystem::mixer();
    // The sound volume is multiplied in as the voice starts, so a later change does not reach
    // sounds already playing. PlayUISound leaves it out.
    m.PlayVoice(clip, volume * m.soundVolume());
}

void Audio::PlayUISound(const std::string& clip, float volume) { AudioSystem::mixer().PlayVoice(clip, volume); }
bool Audio::HasClip(const std::string& clip) { return AudioSystem::mixer().Find(clip) != nullptr; }

float Audio::ClipLength(const std::string& clip) {
    const AudioClip* c = AudioSystem::mixer().Find(clip);
    return c ? c->length() : 0;
}

void Audio::SetEngineTone(bool running, float speedKmh, float throttle) {
    AudioSystem::mixer().SetEngineTone(running, speedKmh, throttle);
}

}  // namespace crumple
