/*
 * Ties a slider to the stored music volume in both directions: enabling the component copies the
 * stored value into the slider, and a change of the slider hands its value to AudioManager.
 */
#include "game/services/music_volume_slider.h"

#include "game/services/audio_manager.h"
#include "platform/engine/component_class.h"

namespace crumple {

void MusicVolumeSlider::Awake() {
    if (!volumeSlider) volumeSlider = GetComponent<Slider>();
    if (!volumeSlider) return;
    Ref<MusicVolumeSlider> self(this);
    volumeSlider->onValueChanged.push_back([self](float) {
        if (self) self->SetMusicVolumeBySlider();
    });
}

void MusicVolumeSlider::OnEnable() {
    // Set without notifying, so that showing the stored value does not run the listener from Awake
    // and write the volume back.
    if (volumeSlider) volumeSlider->SetValueWithoutNotify(static_cast<float>(AudioManager::StoredVolume()));
}

void MusicVolumeSlider::SetMusicVolumeBySlider() {
    if (volumeSlider) AudioManager::SetVolume(volumeSlider->value());
}

void MusicVolumeSlider::Describe(ComponentClass<MusicVolumeSlider>& c) {
    c.Field("volumeSlider", &MusicVolumeSlider::volumeSlider)
        .Operation("SetMusicVolumeBySlider", &MusicVolumeSlider::SetMusicVolumeBySlider);
}

}  // namespace crumple
