/*
 * Reads a map's road list into RoadSpec values, passes the component to RoadMesher to be built,
 * and tells whether a world point lies on a road. The "roads" setter sends each entry through
 * ReadRoad and ReadRoadKey, and a FieldError thrown there gains the key and then the road's index
 * on its way out. Prepare and Covers both work from the stored fields, so these have to be set
 * before either is called.
 */
#include "game/world/road_network.h"

#include "game/world/road_mesher.h"
#include "game/world/surface_materials.h"
#include "platform/engine/component_class.h"

namespace crumple {
namespace {

// Used only for the text of the unknown-key error. ReadRoadKey does its own comparisons, so a key
// added there needs an entry here too.
const char* const kRoadKeys[] = {"points",        "closed",     "width",       "lanes",        "kerbHeight",
                                 "pavementWidth", "centreLine", "edgeLines",   "material",     "kerbMaterial",
                                 "pavementMaterial", "centreMaterial", "crossings"};

std::string KnownKeys() {
    std::string text;
    for (const char* k : kRoadKeys) text += (text.empty() ? "" : ", ") + std::string(k);
    return text;
}

CentreLine ReadCentreLine(const FieldValue& v) {
    std::string name = v.String();
    if (name == "none") return CentreLine::None;
    if (name == "dashed") return CentreLine::Dashed;
    if (name == "solid") return CentreLine::Solid;
    if (name == "double") return CentreLine::Double;
    throw FieldError("\"" + name + "\" is not one of \"none\" \"dashed\" \"solid\" \"double\"");
}

void ReadRoadKey(RoadSpec& road, const std::string& key, const FieldValue& v) {
    if (key == "points") {
        road.points = ReadPolyline(v, 2);
    } else if (key == "closed") {
        road.closed = v.Bool();
    } else if (key == "width") {
        road.width = v.Float();
        // The range is tested in negated form so that NaN, which fails both comparisons, is
        // refused as well; the other float ranges here do the same.
        if (!(road.width >= 2 && road.width <= 60)) throw FieldError("goes from 2 to 60 metres");
    } else if (key == "lanes") {
        road.lanes = v.Int();
        if (road.lanes < 1 || road.lanes > 8) throw FieldError("goes from 1 to 8");
    } else if (key == "kerbHeight") {
        road.kerbHeight = v.Float();
        if (!(road.kerbHeight >= 0 && road.kerbHeight <= 0.5f)) throw FieldError("goes from 0 to 0.5 metres");
    } else if (key == "pavementWidth") {
        road.pavementWidth = v.Float();
        if (!(road.pavementWidth >= 0 && road.pavementWidth <= 20)) throw FieldError("goes from 0 to 20 metres");
    } else if (key == "centreLine") {
        road.centreLine = ReadCentreLine(v);
    } else if (key == "edgeLines") {
        road.edgeLines = v.Bool();
    } else if (key == "material") {
        road.material = ReadSurfaceMaterialName(v);
    } else if (key == "kerbMaterial") {
        road.kerbMaterial = ReadSurfaceMaterialName(v);
    } else if (key == "pavementMaterial") {
        road.pavementMaterial = ReadSurfaceMaterialName(v);
    } else if (key == "centreMaterial") {
        road.centreMaterial = ReadSurfaceMaterialName(v);
    } else if (key == "crossings") {
        road.crossings.clear();
        // Both counts are 2, so ReadRows refuses a row that is not exactly an x and a z, and
        // row[1] is there to read.
        for (const auto& row : ReadRows(v, 2, 2, "[x, z]")) road.crossings.push_back({row[0], row[1]});
    } else {
        throw FieldError("unknown key (known: " + KnownKeys() + ")");
    }
}

RoadSpec ReadRoad(const FieldValue& v) {
    if (!v.IsObject()) throw FieldError("expected a road: {\"points\": [[x, z], ...], \"width\": 8, ...}");
    // Keys left out of the file keep the defaults of RoadSpec.
    RoadSpec road;
    for (const std::string& key : v.Keys()) {
        try {
            ReadRoadKey(road, key, v[key]);
        } catch (const FieldError& e) {
            // A width of 70 in the third road is reported as: road 2, "width": goes from 2 to 60
            // metres.
            throw FieldError("\"" + key + "\": " + e.what());
        }
    }
    if (!v.Has("points")) throw FieldError("\"points\": missing; a road needs at least 2 points");
    // This waits until the loop is over because "closed" may be read before or after "points".
    if (road.closed && road.points.size() < 3) throw FieldError("\"points\": a closed road needs at least 3 points");
    return road;
}

}  // namespace

void RoadNetwork::Describe(ComponentClass<RoadNetwork>& c) {
    c.Setter("roads", "list of roads {points, width, lanes, kerbHeight, ...}", [](RoadNetwork& n, const FieldValue& v) {
        if (!v.IsArray()) throw FieldError("expected a list of roads");
        // The list is built aside and moved in at the end, so an error in one road leaves the
        // roads already held as they were.
        std::vector<RoadSpec> roads;
        for (std::size_t i = 0; i < v.size(); ++i) {
            try {
                roads.push_back(ReadRoad(v[i]));
            } catch (const FieldError& e) {
                throw FieldError("road " + std::to_string(i) + ", " + e.what());
            }
        }
        n.roads = std::move(roads);
    });
    c.Setter("chunkSize", "float metres", [](RoadNetwork& n, const FieldValue& v) {
        n.chunkSize = v.Float();
        RequirePositive(n.chunkSize, "chunkSize");
    });
    c.Setter("lift", "float metres", [](RoadNetwork& n, const FieldValue& v) {
        n.lift = v.Float();
        if (!(n.lift >= 0 && n.lift <= 1)) throw FieldError("lift goes from 0 to 1 metre");
    });
    c.Field("friction", &RoadNetwork::friction);
}

bool RoadNetwork::Covers(float x, float z) const {
    if (paths_.empty()) {
        // Made once and kept: paths_[r] belongs to roads[r], so the list has to stay the same
        // after the first call. Samples lie at most 3 metres apart.
        for (const RoadSpec& road : roads) paths_.emplace_back(road.points, road.closed, 3);
    }
    Vector3 at = transform().position();
    // Road points are relative to the object's position; the y of this plan vector holds z.
    Vector2 p{x - at.x, z - at.z};
    for (std::size_t r = 0; r < roads.size(); ++r) {
        // A default road reaches 4 + 0.3 + 2.5 = 6.8 m to each side of its centre line; with
        // kerbHeight 0 it reaches 6.5 m.
        float kerb = roads[r].kerbHeight > 0 ? 0.3f : 0;
        if (paths_[r].Covers(p, roads[r].width * 0.5f + kerb + roads[r].pavementWidth)) return true;
    }
    return false;
}

void RoadNetwork::Prepare() {
    RoadMesher mesher(*this);
    chunks_ = mesher.Build();
}

}  // namespace crumple
