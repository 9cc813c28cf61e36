#!/usr/bin/env python3
"""The second whirlpool derby, "DerbyWhirlpool2": a wider, deeper asphalt funnel, 110 m across
and 9 m deep, that turns the other way: orange and white bands spiral down clockwise, and a
`WhirlpoolPull` swings cars clockwise as it draws them in. Six concrete pillars stand on its
side, and in the eye a long steel sweeper turns round and round, batting away whatever reaches
it. Lamps ring the rim under a violet dusk.

    python3 tools/maps/DerbyWhirlpool2.py > data/scenes/DerbyWhirlpool2.json
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mapkit as mk  # noqa: E402
import derbykit as dk  # noqa: E402

DEPTH, FUNNEL_R, EYE_R = 9, 56, 14
WALL_IN, WALL_OUT, WALL_H = 55, 61, 5
GROUND = dk.funnel_height(DEPTH, FUNNEL_R, EYE_R)
ORANGE, WHITE = [0.95, 0.45, 0.08], [0.92, 0.92, 0.9]
PILLAR = [0.62, 0.6, 0.58]


def bands():
    args = dict(r0=EYE_R + 4, r1=WALL_IN - 3, steps=18, width=2.4, twist=-0.55)
    return mk.group("Bands", [dk.spiral_marks("Orange", GROUND, 4, color=ORANGE, **args),
                              dk.spiral_marks("White", GROUND, 4, color=WHITE, start_deg=45, **args)])


def pillars():
    """Six pillars on the funnel's side, half sunk into it."""
    parts = []
    for k in range(6):
        p = mk.polar([0, 0, 0], 27, 30 + 60 * k)
        p[1] = GROUND(p[0], p[2]) + 1.5
        parts.append(mk.block("Pillar%d" % k, p, [2.2, 4, 2.2], PILLAR, rotation=[0, 30 + 60 * k, 0]))
    return mk.group("Pillars", parts)


def lamps():
    """Eight lamps round the rim, their arms reaching over the funnel."""
    ring = []
    for b in range(0, 360, 45):
        p = mk.polar([0, 0, 0], WALL_OUT + 2.5, b)
        ring.append([p[0], p[2], (b + 180) % 360])
    return mk.obj("Lamps", components=[mk.comp("StreetLamp", points=ring, height=9, armLength=2.2, lights=True)])


def props():
    """The pull, clockwise, and the sweeper turning in the eye."""
    pull = dk.whirlpool_pull(DEPTH, WALL_IN, 16, pull=3, swirl=-2, core_radius=8)
    sweeper = mk.obj("Sweeper", position=[0, -DEPTH + 0.6, 0], components=[
        mk.comp("Block", size=[24, 0.8, 1], color=[0.75, 0.1, 0.1]),
        mk.comp("RotateRigidbody", m_EulerAngleVelocity=[0, 30, 0])])
    hub = mk.block("Hub", [0, -DEPTH + 0.5, 0], [2.5, 1, 2.5], [0.2, 0.2, 0.22])
    return [pull, sweeper, hub]


def main():
    views = [("Funnel", [0, 16, -72], [20, 0]),
             ("Sweeper", [-20, -1.2, -20], [14, 45]),
             ("Overview", [75, 40, 75], [30, 225])]
    scene = dk.arena_scene(
        atmosphere=mk.atmosphere(preset="evening", skyTop=[0.18, 0.12, 0.38], skyHorizon=[0.95, 0.52, 0.5],
                                 skyGround=[0.3, 0.2, 0.3], fogColor=[0.7, 0.45, 0.55], fogStart=120, fogEnd=650,
                                 sunAzimuth=280, sunElevation=10, sunIntensity=0.9),
        scenery_objects=[dk.funnel_ground(340, "asphalt", DEPTH, FUNNEL_R, EYE_R),
                         dk.funnel_wall(WALL_IN, WALL_OUT, WALL_H, 112), bands(), pillars(), lamps()],
        props=props(),
        spawn_radius=40, ground=GROUND,
        respawn=dk.respawn_volumes(WALL_OUT + 1, 130, sides=12, lowest=-DEPTH, ground=GROUND),
        barrel_places=dk.barrel_ring(34, 6, 0),
        view_places=views,
        places=[("Eye", [0, -DEPTH, 0], 0)])
    mk.write_scene(scene)


if __name__ == "__main__":
    main()
