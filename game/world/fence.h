#pragma once
// Fences along polylines: posts every `postSpacing` metres on the ground, and between them two
// rails, a board wall or a steel crash barrier. Solid by default (cars hit them). All the lines
// of one component are built together, gathered in chunks ("Fence i,j").
#include <string>
#include <vector>

#include "game/world/shape_fields.h"
#include "platform/engine.h"

namespace crumple {

class Fence : public Component {
public:
    static void Describe(ComponentClass<Fence>& c);
    enum class Style { Rails, Boards, Barrier };

    std::vector<std::vector<LinePoint>> lines;
    Style style = Style::Rails;
    float height = 1.2f;  // posts and boards; a barrier stands 0.75 m whatever this says
    float postSpacing = 2.5f;
    std::string postMaterial = "wood";
    std::string panelMaterial = "wood";
    bool solid = true;
    float chunkSize = 400;

    void Prepare() override;

    int chunkCount() const { return chunks_; }

private:
    int chunks_ = 0;
};

}  // namespace crumple
