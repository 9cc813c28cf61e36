#pragma once
// A prop that clanks: any contact plays one of its sounds, picked at random, at volume 0.2.
#include <string>
#include <vector>

#include "platform/engine.h"

namespace crumple {

class defaultAudio : public Component {
public:
    static void Describe(ComponentClass<defaultAudio>& c);
    static constexpr float kVolume = 0.2f;
    std::vector<std::string> audioEffects;

    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace crumple
