#pragma once
// Trees at a list of positions, all built together into chunked meshes ("Trees i,j": a bark
// part, a leaves part and the trunks' collider), so a wood of hundreds costs a few draw calls.
// Each tree's shape, size and lean come from the seed and its place in the list: broadleaf
// trees carry a crown of lumpy blobs, conifers three tiers of cones.
#include <cstdint>
#include <vector>

#include "game/world/shape_fields.h"
#include "platform/engine.h"

namespace crumple {

class Tree : public Component {
public:
    static void Describe(ComponentClass<Tree>& c);
    enum class Style { Mixed, Broadleaf, Conifer };

    std::vector<LinePoint> positions;  // [x, z] on the ground, or [x, y, z]
    Style style = Style::Mixed;
    Vector2 height{6, 11};  // metres, smallest and largest
    std::uint32_t seed = 1;
    bool solid = true;  // the trunks stop cars
    float chunkSize = 400;

    void Prepare() override;

    int chunkCount() const { return chunks_; }

private:
    int chunks_ = 0;
};

}  // namespace crumple
