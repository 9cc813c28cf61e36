#pragma once
// The shared looks of the world's surfaces, by name: "asphalt", "concrete", "grass", ... Each
// is one material with a texture made in code, built the first time it is asked for and
// shared by every mesh that uses it, so a map draws with few materials.
//
// Texture coordinates are metres: a generator gives each vertex its position on the surface
// in metres (u, v) and the material's textureScale repeats its pattern at the size it reads
// best at (a brick is a brick's size wherever it is). Along a road, a kerb or a fence, u runs
// along the line and v across it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component_class.h"
#include "platform/render/material.h"

namespace crumple {

// Every name SurfaceMaterial knows, in a fixed order.
const std::vector<std::string>& SurfaceMaterialNames();
bool IsSurfaceMaterial(std::string_view name);
// The one material of that name; std::invalid_argument listing the known names when there
// is none.
std::shared_ptr<Material> SurfaceMaterial(std::string_view name);

// For field tables: the material name in a file's value, or a FieldError that lists the
// known names.
std::string ReadSurfaceMaterialName(const FieldValue& value);

}  // namespace crumple
