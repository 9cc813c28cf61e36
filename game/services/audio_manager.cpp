#include "game/services/audio_manager.h"

#include <random>

#include "platform/audio.h"
#include "platform/engine/component_class.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace crumple {

void AudioManager::Awake() { DontDestroyOnLoad(&gameObject()); }

void AudioManager::Start() {
    for (const std::string& clip : tracks) {
        if (!Audio::HasClip(clip)) Log::Warning("AudioManager: no sound file for the track \"" + clip + "\"");
    }
    SetVolume(static_cast<float>(StoredVolume()));
}

int AudioManager::StoredVolume() { return PrefsStore::GetInt(kVolumeKey, kDefaultVolume); }

void AudioManager::SetVolume(float volume) {
    int stored = static_cast<int>(volume);
    PrefsStore::SetInt(kVolumeKey, stored);
    Audio::SetMusicVolume(volume / 100);
}

void AudioManager::PlayMenuMusic() {
    AudioManager* self = Instance;
    if (!self || self->tracks.empty()) return;
    self->StopCoroutine(self->timer_);
    self->currTrack = 0;
    // Coming back to the garage from the garage keeps the theme going.
    if (Audio::currentMusic() != self->tracks[0]) Audio::PlayMusic(self->tracks[0], true);
}

void AudioManager::PlayGameMusic() {
    AudioManager* self = Instance;
    if (!self || self->tracks.size() < 2) return;
    // Its own draw, so the music never moves the game's random sequence (which a seed repeats).
    static std::mt19937 pick{std::random_device{}()};
    self->PlayTrack(std::uniform_int_distribution<int>(1, static_cast<int>(self->tracks.size()) - 1)(pick));
}

void AudioManager::StopMusic() {
    if (AudioManager* self = Instance) self->StopCoroutine(self->timer_);
    Audio::StopMusic();
}

int AudioManager::NextTrack(int current, int count) { return current + 1 < count ? current + 1 : 1; }

void AudioManager::ChangeTrack() {
    if (tracks.size() < 2) return;
    PlayTrack(NextTrack(currTrack, static_cast<int>(tracks.size())));
}

void AudioManager::PlayTrack(int index) {
    StopCoroutine(timer_);
    currTrack = index;
    Audio::PlayMusic(tracks[index]);
    // A track without its sound file plays nothing and has no end to wait for.
    float length = Audio::ClipLength(tracks[index]);
    if (length > 0) timer_ = StartCoroutine(TrackTimer(length));
}

// Real time, as the music plays: a pause or slow motion must not leave the map silent.
Routine AudioManager::TrackTimer(float seconds) {
    co_await RealSeconds{seconds};
    ChangeTrack();
}

void AudioManager::Describe(ComponentClass<AudioManager>& c) { c.Field("tracks", &AudioManager::tracks); }

}  // namespace crumple
