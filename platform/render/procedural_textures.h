#pragma once
// Textures made in code, so the game needs no picture files for its basic looks.
#include <cstdint>
#include <memory>

#include "platform/render/texture.h"

namespace crumple {

class ProceduralTextures {
public:
    // Two colours in squares, `cells` across; ground and test patterns.
    static std::shared_ptr<Texture> Checker(int size, int cells, Color a, Color b);
    // A scratch mask for the "_DetailMask" slot: white strokes (scratches) on black. Stage 0
    // is clean; each stage adds more and longer strokes on top of the previous stage's, so
    // stage n+1 shows everything stage n did. The same stage and seed give the same mask.
    static std::shared_ptr<Texture> ScratchMask(int stage, int size = 256, std::uint32_t seed = 1);
    // A cracked windscreen for the interface: two or three impact points with cracks that
    // radiate and branch and a broken ring or two, white lines with soft edges on a clear
    // (alpha 0) background. The same size and seed give the same picture.
    static std::shared_ptr<Texture> CrackedGlass(int size = 512, std::uint32_t seed = 1);
};

}  // namespace crumple
