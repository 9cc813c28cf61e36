#pragma once
// Merging meshes into one: a piece's vertices moved by a matrix into the frame of the mesh that
// gathers them (still scenery batched by cell, a car's parts merged by material), so one draw
// shows them all.
#include "platform/mesh.h"
#include "platform/render/matrix.h"

namespace crumple {

// Appends `piece` moved by `model` to `into`: positions by the matrix, normals by its inverse
// transpose, texture coordinates as they are; a piece without normals or coordinates gets
// zeros, so the arrays stay as long as the vertex list.
void AppendMesh(Mesh& into, const Mesh& piece, const Matrix4x4& model);

}  // namespace crumple
