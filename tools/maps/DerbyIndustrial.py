#!/usr/bin/env python3
"""The industrial derby, "DerbyIndustrial": an asphalt yard 120 m square closed by brick
warehouses on the north, a concrete factory hall with its chimneys on the west, a pipe rack and
storage tanks on the east and a steel fence with a swinging gate on the south. Container stacks
and loose crates to hide behind and smash, a tower crane turning overhead, a beam swinging out
of the hall, beacons blinking on the pipe rack, under a smoggy evening sky. The other derby
names that load this yard ("DerbyIndustrial2", "DerbyBombsAway", "DerbyHummers") use it as it
is; the bomb thrower's place is "Anchors/BombThrower", on the edge of the hall's roof.

    python3 tools/maps/DerbyIndustrial.py > data/scenes/DerbyIndustrial.json
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mapkit as mk  # noqa: E402
import derbykit as dk  # noqa: E402

HALF = 60
STACKS = [[0.55, 0.3, 0.15], [0.25, 0.3, 0.35], [0.6, 0.55, 0.2], [0.35, 0.4, 0.3]]
CRATE = [0.55, 0.38, 0.2]
CRANE_AT = [-34, 0, 34]


def ground():
    return mk.terrain(size=[360, 360], cellSize=8, chunkSize=180, material="asphalt", slopeMaterial="")


def markings():
    """Yellow paint on the yard: a line along the loading bays on the north and the bays' dividers."""
    paint = [0.9, 0.72, 0.1]
    lines = [dk.decor("BayLine", [0, 0.02, 44], [2 * HALF - 8, 0.02, 0.35], paint)]
    lines += [dk.decor("Bay%d" % k, [x, 0.02, (44 + HALF - 2) / 2], [0.3, 0.02, HALF - 46], paint)
              for k, x in enumerate(range(-48, 49, 12))]
    return mk.group("Markings", lines)


def warehouses():
    """Three brick warehouses along the north side, doors to the yard."""
    return mk.group("Warehouses", [
        mk.obj("Warehouse%d" % k, position=[x, 0, HALF + 11], rotation=[0, 180, 0], components=[mk.comp(
            "Building", width=38, depth=22, floors=3, floorHeight=4.5, facade="brick", facadeColor=c,
            windowSpacing=4.5, windowWidth=2.2, windowHeight=2.2, roofUnits=3)])
        for k, (x, c) in enumerate(((-40, [0.95, 0.8, 0.75]), (0, [0.85, 0.75, 0.7]), (40, [1, 0.88, 0.8])))])


def factory():
    """The concrete hall along the west side and its two chimneys."""
    hall = mk.obj("Hall", position=[-HALF - 13, 0, 0], rotation=[0, 90, 0], components=[mk.comp(
        "Building", width=110, depth=26, floors=4, floorHeight=5, facade="concrete", facadeColor=[0.8, 0.8, 0.78],
        windowSpacing=6, windowWidth=3.5, windowHeight=2.5, roofUnits=6)])
    chimneys = [mk.obj("Chimney%d" % k, position=[-HALF - 18, 0, z], components=[mk.comp(
        "Pipe", radius=1.8, sides=20, supportSpacing=0, material="brick", points=[[0, 0, 0], [0, 38, 0]])])
        for k, z in enumerate((-25, 15))]
    return mk.group("Factory", [hall] + chimneys)


def pipe_rack():
    """Along the east side: a rack of pipes overhead, a low one as the barrier, three tanks beyond."""
    x = HALF - 1
    pipes = [mk.obj("RackHigh", position=[x, 0, 0], components=[mk.comp(
                 "Pipe", radius=0.7, supportSpacing=8, points=[[0, 6, -HALF], [0, 6, HALF]])]),
             mk.obj("RackLow", position=[x + 2, 0, 0], components=[mk.comp(
                 "Pipe", radius=0.5, supportSpacing=8, points=[[0, 4, -HALF], [0, 4, HALF]], material="metal")]),
             mk.obj("Barrier", position=[x, 0, 0], components=[mk.comp(
                 "Pipe", radius=0.45, supportSpacing=0, points=[[0, 0.45, -HALF], [0, 0.45, HALF]], material="rusty_metal")])]
    tanks = [mk.obj("Tank%d" % k, position=[HALF + 16, 0, z], components=[mk.comp(
        "Pipe", radius=5, sides=32, supportSpacing=0, material="metal", points=[[0, 0, 0], [0, 16, 0]])])
        for k, z in enumerate((-30, 0, 30))]
    walls = mk.obj("Fences", components=[
        mk.comp("Fence", style="boards", height=3, postSpacing=3, postMaterial="metal", panelMaterial="rusty_metal",
                lines=[[[-HALF, -HALF], [-6, -HALF]], [[6, -HALF], [HALF, -HALF]]]),
        mk.comp("Fence", style="barrier", lines=[[[HALF - 2.5, -HALF], [HALF - 2.5, HALF]]])])
    return mk.group("East", pipes + tanks + [walls])


def cover():
    """Container stacks across the yard, fixed."""
    stacks = [mk.container_stack("Stack%d" % k, p, yaw, rows=1, columns=c, layers=l, colors=STACKS, material="rusty_metal")
              for k, (p, yaw, c, l) in enumerate((([14, 0, 8], 10, 2, 2), ([-10, 0, -14], 80, 1, 3),
                                                  ([40, 0, -40], 45, 3, 1), ([-44, 0, -44], 0, 2, 2)))]
    return mk.group("Cover", stacks)


def props():
    """The crane, the swinging beam, the gates, loose crates, a knock-over stack and beacons."""
    crane = mk.obj("Crane", position=CRANE_AT, components=[mk.comp("TowerCrane", height=26, jibLength=24, counterJibLength=8)],
                   children=[mk.obj("Jib", components=[mk.comp("CraneRotate", speed=6)])])
    beam = mk.template("Props/SwingingBeam", "Beam", position=[-HALF + 6, 0.9, 30],
                       components=[mk.comp("MovePosition", PosDelta=[5, 0, 0], Duration=2.5, DelayAtFinishPosition=1)])
    gates = [mk.template("Props/SwingGate", "Gate%s" % side, position=[x, 0, -HALF], rotation=[0, start, 0],
                         components=[mk.comp("TweenRotation", StartRotation=[0, start, 0], FinishRotation=[0, start + turn, 0],
                                             Duration=3, DelayAtFinishPosition=3)])
             for side, x, start, turn in (("West", -6, 0, -100), ("East", 6, 180, 100))]
    crates = []
    for k in range(8):
        p = [6 + 1.25 * (k % 4), 0.5 + (k // 4), -20]
        crates.append(mk.block("Crate%d" % k, p, [1.2, 1, 1.2], CRATE, mass=40))
    loose = mk.container_stack("KnockOver", [-6, 0, 42], 90, rows=1, columns=1, layers=3, mass=2500, colors=STACKS)
    beacons = [mk.template("Props/BlinkingBeacon", "Beacon%d" % k, position=[HALF - 1, 6.7, z]) for k, z in enumerate((-40, 0, 40))]
    return [crane, beam, mk.group("Gates", gates), mk.group("Crates", crates), loose, mk.group("Beacons", beacons)]


def main():
    views = [("Yard", [30, 9, -50], [12, -30]),
             ("Warehouses", [-10, 2.5, 8], [-4, 15]),
             ("Overview", [75, 48, -75], [33, -45])]
    scene = dk.arena_scene(
        atmosphere=mk.atmosphere(preset="evening", skyTop=[0.32, 0.3, 0.36], skyHorizon=[0.85, 0.6, 0.42],
                                 fogColor=[0.7, 0.55, 0.45], fogStart=90, fogEnd=550, sunAzimuth=250, sunElevation=18),
        scenery_objects=[ground(), markings(), warehouses(), factory(), pipe_rack(), cover()],
        props=props(),
        spawn_radius=28,
        respawn=dk.respawn_volumes(HALF + 2, 150, sides=4, height=40),
        barrel_places=[[10, 0], [-10, 8], [0, -12], [30, 30], [-38, -5], [45, 10], [15, -45]],
        view_places=views,
        places=[("Middle", [0, 0, 0], 0), ("BombThrower", [-HALF + 2, 23, 0], 90)])
    mk.write_scene(scene)


if __name__ == "__main__":
    main()
