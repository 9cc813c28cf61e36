#pragma once
// A free-ride map's generated world for the benchmarks: a 1.4 km square of rolling ground with
// hills, banks, pads and a rim, and a grid of twenty streets over it with lamps along them,
// fences and 500 trees.
#include "game/world/fence.h"
#include "game/world/road_network.h"
#include "game/world/street_lamp.h"
#include "game/world/terrain.h"
#include "game/world/tree.h"
#include "platform/engine.h"

namespace crumple::bench {

inline Terrain* MapGround() {
    auto* t = GameObject::Create("Ground")->AddComponent<Terrain>();
    t->shape.size = {1400, 1400};
    t->shape.cellSize = 5;
    t->shape.roughness = 1.5f;
    t->shape.rimHeight = 12;
    for (int i = 0; i < 40; ++i) {
        float x = static_cast<float>((i * 337) % 1200 - 600), z = static_cast<float>((i * 571) % 1200 - 600);
        t->shape.hills.push_back({x, z, 30.0f + static_cast<float>(i % 5) * 10, static_cast<float>(i % 7) - 2});
        t->shape.pads.push_back({z, x, 15, 0});
    }
    for (int i = 0; i < 10; ++i) t->shape.banks.push_back({-500, -400.0f + 80 * i, -300, -420.0f + 80 * i, 20, 5});
    return t;
}

// Ten streets each way, 140 m apart, across the whole map, with a lamp every 30 m on one side.
inline void StreetGrid() {
    auto* roads = GameObject::Create("Roads")->AddComponent<RoadNetwork>();
    auto* lamps = GameObject::Create("Lamps")->AddComponent<StreetLamp>();
    auto* fences = GameObject::Create("Fences")->AddComponent<Fence>();
    for (int i = 0; i < 10; ++i) {
        float at = -630.0f + 140.0f * static_cast<float>(i);
        RoadSpec street;
        street.points = {{-680, at}, {680, at}};
        street.width = 10;
        roads->roads.push_back(street);
        street.points = {{at, -680}, {at, 680}};
        street.width = 8;
        roads->roads.push_back(street);
        lamps->lines.push_back({{-680, at - 7}, {680, at - 7}});
        fences->lines.push_back({{at + 10, -600}, {at + 10, -500}, {at + 60, -500}});
    }
    auto* trees = GameObject::Create("Trees")->AddComponent<Tree>();
    for (int i = 0; i < 500; ++i) {
        trees->positions.push_back({static_cast<float>((i * 389) % 1300 - 650), static_cast<float>((i * 613) % 1300 - 650), 0, false});
    }
}

}  // namespace crumple::bench
