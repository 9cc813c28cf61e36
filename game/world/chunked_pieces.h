#pragma once
// The geometry of a generator that spreads over the map (fences, trees, lamps, tracks),
// gathered by square chunks of the ground plan: one PieceBuilder per surface material and one
// for what is solid in each chunk. Build turns every chunk into a child object with a part per
// material and one mesh collider, so the view culls what it does not see and the whole lot
// draws with a few materials.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/world/piece_builder.h"
#include "platform/engine.h"

namespace crumple {

class ChunkedPieces {
public:
    explicit ChunkedPieces(float chunkSize) : chunkSize_(chunkSize) {}

    // The builder of `material` in the chunk that holds `at` (a point of the piece).
    world::PieceBuilder& Look(Vector3 at, const std::string& material);
    // The builder of the solid shape in that chunk.
    world::PieceBuilder& Solid(Vector3 at);

    // Children "`prefix` i,j" of `parent`; returns how many.
    int Build(GameObject& parent, const std::string& prefix, float friction, bool castShadows);

private:
    struct Chunk {
        std::map<std::string, world::PieceBuilder> looks;
        world::PieceBuilder solid;
    };
    Chunk& At(Vector3 at);

    float chunkSize_;
    std::map<std::pair<int, int>, Chunk> chunks_;
};

class Terrain;

// The height of the loaded terrain under points of a generator's plane (metres from its
// object), 0 off the terrain: what roads and dressing stand on. It finds the terrains once.
class GroundProbe {
public:
    explicit GroundProbe(const Component& owner);
    float operator()(float x, float z) const;

private:
    Vector3 origin_;
    std::vector<const Terrain*> terrains_;
};

}  // namespace crumple
