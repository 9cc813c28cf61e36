#pragma once
// Small meshes that a frame draws alone (props of a few boxes, each box in its own size, so no
// two share a mesh to be drawn as copies) are merged into one mesh per look, moved into the
// world on the CPU: a few thousand vertices a frame cost far less than a hundred draws. The
// merged meshes are kept from frame to frame, so their buffers are rewritten in place. Dented
// (dynamic) meshes keep their own buffers.
#include <memory>
#include <vector>

#include "runtime/render/frame_view.h"

namespace crumple::gl {

class SmallMeshes {
public:
    static constexpr std::size_t kMaxVertices = 512;

    // The items with each group of small meshes that share a look (material and shadow
    // switches; with `anyLook` every small mesh in one group, as the shadow map wants) and have
    // no copy in that look to be drawn with, in the place of its nearest member, as one item.
    std::vector<DrawItem> Merge(const std::vector<DrawItem>& items, bool anyLook);

private:
    std::shared_ptr<Mesh> Pooled(std::size_t index);

    std::vector<std::shared_ptr<Mesh>> pool_;
};

}  // namespace crumple::gl
