#pragma once
// The pieces a world generator leaves behind: child objects that show a mesh in one of the
// world's surfaces, optionally solid with a concave collider of the same mesh. Equal surfaces
// with equal tints are one shared material, so scenery batches by material.
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/mesh.h"
#include "platform/render/material.h"

namespace crumple::world {

// The surface's material tinted by `tint` (white: the surface as it is), shared while in use.
std::shared_ptr<Material> Surface(const std::string& name, Color tint = Color::white());

// A child of `parent` named `name` showing `mesh` in `material`; `solid` adds a concave mesh
// collider of the same mesh.
GameObject& AddPart(GameObject& parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                    std::shared_ptr<Material> material, bool solid);

}  // namespace crumple::world
