#pragma once
// Prints a pattern onto the light grey parts of a surface: when it first becomes active, the
// main texture of its renderer's material becomes texture1 with texture2 blended in, by
// texture2's alpha, wherever texture1 is a grey brighter than half (so coloured trim and dark
// parts keep their look). The pattern repeats when it is smaller than texture1.
#include <memory>

#include "platform/engine.h"

namespace crumple {

class Texture;

class TestCombinePatternTexture : public Component {
public:
    std::shared_ptr<Texture> texture1;  // the surface
    std::shared_ptr<Texture> texture2;  // the pattern

    // The combination, of texture1's size.
    static std::shared_ptr<Texture> Combine(const Texture& surface, const Texture& pattern);

    void Start() override;
};

}  // namespace crumple
