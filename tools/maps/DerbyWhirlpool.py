#!/usr/bin/env python3
"""The whirlpool derby, "DerbyWhirlpool": a concrete funnel 90 m across, 7 m deep, with blue
bands spiralling down to a turntable in its eye. A `WhirlpoolPull` draws every car down and
round towards the middle, so a fight always ends up in the eye. A banked wall rings the rim,
flags stand round it and a park beyond, a bright summer sky over all.

    python3 tools/maps/DerbyWhirlpool.py > data/scenes/DerbyWhirlpool.json
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mapkit as mk  # noqa: E402
import derbykit as dk  # noqa: E402

DEPTH, FUNNEL_R, EYE_R = 7, 45, 9
WALL_IN, WALL_OUT, WALL_H = 44, 50, 4
GROUND = dk.funnel_height(DEPTH, FUNNEL_R, EYE_R)
BANDS = [0.1, 0.45, 0.85]
FLAG_COLOURS = ([0.95, 0.25, 0.2], [1, 0.85, 0.1], [0.2, 0.7, 0.3], [0.15, 0.45, 0.9])


def flags():
    """A ring of flag poles along the rim."""
    parts = []
    for k in range(16):
        bearing = 22.5 * k
        p = mk.polar([0, 0, 0], WALL_OUT + 3, bearing, 0)
        parts.append(mk.obj("Flag%d" % k, position=p, rotation=[0, bearing, 0], children=[
            mk.block("Pole", [0, 4, 0], [0.2, 8, 0.2], [0.85, 0.85, 0.88]),
            dk.decor("Cloth", [0.9, 7.2, 0], [1.6, 1, 0.05], FLAG_COLOURS[k % 4])]))
    return mk.group("Flags", parts)


def trees():
    """A park round the arena, so the rim has a skyline."""
    ring = [p for p in mk.scatter(9, 90, -130, -130, 130, 130, [(-62, -62, 62, 62)])]
    return mk.obj("Park", components=[mk.comp("Tree", style="broadleaf", seed=4, positions=ring, height=[7, 12])])


def props():
    """The pull itself and the turntable in the eye."""
    pull = dk.whirlpool_pull(DEPTH, WALL_IN, 14, pull=2.5, swirl=1.5, core_radius=6)
    table = mk.template("Props/Turntable", "Turntable", position=[0, -DEPTH + 0.2, 0])
    return [pull, table]


def main():
    views = [("Funnel", [0, 14, -58], [22, 0]),
             ("Eye", [14, -3.5, -14], [12, -45]),
             ("Overview", [-62, 34, 62], [32, 135])]
    scene = dk.arena_scene(
        atmosphere=mk.atmosphere(preset="day", skyTop=[0.1, 0.42, 0.85], skyHorizon=[0.62, 0.85, 0.95],
                                 fogColor=[0.62, 0.85, 0.95], fogStart=150, fogEnd=700, sunAzimuth=160,
                                 sunElevation=58),
        scenery_objects=[dk.funnel_ground(300, "concrete", DEPTH, FUNNEL_R, EYE_R),
                         dk.funnel_wall(WALL_IN, WALL_OUT, WALL_H, 96),
                         dk.spiral_marks("Bands", GROUND, 6, 13, 40, 18, 2.2, BANDS, twist=0.6),
                         flags(), trees()],
        props=props(),
        spawn_radius=33, ground=GROUND,
        respawn=dk.respawn_volumes(WALL_OUT + 1, 110, sides=12, lowest=-DEPTH, ground=GROUND),
        barrel_places=dk.barrel_ring(24, 6, 30),
        view_places=views,
        places=[("Eye", [0, -DEPTH, 0], 0)])
    mk.write_scene(scene)


if __name__ == "__main__":
    main()
