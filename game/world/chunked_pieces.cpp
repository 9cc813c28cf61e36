/*
 * Gathers the pieces of a spread-out generator by ground square, then turns each square into
 * objects with meshes; it also finds the ground height under a point. A caller fills the builders
 * through Look and Solid, which make a chunk on first use, and calls Build after the last piece.
 */
#include "game/world/chunked_pieces.h"

#include <cmath>

#include "game/world/surface_materials.h"
#include "game/world/terrain.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace crumple {

ChunkedPieces::Chunk& ChunkedPieces::At(Vector3 at) {
    // Uses floor because a plain cast rounds towards zero: with chunks of 40, x = -5 must fall in
    // chunk -1, or chunk 0 would reach from -40 to 40.
    return chunks_[{static_cast<int>(std::floor(at.x / chunkSize_)), static_cast<int>(std::floor(at.z / chunkSize_))}];
}

world::PieceBuilder& ChunkedPieces::Look(Vector3 at, const std::string& material) { return At(at).looks[material]; }

world::PieceBuilder& ChunkedPieces::Solid(Vector3 at) { return At(at).solid; }

int ChunkedPieces::Build(GameObject& parent, const std::string& prefix, float friction, bool castShadows) {
    for (auto& [key, chunk] : chunks_) {
        std::string name = prefix + " " + std::to_string(key.first) + "," + std::to_string(key.second);
        GameObject* object = GameObject::Create(name, &parent.transform());
        object->layer = parent.layer;
        if (!chunk.solid.empty()) {
            auto* collider = object->AddComponent<MeshCollider>();
            collider->setSharedMesh(chunk.solid.Build(name + " collider"));
            collider->friction = friction;
        }
        for (auto& [look, builder] : chunk.looks) {
            if (builder.empty()) continue;
            GameObject* part = GameObject::Create(look, &object->transform());
            part->layer = parent.layer;
            part->AddComponent<MeshFilter>()->sharedMesh = builder.Build(name + " " + look);
            auto* renderer = part->AddComponent<MeshRenderer>();
            renderer->sharedMaterial = SurfaceMaterial(look);
            renderer->castShadows = castShadows;
        }
    }
    return static_cast<int>(chunks_.size());
}

GroundProbe::GroundProbe(const Component& owner) : origin_(owner.transform().position()) {
    for (const Terrain* t : FindObjectsOfType<Terrain>()) terrains_.push_back(t);
}

float GroundProbe::operator()(float x, float z) const {
    std::optional<float> best;
    for (const Terrain* t : terrains_) {
        std::optional<float> h = t->HeightAt(origin_.x + x, origin_.z + z);
        // Where terrains overlap, the highest counts. The owner's own height is then taken off:
        // with the owner at 10 and terrains at 12 and 13, the result is 3.
        if (h && (!best || *h > *best)) best = h;
    }
    return best ? *best - origin_.y : 0;
}

}  // namespace crumple
