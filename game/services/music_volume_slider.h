#pragma once
// The settings' music slider (0..100): shows the stored volume whenever it shows, and a move
// sets the music's volume at once (and stores it).
#include "platform/engine.h"
#include "platform/ui.h"

namespace crumple {

class MusicVolumeSlider : public Component {
public:
    static void Describe(ComponentClass<MusicVolumeSlider>& c);
    Ref<Slider> volumeSlider;

    void Awake() override;
    void OnEnable() override;
    void SetMusicVolumeBySlider();
};

}  // namespace crumple
