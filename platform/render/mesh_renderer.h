#pragma once
// A mesh on a scene object: MeshFilter holds the mesh, MeshRenderer draws it with a
// material at the object's transform. Meshes marked dynamic (Mesh::MarkDynamic, dents) keep
// a buffer that is rewritten in place when Mesh::version() moves; others are uploaded once
// and again only when they change.
#include <memory>

#include "platform/bounds.h"
#include "platform/engine.h"
#include "platform/mesh.h"
#include "platform/render/material.h"
#include "platform/render/matrix.h"

namespace crumple {

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

class MeshRenderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial;
    bool castShadows = true;
    bool receiveShadows = true;
    // Drawn into the sun's shadow map only, never in the view: one caster standing in for
    // pieces that are drawn by material but cast no shadows of their own (merged scenery).
    bool shadowsOnly = false;

    // The mesh's bounds in world space (an empty box at the object without a mesh).
    Bounds bounds() const;
    // A mesh's local bounds placed by its model matrix: the box round the moved corners.
    static Bounds WorldBounds(const Bounds& local, const Matrix4x4& model);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace crumple
