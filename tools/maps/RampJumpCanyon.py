#!/usr/bin/env python3
"""The canyon jump, "RampJumpCanyon": a long timber in-run down from a scaffold on the desert
floor, a kicker at the canyon's rim, a river at the bottom of the gorge, and on the far rim a
yard of drums and crates in front of a wall of stacked containers. A short jump ends in the
gorge.

    python3 tools/maps/RampJumpCanyon.py > data/scenes/RampJumpCanyon.json
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mapkit as mk  # noqa: E402
import rampkit as rk  # noqa: E402

TOP = 30
PROFILE = rk.in_run(TOP, platform=14, crest=40, slope_deg=-18, slope=70, curve=45, lip_deg=14, lip=5)
LIP_S = PROFILE[-1][0]
RIG = rk.Rig([0, TOP, -LIP_S], 0, PROFILE, width=10)

GORGE_Z, GORGE_WIDTH, GORGE_DEPTH = 22, 34, 16  # the canyon across the flight, from the lip
TIMBER = [0.55, 0.38, 0.22]
ROCK = [0.62, 0.42, 0.3]


def start_tower():
    """The scaffold under the start platform, boarded in timber."""
    foot = RIG.at(7, 0)
    return mk.group("StartTower", [
        mk.block("Frame", mk.add(foot, [0, (TOP - 0.6) / 2, 0]), [12, TOP - 0.6, 16], TIMBER),
        mk.block("Banner", mk.add(RIG.at(-0.2, TOP - 6), [0, 0, 0]), [10, 4, 0.2], [0.9, 0.25, 0.1]),
    ])


def far_rim():
    """The yard on the far rim: drums, crates and the container wall behind them."""
    parts = []
    for k, x in enumerate((-9, 0, 9)):
        parts.append(rk.drum_pyramid("Drums%d" % k, [x, 0, 50 + 3 * (k % 2)], 0, 4, points=40))
    for k, x in enumerate((-16, -8, 0, 8, 16)):
        parts.append(rk.crate_stack("Crates%d" % k, [x, 0, 62 + 2 * (k % 2)], 0, 4, 3, points=30))
    parts.append(rk.containers("ContainerWall", [0, 0, 80], 90, points=150, rows=1, columns=8, layers=3,
                               spacing=0.1, colors=[[0.72, 0.2, 0.14], [0.15, 0.34, 0.58], [0.86, 0.62, 0.16],
                                                    [0.2, 0.48, 0.3]]))
    parts.append(rk.containers("ContainerTower", [-24, 0, 72], 0, points=80, rows=1, columns=1, layers=4))
    parts.append(rk.containers("ContainerTowerEast", [24, 0, 72], 0, points=80, rows=1, columns=1, layers=4))
    return mk.group("FarRim", parts)


def scenery():
    """The river in the gorge, boulders on the rims, cacti-like dry trees, rim flags."""
    river = mk.obj("River", components=[mk.comp("Water", level=-GORGE_DEPTH + 3,
                                                areas=[[-300, GORGE_Z - 6, 300, GORGE_Z + 6]])])
    rocks = [mk.block("Boulder%d" % k, [x, 1.2, z], [3 + k % 3, 2.4 + k % 2, 3], ROCK, rotation=[0, 17 * k, 0])
             for k, (x, z) in enumerate([(-30, -4), (28, -6), (-40, 40), (38, 44), (-22, 100), (30, 98)])]
    trees = mk.obj("Trees", components=[mk.comp(
        "Tree", style="broadleaf", seed=17, height=[4, 7],
        positions=mk.scatter(3, 40, -220, -200, 220, 220, [(-40, -140, 40, 110), (-300, GORGE_Z - 25, 300, GORGE_Z + 25)]))])
    flags = [mk.block("RimFlag%d" % k, mk.add(RIG.lip, [side * 7, 3, 0]), [0.2, 6, 0.2], [0.95, 0.95, 0.95])
             for k, side in enumerate((-1, 1))]
    return mk.group("Scenery", [river, trees] + rocks + flags)


def ground():
    return mk.terrain(size=[700, 700], cellSize=5, material="sand", slopeMaterial="dirt", slopeAngle=28,
                      banks=[[-340, GORGE_Z, 340, GORGE_Z, GORGE_WIDTH, -GORGE_DEPTH]],
                      flats=[[-40, -140, 40, -6], [-45, 40, 45, 120]], padBlend=12, roughness=1.5,
                      roughnessScale=60, seed=23,
                      hills=[[-200, -150, 120, 35], [210, -120, 110, 28], [0, 300, 160, 50], [-260, 200, 90, 30]],
                      rimHeight=12)


def main():
    objects = rk.scene(
        mk.atmosphere(preset="evening", sunAzimuth=250, sunElevation=28, fogStart=200, fogEnd=900),
        ground(), RIG, [start_tower(), far_rim(), scenery()],
        extra_anchors=[("Landing", [0, 0, 50], 0)],
        view_places=[("InRun", [-32, 24, -90], [12, 55, 0]), ("Gorge", [34, 10, 6], [12, -60, 0]),
                     ("FarRim", [26, 12, 40], [20, -35, 0])])
    mk.write_scene(objects)


if __name__ == "__main__":
    main()
