#pragma once
// Railway track along polylines: a gravel bed on the ground, wooden sleepers across it and two
// steel rails on them, built together into chunked meshes ("Track i,j"). The bed and rails are
// solid. Where the track crosses one of the map's roads it is a level crossing: no bed or
// sleepers there, and the rails stand just over the road.
#include <vector>

#include "game/world/shape_fields.h"
#include "platform/engine.h"

namespace crumple {

class RailTrack : public Component {
public:
    static void Describe(ComponentClass<RailTrack>& c);

    std::vector<std::vector<LinePoint>> lines;
    float gauge = 1.435f;  // between the rails, metres
    float sleeperSpacing = 0.65f;
    float bedWidth = 3.4f;  // the gravel bed; 0: none
    bool solid = true;
    float chunkSize = 400;

    void Prepare() override;

    int chunkCount() const { return chunks_; }

private:
    int chunks_ = 0;
};

}  // namespace crumple
