#pragma once
// The game's music: the menu theme in the garage and a rotating playlist in the maps, at the
// volume the player set ("MusicVolume", 0..100). It lives in the loading scene and survives
// every scene change; the static calls act on the one instance and do nothing without it.
#include <string>
#include <vector>

#include "platform/engine.h"

namespace crumple {

class AudioManager : public Component {
public:
    static void Describe(ComponentClass<AudioManager>& c);
    static inline AudioManager* Instance = nullptr;
    static constexpr int kDefaultVolume = 20;
    static constexpr const char* kVolumeKey = "MusicVolume";

    // Entry 0 is the menu theme, entries 1.. the maps' playlist.
    std::vector<std::string> tracks;
    int currTrack = 0;

    void Awake() override;
    void Start() override;

    static void PlayMenuMusic();
    // A random track of the playlist, then the next ones in turn, never the menu theme.
    static void PlayGameMusic();
    static void StopMusic();
    // Stores the volume (0..100, cut to a whole number) and plays music at volume / 100.
    static void SetVolume(float volume);
    static int StoredVolume();
    // The playlist's next track, from the last back to the first.
    void ChangeTrack();
    // The index after `current` in a list of `count` tracks whose entry 0 is the menu theme.
    static int NextTrack(int current, int count);

private:
    void PlayTrack(int index);
    Routine TrackTimer(float seconds);
    RoutineHandle timer_;
};

}  // namespace crumple
