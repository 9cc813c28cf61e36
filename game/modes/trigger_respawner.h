#pragma once
// A fall-out zone: a body that enters is put back at spawnPosition, upright and unturned; a
// collider without a body is switched off.
#include "platform/engine.h"

namespace crumple {

class TriggerRespawner : public Component {
public:
    static void Describe(ComponentClass<TriggerRespawner>& c);
    Vector3 spawnPosition{};

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace crumple
