#pragma once
// A destructible street prop (a bench, a bin, a fence piece). It stands still until the
// player comes close (PreCollisionTrigger), sounds when the player's car hits it (except for
// the very first prop hit since the app started), goes away 5 s after the hit, and when the
// car was faster than minVelocityToDestroy plays its effects and breaks up.
#include <string>
#include <vector>

#include "platform/engine.h"

namespace crumple {

class Rigidbody;

// One effect of a prop's break-up, played once.
struct uniqueEffects {
    bool hasPlayed = false;
    Ref<GameObject> effectTransform;  // where
    std::string playEffect;           // effect template
    std::string playSound;            // clip
};

class CollisionDestroy : public Component {
public:
    static void Describe(ComponentClass<CollisionDestroy>& c);
    static constexpr float kVolume = 0.2f;
    static constexpr float kRemoveAfter = 5;  // seconds of game time after a hit
    // Set by the first hit of any prop in this run of the app; until then hits are silent.
    static inline bool playNow = false;

    int minVelocityToDestroy = 0;  // m/s
    std::vector<uniqueEffects> effects;
    std::vector<std::string> defaultAudioToPlay;
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Rigidbody>> bodies;  // its own, found when it first becomes active
    bool playedAudio = false;

    // Lets the prop's bodies fall and fly (the player is about to hit it).
    void MakeDynamic();

    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void PlayHitSound();
    void BreakUp();
    Routine RemoveLater();
    bool removing_ = false;
};

}  // namespace crumple
