#!/usr/bin/env python3
"""The rooftop jump, "RampJumpRooftop": a steel ramp on the roof of a glass tower 42 m up
throws the car over a street and a row of low shops into the car park beyond, where parked
cars, crate piles and drums stand in rows in front of a wall of containers.

    python3 tools/maps/RampJumpRooftop.py > data/scenes/RampJumpRooftop.json
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mapkit as mk  # noqa: E402
import rampkit as rk  # noqa: E402

FLOORS, FLOOR_HEIGHT = 12, 3.5
ROOF = FLOORS * FLOOR_HEIGHT
PROFILE = rk.in_run(ROOF + 14, platform=10, crest=20, slope_deg=-30, slope=16, curve=22, lip_deg=10, lip=3)
LIP_S = PROFILE[-1][0]
RIG = rk.Rig([0, ROOF + 14, -LIP_S], 0, PROFILE, width=9, base=ROOF)
TOWER_DEPTH = 56  # the tower's footprint along the jump; its north face is under the lip


def tower():
    return mk.obj("Tower", position=[0, 0, -TOWER_DEPTH / 2], components=[mk.comp(
        "Building", width=30, depth=TOWER_DEPTH, floors=FLOORS, floorHeight=FLOOR_HEIGHT, facade="glass",
        facadeColor=[0.75, 0.85, 0.95], roofEdge=0, roofUnits=0)])


def start_scaffold():
    """The scaffold on the roof that carries the start platform."""
    foot = RIG.at(5, ROOF)
    height = PROFILE[0][1] - ROOF - 0.6
    return mk.block("StartScaffold", mk.add(foot, [0, height / 2, 0]), [10, height, 10], rk.STEEL)


def street_and_shops():
    """The street along the tower's front and a row of low shops across it."""
    road = mk.obj("Street", components=[mk.comp("RoadNetwork", roads=[
        {"points": [[-200, 10], [200, 10]], "width": 14, "lanes": 2},
        {"points": [[-60, 10], [-60, 150]], "width": 10, "lanes": 2},
    ])])
    shops = [mk.obj("Shop%d" % k, position=[x, 0, 34], components=[mk.comp(
        "Building", width=16, depth=14, floors=2, floorHeight=3.6, facade="brick",
        facadeColor=color, roofUnits=2)])
        for k, (x, color) in enumerate([(-27, [0.95, 0.8, 0.7]), (-9, [0.85, 0.9, 0.95]), (9, [0.95, 0.92, 0.75]),
                                        (27, [0.9, 0.75, 0.75])])]
    lamps = mk.obj("Lamps", components=[mk.comp("StreetLamp", spacing=25, lines=[[[-190, 2], [190, 2]]])])
    return mk.group("Street", [road, lamps] + shops)


def car_park():
    """The car park: a concrete apron, painted bays, parked cars in two rows, crates and drums
    between them, containers at the back."""
    parts = [mk.block("Apron", [0, 0.02, 95], [90, 0.04, 80], [0.46, 0.46, 0.48])]
    for row, z in enumerate((74, 98)):
        for k in range(9):
            x = -32 + 8 * k
            parts.append(mk.block("Bay%d_%d" % (row, k), [x - 4, 0.05, z], [0.15, 0.02, 6], [0.95, 0.95, 0.9]))
    kinds = ["Golf", "Tocus", "Van_1", "GAZ24", "E21", "Jero", "Camaro", "L06"]
    spots = [(-24, 74, 180), (-8, 74, 0), (8, 74, 180), (24, 74, 0), (0, 80, 90), (-16, 98, 0), (16, 98, 180),
             (32, 98, 0)]
    for k, ((x, z, yaw), kind) in enumerate(zip(spots, kinds)):
        parts.append(rk.parked_car("Parked%d" % k, kind, [x, 0.1, z], yaw))
    for k, (x, z, wide) in enumerate(((-16, 74, 3), (0, 71, 5), (16, 74, 3))):
        parts.append(rk.crate_stack("Crates%d" % k, [x, 0, z], 0, wide, 3, points=30))
    for k, (x, z) in enumerate(((-24, 98), (-8, 98), (0, 91), (8, 98), (24, 98))):
        parts.append(rk.drum_pyramid("Drums%d" % k, [x, 0, z], 0, 3, points=35))
    parts.append(rk.containers("ContainerWall", [0, 0, 124], 90, points=120, rows=1, columns=7, layers=2, spacing=0.1))
    return mk.group("CarPark", parts, position=[0, 0, -16])


def skyline():
    """Towers round the block, so the rooftop stands in a city."""
    spots = [(-70, -30, 16), (-70, 40, 9), (70, -20, 14), (75, 50, 7), (-40, -110, 11), (45, -100, 18), (0, 190, 13),
             (-80, 150, 6), (80, 150, 10)]
    return mk.group("Skyline", [mk.obj("Block%d" % k, position=[x, 0, z], components=[mk.comp(
        "Building", width=24, depth=24, floors=f, floorHeight=3.4, facade="concrete" if k % 2 else "glass",
        facadeColor=[0.8 + 0.05 * (k % 3), 0.82, 0.86], roofUnits=2)]) for k, (x, z, f) in enumerate(spots)])


def ground():
    return mk.terrain(size=[600, 600], cellSize=8, material="pavement", slopeMaterial="",
                      flats=[[-300, -300, 300, 300]], rimHeight=0)


def main():
    objects = rk.scene(
        mk.atmosphere(preset="day", sunAzimuth=160, sunElevation=40, fogStart=220, fogEnd=900),
        ground(), RIG, [tower(), start_scaffold(), street_and_shops(), car_park(), skyline(),
                        mk.boundary_walls(240, 3, [0.6, 0.6, 0.62])],
        extra_anchors=[("Landing", [0, 0, 58], 0)],
        view_places=[("Roof", [-26, ROOF + 20, -40], [18, 55, 0]), ("Street", [30, 8, 10], [6, -40, 0]),
                     ("CarPark", [34, 16, 60], [24, -40, 0])])
    mk.write_scene(objects)


if __name__ == "__main__":
    main()
