#!/usr/bin/env python3
"""The stadium derby, "DerbyStadium": a dirt floor 80 m across inside a low banked concrete
wall, twelve stands round it under floodlights on a night sky, tyre walls and two wrecks on
the floor, a jumbotron turning high over the middle and beacons blinking on the wall.

    python3 tools/maps/DerbyStadium.py > data/scenes/DerbyStadium.json
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mapkit as mk  # noqa: E402
import derbykit as dk  # noqa: E402

FLOOR_R, WALL_R, WALL_H = 40, 46, 3.5   # the bank starts at FLOOR_R and tops out at WALL_R
STAND_R = 53                            # the stands' front walls
SEATS = ([0.85, 0.12, 0.12], [0.95, 0.78, 0.1])
MAST = [0.45, 0.45, 0.5]


def ground():
    return mk.terrain(size=[320, 320], cellSize=8, material="dirt", slopeMaterial="")


def wall():
    return mk.obj("Wall", tag="wall", components=[mk.comp(
        "Bowl", innerRadius=FLOOR_R, outerRadius=WALL_R, height=WALL_H, rim=1.5, segments=96,
        material="concrete", rimMaterial="kerb")])


def stands():
    """Twelve stands on a ring facing the middle, the ones on the long axis roofed."""
    parts = []
    for k in range(12):
        bearing = 30 * k
        parts.append(mk.obj("Stand%d" % k, position=mk.polar([0, 0, 0], STAND_R, bearing, 0), rotation=[0, bearing, 0],
                            components=[mk.comp("Stands", length=27.5, tiers=16, tierDepth=0.9, tierHeight=0.55,
                                                baseHeight=3, roof=k % 6 in (0, 1, 5), seatColor=SEATS[k % 2])]))
    return mk.group("Stands", parts)


def floodlights():
    """Eight masts behind the stands with their lamps turned to the floor."""
    masts, lamps = [], []
    for k in range(8):
        bearing = 22.5 + 45 * k
        p = mk.polar([0, 0, 0], 72, bearing, 0)
        masts.append(mk.block("Mast%d" % k, [p[0], 14, p[2]], [1, 28, 1], MAST))
        head = mk.polar([0, 0, 0], 70, bearing, 28.5)
        masts.append(mk.block("Head%d" % k, head, [6, 3, 0.6], [1, 0.97, 0.85], rotation=[-20, bearing, 0]))
        at = mk.polar([0, 0, 0], 62, bearing, 0)
        lamps.append([at[0], at[2], (bearing + 180) % 360])
    light = mk.obj("FloorLights", components=[mk.comp("StreetLamp", points=lamps, height=24, armLength=3, lights=True)])
    return mk.group("Floodlights", masts + [light])


def floor_pieces():
    """Tyre walls across the four quarters and two wrecks to push about the floor."""
    parts = [dk.tyre_wall("TyresNE", mk.polar([0, 0, 0], 18, 45, 0), 45, 5),
             dk.tyre_wall("TyresSW", mk.polar([0, 0, 0], 18, 225, 0), 225, 5),
             dk.tyre_wall("TyresNW", mk.polar([0, 0, 0], 26, 315, 0), 315, 3),
             dk.tyre_wall("TyresSE", mk.polar([0, 0, 0], 26, 135, 0), 135, 3),
             dk.wreck("WreckEast", mk.polar([0, 0, 0], 10, 100, 0), 30, [0.3, 0.35, 0.55]),
             dk.wreck("WreckWest", mk.polar([0, 0, 0], 12, 280, 0), 200, [0.55, 0.3, 0.2])]
    return mk.group("Floor", parts)


def props():
    """What moves or blinks: the jumbotron over the middle and the beacons on the wall's rim."""
    faces = [dk.decor("Screen" + side, mk.scale(mk.heading(yaw), 2.05), [6, 3.4, 0.1], [0.25, 0.75, 1.0], rotation=[0, yaw, 0])
             for side, yaw in (("North", 0), ("East", 90), ("South", 180), ("West", 270))]
    board = mk.obj("Jumbotron", position=[0, 19, 0], components=[mk.comp("RotateGameObj", m_EulerAngleVelocity=[0, 12, 0])],
                   children=[dk.decor("Box", [0, 0, 0], [4, 4, 4], [0.12, 0.12, 0.14])] + faces)
    beacons = [mk.template("Props/BlinkingBeacon", "Beacon%d" % k, position=mk.polar([0, 0, 0], WALL_R + 0.8, 45 + 90 * k, WALL_H))
               for k in range(4)]
    return [board, mk.group("Beacons", beacons)]


def main():
    views = [("Stands", [0, 16, -WALL_R + 6], [18, 0]),
             ("Floor", [-30, 2.2, -12], [4, 70]),
             ("Overview", [60, 40, -60], [32, -45])]
    scene = dk.arena_scene(
        atmosphere=mk.atmosphere(preset="night", sunAzimuth=200, sunElevation=40, ambientSky=[0.3, 0.32, 0.42],
                                 ambientGround=[0.16, 0.14, 0.12], fogStart=120, fogEnd=600),
        scenery_objects=[ground(), wall(), stands(), floodlights(), floor_pieces()],
        props=props(),
        spawn_radius=30, spawn_start=22.5,
        respawn=dk.respawn_volumes(WALL_R + 1, 110, sides=12),
        barrel_places=dk.barrel_ring(22, 6, 0) + dk.barrel_ring(35, 4, 45),
        view_places=views,
        places=[("Middle", [0, 0, 0], 0)])
    mk.write_scene(scene)


if __name__ == "__main__":
    main()
