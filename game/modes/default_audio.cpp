/*
 * Plays a random clip from its list on each collision, whatever the other object is.
 */
#include "game/modes/default_audio.h"

#include "platform/audio.h"
#include "platform/engine/component_class.h"
#include "platform/random.h"

namespace crumple {

void defaultAudio::OnCollisionEnter(const Collision&) {
    if (audioEffects.empty()) return;
    // The pick is used directly as an index, so Range must leave out its upper bound.
    int pick = Random::Range(0, static_cast<int>(audioEffects.size()));
    Audio::PlaySound(audioEffects[static_cast<std::size_t>(pick)], kVolume);
}

void defaultAudio::Describe(ComponentClass<defaultAudio>& c) { c.Field("audioEffects", &defaultAudio::audioEffects); }

}  // namespace crumple
