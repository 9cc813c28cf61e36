#pragma once
// The sound service: music (one track or a playlist), one-shot sounds by clip name, and
// the engine tone of the player's car. Clips are the WAV files of data/sounds, named by file
// name without extension. Without a sound device everything still runs, silently: positions
// advance, tracks end and playlists move on as they would with sound.
#include <string>
#include <vector>

namespace crumple {

class Audio {
public:
    // Plays a track from its start; loop repeats it until stopped or replaced.
    static void PlayMusic(const std::string& clip, bool loop = false);
    // Plays the tracks in turn from the first, back to the first after the last.
    static void PlayPlaylist(const std::vector<std::string>& clips);
    static void StopMusic();
    static bool isMusicPlaying();
    static std::string currentMusic();  // empty when none

    static void SetMusicVolume(float volume);  // 0..1
    static float musicVolume();
    static void SetSoundVolume(float volume);  // 0..1, scales PlaySound
    static float soundVolume();

    // A one-shot sound at volume x the sound volume; an unknown clip does nothing.
    static void PlaySound(const std::string& clip, float volume = 1);
    // An interface sound at exactly this volume (clicks, pick-ups).
    static void PlayUISound(const std::string& clip, float volume);

    static bool HasClip(const std::string& clip);
    static float ClipLength(const std::string& clip);  // seconds; 0 for an unknown clip

    // The engine tone: its pitch follows the speed, its loudness the throttle.
    static void SetEngineTone(bool running, float speedKmh, float throttle);
};

}  // namespace crumple
