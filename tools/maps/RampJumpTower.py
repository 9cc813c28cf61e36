#!/usr/bin/env python3
"""The ski-jump tower, "RampJumpTower": the start platform on the roof of a concrete tower
40 m up, a steep steel in-run down its face and a kicker at the foot that throws the car over
a green field into rows of stacked crates, drum pyramids and parked cars, with a wall of
containers at the far end. Stands along the field's side, hills round it.

    python3 tools/maps/RampJumpTower.py > data/scenes/RampJumpTower.json
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mapkit as mk  # noqa: E402
import rampkit as rk  # noqa: E402

TOP = 40
PROFILE = rk.in_run(TOP, platform=14, crest=25, slope_deg=-35, slope=45, curve=45, lip_deg=24, lip=4)
LIP_S = PROFILE[-1][0]
RIG = rk.Rig([0, TOP, -LIP_S], 0, PROFILE, width=9)


def tower():
    """The concrete tower under the start platform, a stair-like block of offices."""
    foot = RIG.at(7, 0)
    return mk.obj("Tower", position=foot, components=[mk.comp(
        "Building", width=16, depth=20, floors=10, floorHeight=4, facade="concrete",
        facadeColor=[0.86, 0.86, 0.9], roofEdge=0, roofUnits=0)])


def field():
    """What the car flies into, rows across its line from 35 m past the lip to the wall."""
    parts = []
    for k, x in enumerate((-9, 0, 9)):
        parts.append(rk.crate_stack("CrateWall%d" % k, [x, 0, 40 + 4 * (k % 2)], 0, 5, 3, points=30))
    for k, x in enumerate((-10, 0, 10)):
        parts.append(rk.drum_pyramid("Drums%d" % k, [x, 0, 55 + 3 * (k % 2)], 0, 4, points=40))
    cars = ["Golf", "Tocus", "Van_1", "GAZ24", "E21", "Jero"]
    for k, x in enumerate((-15, -9, -3, 3, 9, 15)):
        parts.append(rk.parked_car("Parked%d" % k, cars[k], [x, 0.1, 66 + 2 * (k % 2)], 90 if k % 2 else 270))
    for k, x in enumerate((-10, 0, 10)):
        parts.append(rk.crate_stack("CratePile%d" % k, [x, 0, 82], 0, 4, 4, points=40, size=1.4,
                                    color=[0.55, 0.5, 0.32]))
    parts.append(rk.containers("ContainerWall", [0, 0, 104], 90, points=120, rows=1, columns=6, layers=3,
                               size=[2.44, 2.59, 6.06], spacing=0.1))
    return mk.group("Field", parts)


def scenery():
    """Stands along the east side of the field, a fence round it, flags at the lip."""
    stands = mk.obj("Stands", position=[34, 0, 60], rotation=[0, 270, 0], components=[mk.comp(
        "Stands", length=70, tiers=10, roof=True, seatColor=[0.15, 0.35, 0.8])])
    fence = mk.obj("Fence", components=[mk.comp("Fence", style="boards", height=1.6, panelMaterial="wood",
                                                lines=[[[-28, -100], [-28, 135], [28, 135], [28, -100]]])])
    trees = mk.obj("Trees", components=[mk.comp(
        "Tree", style="conifer", seed=5, height=[8, 14],
        positions=mk.scatter(12, 70, -240, -200, 240, 240, [(-60, -140, 60, 150)]))])
    flags = [mk.block("Flag%d" % k, mk.add(RIG.lip, [side * 6, 3, 0]), [0.2, 6, 0.2], [0.95, 0.95, 0.95])
             for k, side in enumerate((-1, 1))]
    banners = [mk.block("Banner%d" % k, mk.add(RIG.lip, [side * 6.6, 5.2, 0]), [1.2, 1.4, 0.06], [1, 0.55, 0.1])
               for k, side in enumerate((-1, 1))]
    return mk.group("Scenery", [stands, fence, trees] + flags + banners)


def ground():
    return mk.terrain(size=[600, 600], cellSize=6, material="grass", slopeMaterial="dirt",
                      flats=[[-40, -130, 40, 150]], padBlend=20, roughness=0.8, roughnessScale=70, seed=4,
                      hills=[[-150, 120, 110, 30], [170, 60, 120, 38], [40, 260, 140, 45], [-120, -180, 90, 20]],
                      rimHeight=10)


def main():
    objects = rk.scene(
        mk.atmosphere(preset="day", sunAzimuth=210, sunElevation=45, fogStart=180, fogEnd=800),
        ground(), RIG, [tower(), field(), scenery()],
        extra_anchors=[("Landing", [0, 0, 55], 0)],
        view_places=[("Tower", [-34, 22, -70], [14, 60, 0]), ("Field", [22, 14, 20], [22, -25, 0]),
                     ("Lip", [10, 6, -12], [8, -35, 0])])
    mk.write_scene(objects)


if __name__ == "__main__":
    main()
