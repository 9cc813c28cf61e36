#include "game/vehicle/merged_detail_level.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "game/vehicle/lod_group.h"
#include "platform/device.h"
#include "platform/render.h"
#include "platform/render/mesh_merge.h"

namespace crumple {
namespace {

// How far a piece may drift against the car (metres, and about a degree of turn) and still be
// drawn where the merge put it: parts on their hinges shift by a hair from step to step.
constexpr float kDrift = 0.02f;

bool Near(const Matrix4x4& a, const Matrix4x4& b) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            if (std::fabs(a.at(row, column) - b.at(row, column)) > kDrift) return false;
    return true;
}

Matrix4x4 WorldMatrix(const Transform& t) { return Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale()); }

const std::shared_ptr<Mesh>* MeshOf(const MeshRenderer& r) {
    auto* filter = r.GetComponent<MeshFilter>();
    return filter && filter->sharedMesh && !filter->sharedMesh->triangles.empty() ? &filter->sharedMesh : nullptr;
}

}  // namespace

int MergedDetailLevel::piecesApart() const {
    return static_cast<int>(std::count_if(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.moved; }));
}


// The near level's renderers on shown objects, but for the wheels and what they carry.
std::vector<MeshRenderer*> MergedDetailLevel::Candidates(const LODGroup& lod) const {
    std::vector<MeshRenderer*> found;
    if (lod.GetLODs().empty()) return found;
    for (const Ref<MeshRenderer>& r : lod.GetLODs().front().renderers) {
        if (!r || !r->gameObject().activeInHierarchy() || !r->sharedMaterial || !MeshOf(*r)) continue;
        bool onWheel = std::any_of(apart.begin(), apart.end(), [&](const Ref<GameObject>& a) {
            return a && r->transform().IsChildOf(a->transform());
        });
        if (!onWheel) found.push_back(r.get());
    }
    return found;
}

bool MergedDetailLevel::Stale(const std::vector<MeshRenderer*>& candidates) {
    bool sameSet = candidates.size() == pieces_.size() &&
                   std::equal(candidates.begin(), candidates.end(), pieces_.begin(),
                              [](MeshRenderer* r, const Piece& p) { return p.renderer.get() == r; });
    if (!sameSet) {
        pieces_.clear();  // shown, hidden or new pieces: everything merges afresh
        return true;
    }
    bool stale = false;
    const Matrix4x4 toCar = WorldMatrix(transform()).inverse();
    for (Piece& p : pieces_) {
        const MeshRenderer& r = *p.renderer;
        const std::shared_ptr<Mesh>& mesh = *MeshOf(r);
        if (mesh != p.mesh.lock() || mesh->version() != p.version || r.sharedMaterial.get() != p.material) stale = true;
        if (!p.moved && !Near(toCar * WorldMatrix(r.transform()), p.local)) {
            p.moved = true;
            stale = true;
        }
    }
    return stale;
}

void MergedDetailLevel::Merge(const std::vector<MeshRenderer*>& candidates) {
    std::vector<bool> moved(candidates.size(), false);
    for (std::size_t i = 0; i < pieces_.size() && i < candidates.size(); ++i) moved[i] = pieces_[i].moved;
    pieces_.clear();
    // One mesh per material and shadow switches, in the car's frame (the parts' own layer only
    // tells the physics what they hit).
    using Key = std::tuple<const Material*, bool, bool>;
    std::map<Key, std::pair<std::shared_ptr<Mesh>, MeshRenderer*>> groups;
    const Matrix4x4 toCar = WorldMatrix(transform()).inverse();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        MeshRenderer& r = *candidates[i];
        const std::shared_ptr<Mesh>& mesh = *MeshOf(r);
        Matrix4x4 local = toCar * WorldMatrix(r.transform());
        pieces_.push_back({Ref<MeshRenderer>(&r), mesh, mesh->version(), r.sharedMaterial.get(), local, moved[i]});
        if (moved[i]) continue;
        // The shadow map needs no materials: what casts goes into one caster mesh (keyed
        // without a material), and the meshes drawn by material cast nothing.
        bool caster = r.castShadows && r.sharedMaterial->shading != Material::Shading::Transparent;
        auto add = [&](const Key& key) {
            auto& [into, example] = groups[key];
            if (!into) into = std::make_shared<Mesh>();
            example = &r;
            AppendMesh(*into, *mesh, local);
        };
        add({r.sharedMaterial.get(), caster ? false : r.castShadows, r.receiveShadows});
        if (caster) add({nullptr, true, false});
    }
    for (Ref<MeshRenderer>& r : merged_) {
        if (!r) continue;
        r->setEnabled(false);  // it is drawn no more, though destroyed only at the frame's end
        Destroy(&r->gameObject());
    }
    merged_.clear();
    for (auto& [key, group] : groups) {
        auto& [mesh, example] = group;
        const Material* material = std::get<0>(key);
        mesh->name = material ? "MergedLook" : "MergedCasters";
        mesh->RecalculateBounds();
        if (!material) {
            mesh->normals.clear();  // the shadow map reads positions only
            mesh->uv.clear();
        }
        GameObject* go = GameObject::Create("MergedLook", &transform());
        go->layer = gameObject().layer;
        go->AddComponent<MeshFilter>()->sharedMesh = mesh;
        auto* renderer = go->AddComponent<MeshRenderer>();
        renderer->sharedMaterial = example->sharedMaterial;
        renderer->castShadows = std::get<1>(key);
        renderer->receiveShadows = std::get<2>(key);
        renderer->shadowsOnly = !material;
        renderer->setEnabled(false);
        merged_.emplace_back(renderer);
    }
    ++merges_;
}

// Merged: the merged meshes and the pieces apart show, the merged pieces hide. Not merged: the
// merged meshes hide and the pieces show as the near level has them.
void MergedDetailLevel::Show(bool merged) {
    for (Ref<MeshRenderer>& r : merged_) {
        if (r) r->setEnabled(merged);
    }
    for (Piece& p : pieces_) {
        if (p.renderer) p.renderer->setEnabled(!merged || p.moved);
    }
    showing_ = merged;
}

void MergedDetailLevel::LateUpdate() {
    auto* lod = GetComponent<LODGroup>();
    bool wanted = lod && !Application::isHeadless() && lod->currentLod() == 0 && lod->RelativeHeight() < belowHeight;
    if (!wanted) {
        if (!showing_) return;
        if (lod && lod->currentLod() == 0) {
            Show(false);
        } else {
            // The far level (or the culled car) has hidden the near pieces already.
            for (Ref<MeshRenderer>& r : merged_) {
                if (r) r->setEnabled(false);
            }
            showing_ = false;
        }
        return;
    }
    std::vector<MeshRenderer*> candidates = Candidates(*lod);
    if (merges_ == 0 || Stale(candidates)) Merge(candidates);
    Show(true);
}

void MergedDetailLevel::OnDisable() {
    if (showing_) Show(false);
}

}  // namespace crumple
