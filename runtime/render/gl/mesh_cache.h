#pragma once
// Vertex buffers of the meshes in view, kept on the GPU between frames and refreshed when a
// mesh's version moves. Dynamic meshes (dents) are rewritten in place: positions and normals
// always, texture coordinates and triangles only when they differ from what was uploaded.
// Entries of meshes that no longer exist are freed.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/mesh.h"
#include "runtime/render/gl/gl.h"
#include "runtime/render/render_backend.h"

namespace crumple::gl {

struct GpuMesh {
    GLuint vao = 0, positions = 0, normals = 0, uvs = 0, indices = 0;
    GLsizei indexCount = 0;
    bool hasNormals = false;
    bool hasUv = false;
};

class MeshCache {
public:
    explicit MeshCache(RenderStats& stats) : stats_(stats) {}
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The buffers of the mesh as it is now; nullptr for a mesh that cannot be drawn (the
    // reason is logged once per version).
    const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh);
    // Frees the entries whose mesh is gone; called once a frame.
    void Sweep();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Mesh> owner;
        GpuMesh gpu;
        std::uint64_t version = 0;
        std::size_t vertexCount = 0;
        bool dynamic = false;
        bool valid = false;
        std::vector<Vector2> uploadedUv;
        std::vector<int> uploadedTriangles;
    };
    void Create(Entry& e, const Mesh& mesh);
    void Update(Entry& e, const Mesh& mesh);
    static void Free(Entry& e);

    RenderStats& stats_;
    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace crumple::gl
