/*
 * Keeps a GPU copy of each mesh that is drawn and brings it up to date on request. Get finds the
 * entry by the mesh's address and, when the version has moved, passes the mesh through Drawable
 * and on to Create or Update; Update falls back to Create when the old buffers do not fit. Each
 * entry holds the texture coordinates and triangles last uploaded, so that unchanged ones are not
 * sent again. Uploads, Sweep and the destructor all need the GL context to be current.
 */
#include "runtime/render/gl/mesh_cache.h"

#include <stdexcept>

#include "platform/log.h"

namespace crumple::gl {
namespace {

static_assert(sizeof(Vector3) == 3 * sizeof(float) && sizeof(Vector2) == 2 * sizeof(float),
              "vertex arrays are uploaded as they are");

template <typename T>
GLsizeiptr Bytes(const std::vector<T>& v) {
    return static_cast<GLsizeiptr>(v.size() * sizeof(T));
}

// Stride 0 means tightly packed, and the null pointer is offset 0 in the bound buffer. The setting
// is recorded in the bound vertex array, so the mesh's own must be bound first.
void Attribute(GLuint index, GLuint buffer, int components) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, 0, nullptr);
}

bool Drawable(const Mesh& mesh) {
    try {
        mesh.Validate();
    } catch (const std::invalid_argument& e) {
        Log::Error(std::string("renderer: not drawing: ") + e.what());
        return false;
    }
    return true;
}

}  // namespace

MeshCache::~MeshCache() {
    for (auto& [key, e] : entries_) Free(e);
}

// GL ignores the name 0 when deleting, so this also works on an entry that has no buffers yet.
// Resetting the names keeps a later call from deleting them twice.
void MeshCache::Free(Entry& e) {
    GpuMesh& g = e.gpu;
    GLuint buffers[] = {g.positions, g.normals, g.uvs, g.indices};
    glDeleteBuffers(4, buffers);
    glDeleteVertexArrays(1, &g.vao);
    g = GpuMesh{};
}

void MeshCache::Create(Entry& e, const Mesh& mesh) {
    Free(e);
    GpuMesh& g = e.gpu;
    GLenum usage = mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.positions);
    glBindBuffer(GL_ARRAY_BUFFER, g.positions);
    glBufferData(GL_ARRAY_BUFFER, Bytes(mesh.vertices), mesh.vertices.data(), usage);
    Attribute(0, g.positions, 3);
    // Normals count only when there is one per vertex. Otherwise attribute 1 stays disabled and
    // the draw supplies a constant value for it.
    g.hasNormals = mesh.normals.size() == mesh.vertices.size();
    if (g.hasNormals) {
        glGenBuffers(1, &g.normals);
        glBindBuffer(GL_ARRAY_BUFFER, g.normals);
        glBufferData(GL_ARRAY_BUFFER, Bytes(mesh.normals), mesh.normals.data(), usage);
        Attribute(1, g.normals, 3);
    }
    g.hasUv = mesh.uv.size() == mesh.vertices.size();
    if (g.hasUv) {
        glGenBuffers(1, &g.uvs);
        glBindBuffer(GL_ARRAY_BUFFER, g.uvs);
        glBufferData(GL_ARRAY_BUFFER, Bytes(mesh.uv), mesh.uv.data(), GL_STATIC_DRAW);
        Attribute(2, g.uvs, 2);
    }
    glGenBuffers(1, &g.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, Bytes(mesh.triangles), mesh.triangles.data(), GL_STATIC_DRAW);
    g.indexCount = static_cast<GLsizei>(mesh.triangles.size());
    glBindVertexArray(0);
    e.vertexCount = mesh.vertices.size();
    e.dynamic = mesh.isDynamic();
    e.uploadedUv = mesh.uv;
    e.uploadedTriangles = mesh.triangles;
    ++stats_.meshUploads;
}

void MeshCache::Update(Entry& e, const Mesh& mesh) {
    GpuMesh& g = e.gpu;
    // glBufferSubData cannot enlarge a buffer: going from 100 to 120 vertices would write 1440
    // bytes into 1200. Any change in counts or in the arrays present therefore rebuilds
    // everything.
    bool sameShape = mesh.vertices.size() == e.vertexCount &&
                     (mesh.normals.size() == mesh.vertices.size()) == g.hasNormals &&
                     (mesh.uv.size() == mesh.vertices.size()) == g.hasUv &&
                     mesh.triangles.size() == e.uploadedTriangles.size();
    if (!e.dynamic || !mesh.isDynamic() || !sameShape) {
        Create(e, mesh);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, g.positions);
    glBufferSubData(GL_ARRAY_BUFFER, 0, Bytes(mesh.vertices), mesh.vertices.data());
    if (g.hasNormals) {
        glBindBuffer(GL_ARRAY_BUFFER, g.normals);
        glBufferSubData(GL_ARRAY_BUFFER, 0, Bytes(mesh.normals), mesh.normals.data());
    }
    if (g.hasUv && mesh.uv != e.uploadedUv) {
        glBindBuffer(GL_ARRAY_BUFFER, g.uvs);
        glBufferSubData(GL_ARRAY_BUFFER, 0, Bytes(mesh.uv), mesh.uv.data());
        e.uploadedUv = mesh.uv;
    }
    if (mesh.triangles != e.uploadedTriangles) {
        // The index buffer binding belongs to the bound vertex array: bind this mesh's own, or
        // the rewrite would hang these indices on whichever mesh was drawn last.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, Bytes(mesh.triangles), mesh.triangles.data());
        glBindVertexArray(0);
        e.uploadedTriangles = mesh.triangles;
    }
    ++stats_.vertexUpdates;
}

// The mesh must not be null. The pointer returned stays good while other meshes are added, since
// map nodes do not move, but not once Sweep has removed the entry.
const GpuMesh* MeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    auto [it, inserted] = entries_.try_emplace(mesh.get());
    Entry& e = it->second;
    // A new mesh at the address of a freed one starts from scratch.
    bool stale = !inserted && e.owner.lock() != mesh;
    if (inserted || stale || e.version != mesh->version()) {
        // An entry whose versions so far were all undrawable has no vertex array, so Update would
        // have nothing to write into.
        bool firstUpload = inserted || stale || !e.gpu.vao;
        e.owner = mesh;
        e.version = mesh->version();
        e.valid = Drawable(*mesh);
        if (e.valid) firstUpload ? Create(e, *mesh) : Update(e, *mesh);
    }
    return e.valid ? &e.gpu : nullptr;
}

void MeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            // Entry has no destructor that releases GL objects, so they must be freed before the
            // erase.
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace crumple::gl
