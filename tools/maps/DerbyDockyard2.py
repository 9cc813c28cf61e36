#!/usr/bin/env python3
"""The dockyard derby, "DerbyDockyard2": a concrete quay 110 m square with open water along its
east and south edges (a ship moored on the east side), walls of stacked containers on the other
two, two tower cranes turning over it, a container carrier shuttling along the north wall, a
loose stack in the middle to smash, bollards and beacons on the quay's edge, under a grey sky.
A car pushed into the water is handed back onto the quay.

    python3 tools/maps/DerbyDockyard2.py > data/scenes/DerbyDockyard2.json
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mapkit as mk  # noqa: E402
import derbykit as dk  # noqa: E402

EDGE = 55            # the quay's water edges, east (x) and south (-z)
WALL = 58            # the container walls, west (-x) and north (z)
BED, LEVEL = -6, -1.2
FORTY = [2.44, 2.59, 12.19]
QUAY = [0.52, 0.5, 0.47]
HULL = [0.18, 0.2, 0.24]
HULL_RED = [0.55, 0.12, 0.1]
BRIDGE = [0.92, 0.92, 0.9]
STACK_COLOURS = [[0.75, 0.2, 0.15], [0.15, 0.35, 0.6], [0.2, 0.5, 0.3], [0.85, 0.6, 0.1], [0.55, 0.55, 0.58]]


def ground():
    basins = [[EDGE + 1, -220, 220, 220, BED], [-220, -220, 220, -EDGE - 1, BED]]
    return mk.terrain(size=[440, 440], cellSize=4, chunkSize=220, material="concrete", slopeMaterial="", flats=basins,
                      padBlend=1)


def quay_edges():
    """The quay walls down to the bed, the bollards on the edge and the water beyond."""
    h = EDGE
    depth = -BED + 0.1
    parts = [mk.block("QuayWallEast", [h + 0.5, -depth / 2, -0.5], [1, depth, 2 * h + 1], QUAY),
             mk.block("QuayWallSouth", [0, -depth / 2, -h - 0.5], [2 * h + 2, depth, 1], QUAY)]
    for i, t in enumerate(range(-48, 56, 8)):
        parts.append(mk.block("BollardEast%d" % i, [h - 0.6, 0.35, t], [0.5, 0.7, 0.5], [0.12, 0.12, 0.13]))
        parts.append(mk.block("BollardSouth%d" % i, [t, 0.35, -h + 0.6], [0.5, 0.7, 0.5], [0.12, 0.12, 0.13]))
    water = mk.obj("Water", components=[mk.comp("Water", level=LEVEL, areas=[[EDGE + 1, -220, 220, 220],
                                                                             [-220, -220, EDGE + 1, -EDGE - 1]])])
    return mk.group("QuayEdges", parts + [water])


def container_walls():
    """Forty-foot boxes two high along the west and north sides, and a few stacks for cover."""
    walls = [mk.container_stack("WallWest", [-WALL, 0, 0], 0, rows=9, columns=1, layers=2, size=FORTY, spacing=0.3,
                                colors=STACK_COLOURS),
             mk.container_stack("WallNorth", [0, 0, WALL], 90, rows=9, columns=1, layers=2, size=FORTY, spacing=0.3,
                                colors=STACK_COLOURS)]
    cover = [mk.container_stack("Cover%d" % k, mk.polar([0, 0, 0], 18, b, 0), b + 90, rows=1, columns=1, layers=2,
                                colors=STACK_COLOURS) for k, b in enumerate((135, 315))]
    return mk.group("Containers", walls + cover)


def ship():
    """A container ship moored along the east quay: hull, deck cargo, the bridge and its funnel."""
    x = EDGE + 12
    deck = 3.5
    parts = [mk.block("Hull", [x, (BED + deck) / 2, 0], [16, deck - BED, 96], HULL),
             mk.block("Waterline", [x, LEVEL + 0.6, 0], [16.1, 1.2, 96.1], HULL_RED),
             mk.block("Bridge", [x, deck + 5, -38], [14, 10, 8], BRIDGE),
             mk.block("Funnel", [x, deck + 12, -42], [3, 5, 3], HULL_RED)]
    for k in range(5):
        parts.append(mk.container_stack("Deck%d" % k, [x, deck, -22 + 14 * k], 0, rows=1, columns=5, layers=2, size=FORTY,
                                        spacing=0.2, colors=STACK_COLOURS))
    return mk.group("Ship", parts)


def props():
    """Two cranes turning, the carrier shuttling along the north wall, the loose stack in the
    middle and beacons on the quay's corners."""
    cranes = [mk.obj("Crane%d" % k, position=p, components=[mk.comp("TowerCrane", height=32, jibLength=30, counterJibLength=9)],
                     children=[mk.obj("Jib", components=[mk.comp("CraneRotate", speed=s)])])
              for k, (p, s) in enumerate((([40, 0, 40], 5), ([-40, 0, -40], -4)))]
    carrier = mk.obj("Carrier", position=[10, 0, WALL - 9], components=[
        mk.comp("MovePosition", PosDelta=[22, 0, 0], Duration=7, DelayAtFinishPosition=1.5)], children=[
        mk.block("Frame", [0, 3.6, 0], [3.6, 0.6, 13], [0.85, 0.55, 0.1]),
        mk.block("Box", [0, 0.75 + FORTY[1] / 2, 0], FORTY, [0.15, 0.35, 0.6]),
        mk.block("LegNW", [-1.6, 1.8, 6], [0.4, 3.6, 0.4], [0.85, 0.55, 0.1]),
        mk.block("LegNE", [1.6, 1.8, 6], [0.4, 3.6, 0.4], [0.85, 0.55, 0.1]),
        mk.block("LegSW", [-1.6, 1.8, -6], [0.4, 3.6, 0.4], [0.85, 0.55, 0.1]),
        mk.block("LegSE", [1.6, 1.8, -6], [0.4, 3.6, 0.4], [0.85, 0.55, 0.1])])
    loose = mk.container_stack("LooseStack", [0, 0, 0], 30, rows=1, columns=2, layers=2, mass=2500, colors=STACK_COLOURS)
    beacons = [mk.template("Props/BlinkingBeacon", "Beacon%d" % k, position=p)
               for k, p in enumerate(([EDGE - 1.5, 0, EDGE - 4], [EDGE - 1.5, 0, -EDGE + 1.5], [-EDGE + 4, 0, -EDGE + 1.5]))]
    return cranes + [carrier, loose, mk.group("Beacons", beacons)]


def basin_respawners():
    """A car in the water is handed back onto the quay on that side."""
    top, bottom = LEVEL - 0.3, BED - 2
    mid, height = (top + bottom) / 2, top - bottom
    return [dk.respawner("BasinEast", [140, mid, 0], [168, height, 440], [30, 3, 0]),
            dk.respawner("BasinSouth", [-82, mid, -140], [276, height, 168], [0, 3, -30])]


def main():
    views = [("Quay", [-30, 10, -40], [14, 50]),
             ("Ship", [30, 3, -20], [2, 60]),
             ("Overview", [-70, 45, -75], [32, 42])]
    respawn = dk.respawn_volumes(WALL + 2, 150, sides=4, height=40, lowest=BED)
    respawn["children"] += basin_respawners()
    scene = dk.arena_scene(
        atmosphere=mk.atmosphere(preset="overcast", fogStart=120, fogEnd=700, sunAzimuth=230, sunElevation=35,
                                 sunIntensity=0.75),
        scenery_objects=[ground(), quay_edges(), container_walls(), ship()],
        props=props(),
        spawn_radius=30, spawn_start=22.5,
        respawn=respawn,
        barrel_places=[[EDGE - 6, 20], [EDGE - 6, -20], [20, -EDGE + 6], [-20, -EDGE + 6], [-30, 30], [12, 12], [-12, -12]],
        view_places=views,
        places=[("Middle", [0, 0, 0], 0)])
    mk.write_scene(scene)


if __name__ == "__main__":
    main()
