/*
 * Holds a prop still until it is released, then reacts to hits by the player's car. Awake freezes
 * the bodies and MakeDynamic frees them. OnCollisionEnter handles the hit sound, the one removal
 * timer and the speed check that leads to BreakUp. Flags on the prop and on each effect keep
 * repeated contacts from replaying things.
 */
#include "game/modes/collision_destroy.h"

#include "game/modes/contact_tags.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/engine/component_class.h"
#include "platform/random.h"

namespace crumple {

void CollisionDestroy::Awake() {
    bodies.clear();
    for (Rigidbody* body : gameObject().GetComponentsInChildren<Rigidbody>(true)) {
        body->isKinematic = true;  // still collides, so the car meets it
        bodies.emplace_back(body);
    }
}

void CollisionDestroy::MakeDynamic() {
    // A body may have gone with a destroyed part, so each reference is tested before use.
    for (Ref<Rigidbody>& body : bodies) {
        if (body) body->isKinematic = false;
    }
}

void CollisionDestroy::OnCollisionEnter(const Collision& collision) {
    if (!collision.collider || !IsTagged(*collision.collider, "Player")) return;
    // The sound check comes before playNow is set; the other way round, the very first hit would
    // already sound.
    if (playNow && !playedAudio) PlayHitSound();
    playNow = true;
    // A car can touch the prop many times, and removing_ keeps it to one timer, counted from the
    // first touch.
    if (!removing_) {
        removing_ = true;
        StartCoroutine(RemoveLater());
    }
    // Strictly faster: with a minimum of 5, a hit at 5.0 leaves the prop whole until the timer
    // removes it, and one at 5.1 breaks it at once.
    if (collision.relativeVelocity.magnitude() > static_cast<float>(minVelocityToDestroy)) BreakUp();
}

void CollisionDestroy::PlayHitSound() {
    if (defaultAudioToPlay.empty()) return;
    int pick = Random::Range(0, static_cast<int>(defaultAudioToPlay.size()));
    Audio::PlaySound(defaultAudioToPlay[static_cast<std::size_t>(pick)], kVolume);
    playedAudio = true;
}

// A later fast hit can run this again; hasPlayed skips the effects already shown, and parts
// already destroyed read as null.
void CollisionDestroy::BreakUp() {
    for (uniqueEffects& effect : effects) {
        if (effect.hasPlayed) continue;
        effect.hasPlayed = true;
        // An effect without its own place plays where the prop itself stands.
        Transform& at = effect.effectTransform ? effect.effectTransform->transform() : transform();
        if (!effect.playEffect.empty()) Assets::Instantiate(effect.playEffect, at.position(), at.rotation());
        if (!effect.playSound.empty()) Audio::PlaySound(effect.playSound, kVolume);
    }
    for (Ref<GameObject>& part : destroyObjects) {
        if (part) Destroy(part.get());
    }
}

Routine CollisionDestroy::RemoveLater() {
    co_await Seconds{kRemoveAfter};
    gameObject().SetActive(false);
}

namespace {

// [{"effectTransform": "Sparks", "playEffect": "Props/Sparks", "playSound": "crash"}, ...]
std::vector<uniqueEffects> ReadEffects(const FieldValue& v) {
    // Keys left out keep the defaults of uniqueEffects. A bad entry throws with its index, as in
    // "item 1: unknown key", before the prop's old list is replaced.
    if (!v.IsArray()) throw FieldError("expected a list");
    std::vector<uniqueEffects> out(v.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        FieldValue entry = v[i];
        if (!entry.IsObject()) throw FieldError("item " + std::to_string(i) + ": expected an object");
        for (const std::string& key : entry.Keys()) {
            if (key == "effectTransform") {
                out[i].effectTransform = &entry[key].Object();
            } else if (key == "playEffect") {
                out[i].playEffect = entry[key].TemplatePath();
            } else if (key == "playSound") {
                out[i].playSound = entry[key].String();
            } else if (key == "hasPlayed") {
                out[i].hasPlayed = entry[key].Bool();
            } else {
                throw FieldError("item " + std::to_string(i) + ": unknown key \"" + key + "\"");
            }
        }
    }
    return out;
}

}  // namespace

void CollisionDestroy::Describe(ComponentClass<CollisionDestroy>& c) {
    c.Field("minVelocityToDestroy", &CollisionDestroy::minVelocityToDestroy)
        .Setter(
            "effects", "list of {effectTransform, playEffect, playSound, hasPlayed}",
            [](CollisionDestroy& d, const FieldValue& v) { d.effects = ReadEffects(v); }, true)
        .Field("defaultAudioToPlay", &CollisionDestroy::defaultAudioToPlay)
        .Field("destroyObjects", &CollisionDestroy::destroyObjects)
        .Field("playedAudio", &CollisionDestroy::playedAudio)
        .Operation("MakeDynamic", &CollisionDestroy::MakeDynamic);
}

}  // namespace crumple
