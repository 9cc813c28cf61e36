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

    // Surface patterns (ground, walls, metal). Every one tiles without a seam, and the same
    // arguments give the same picture.
    //
    // Fractal noise between two colours: the coarsest of `octaves` layers has `cells` lattice
    // cells across, each further layer is twice as fine and half as strong.
    static std::shared_ptr<Texture> Noise(int size, Color a, Color b, int cells, int octaves, std::uint32_t seed = 1);
    // Bricks in running bond, `rows` courses of `columns` bricks, each brick a shade between
    // `brick` and `brickAlt`, in joints of `mortar`.
    static std::shared_ptr<Texture> Bricks(int size, int rows, int columns, Color brick, Color brickAlt, Color mortar,
                                           std::uint32_t seed = 1);
    // `count` boards running along x, each a shade between `a` and `b`, with grain streaks and
    // dark gaps between them.
    static std::shared_ptr<Texture> Planks(int size, int count, Color a, Color b, std::uint32_t seed = 1);
    // `count` bands across x, alternating `a` and `b` (kerb stones, hazard stripes).
    static std::shared_ptr<Texture> Bands(int size, int count, Color a, Color b);

    // Touches on an existing picture, applied in place (call Texture::Apply when done).
    //
    // Joint lines of a grid `columns` by `rows` cells, `width` pixels wide, blended by the
    // line colour's alpha (slabs, plates, window frames).
    static void Grid(Texture& t, int columns, int rows, float width, Color line);
    // Brightness varied by noise of `cells` across, by up to +-`strength` (grime, wear).
    static void Grain(Texture& t, float strength, int cells, std::uint32_t seed);
    // Single-pixel flecks of `colour` on a share `density` (0..1) of the pixels (stones in
    // asphalt, blades in grass).
    static void Speckle(Texture& t, float density, Color colour, std::uint32_t seed);
};

}  // namespace crumple
