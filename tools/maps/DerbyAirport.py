#!/usr/bin/env python3
"""The airport derby, "DerbyAirport": a concrete apron 130 m square with a yellow-lined taxiway
across it, three open hangars along its north side (drive in, fight inside), a parked airliner
to drive under, baggage carts to shove about, blast fences and barriers round the rest, the
control tower with its turning radar beyond the west fence, beacons blinking on the hangars,
under a clear blue sky.

    python3 tools/maps/DerbyAirport.py > data/scenes/DerbyAirport.json
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mapkit as mk  # noqa: E402
import derbykit as dk  # noqa: E402

HALF = 65                     # the apron: a square 2 * HALF across
HANGAR_W, HANGAR_D, HANGAR_H = 38, 26, 12
HANGAR_Z = HALF - HANGAR_D / 2 - 1   # their backs against the north edge
HANGAR_X = (-42, 0, 42)
HANGAR = [0.72, 0.76, 0.8]
ROOF = [0.45, 0.5, 0.56]
DOOR = [0.85, 0.55, 0.15]
PLANE = [0.94, 0.95, 0.97]
LIVERY = [0.1, 0.3, 0.7]
CART = [0.9, 0.7, 0.1]


def ground():
    return mk.terrain(size=[360, 360], cellSize=8, chunkSize=180, material="concrete", slopeMaterial="")


def taxiway():
    """An asphalt taxiway east to west across the apron and a lead-in to each hangar."""
    roads = [{"points": [[-HALF, -8], [HALF, -8]], "width": 22, "lanes": 2, "kerbHeight": 0, "pavementWidth": 0,
              "centreLine": "solid", "centreMaterial": "paint_yellow", "edgeLines": True}]
    for x in HANGAR_X:
        roads.append({"points": [[x, -8], [x, HANGAR_Z - HANGAR_D / 2]], "width": 10, "lanes": 1, "kerbHeight": 0,
                      "pavementWidth": 0, "centreLine": "solid", "centreMaterial": "paint_yellow", "edgeLines": False})
    return mk.obj("Taxiway", components=[mk.comp("RoadNetwork", roads=roads)])


def hangar(name, x):
    """An open-fronted hangar facing south: back and side walls, an arched roof of slabs, the
    door frame's beams and the rolled-back doors at the sides."""
    w, d, h = HANGAR_W, HANGAR_D, HANGAR_H
    parts = [mk.block("Back", [0, h / 2, d / 2], [w, h, 0.6], HANGAR),
             mk.block("SideWest", [-w / 2, h / 2, 0], [0.6, h, d], HANGAR),
             mk.block("SideEast", [w / 2, h / 2, 0], [0.6, h, d], HANGAR),
             mk.block("Header", [0, h - 0.8, -d / 2], [w, 1.6, 0.8], DOOR),
             mk.block("DoorWest", [-w / 2 + 2, h / 2 - 0.8, -d / 2 - 0.6], [4, h - 1.6, 0.4], DOOR),
             mk.block("DoorEast", [w / 2 - 2, h / 2 - 0.8, -d / 2 - 0.6], [4, h - 1.6, 0.4], DOOR)]
    rise, segments = 4.0, 8
    for i in range(segments):
        a0, a1 = math.pi * i / segments, math.pi * (i + 1) / segments
        p0 = [-w / 2 * math.cos(a0), h + rise * math.sin(a0), 0]
        p1 = [-w / 2 * math.cos(a1), h + rise * math.sin(a1), 0]
        mid = mk.lerp(p0, p1, 0.5)
        span = mk.length(mk.sub(p1, p0))
        tilt = math.degrees(math.atan2(p1[1] - p0[1], p1[0] - p0[0]))
        parts.append(mk.block("Roof%d" % i, [mid[0], mid[1], 0], [span + 0.1, 0.4, d + 0.6], ROOF, rotation=[0, 0, tilt]))
    # The arch's ends: front above the door frame, back above the back wall, in upright strips.
    for i in range(segments):
        across = -w / 2 + w * (i + 0.5) / segments
        top = h + rise * math.sqrt(max(0.0, 1 - (2 * across / w) ** 2))
        for end, z in (("Front", -d / 2), ("Back", d / 2)):
            parts.append(mk.block("Gable%s%d" % (end, i), [across, (h + top) / 2, z], [w / segments + 0.05, top - h, 0.4],
                                  HANGAR))
    parts.append(dk.decor("Number", [0, h - 0.8, -d / 2 - 0.45], [6, 1.2, 0.1], [0.1, 0.1, 0.12]))
    return mk.obj(name, position=[x, 0, HANGAR_Z], children=parts)


def airliner():
    """A parked airliner: fuselage on its gear, wings high enough to drive under, tail and engines."""
    parts = [mk.block("Fuselage", [0, 4.2, 0], [4.2, 4.2, 34], PLANE),
             mk.block("Nose", [0, 3.9, 18.2], [3.4, 3.4, 2.6], PLANE),
             mk.block("Cockpit", [0, 5.2, 19.2], [2.6, 1, 1.2], [0.1, 0.12, 0.16]),
             mk.block("Stripe", [0, 4.6, 0], [4.3, 0.5, 33], LIVERY),
             mk.block("WingLeft", [-10, 3.0, 1], [16, 0.5, 6], PLANE, rotation=[0, -12, 3]),
             mk.block("WingRight", [10, 3.0, 1], [16, 0.5, 6], PLANE, rotation=[0, 12, -3]),
             mk.block("EngineLeft", [-7, 1.9, 2.8], [1.8, 1.8, 4], [0.7, 0.72, 0.75]),
             mk.block("EngineRight", [7, 1.9, 2.8], [1.8, 1.8, 4], [0.7, 0.72, 0.75]),
             mk.block("Fin", [0, 9, -15], [0.5, 7, 5], LIVERY),
             mk.block("Tailplane", [0, 6.4, -15.5], [11, 0.4, 3.2], PLANE),
             mk.block("GearNose", [0, 1.05, 14], [0.6, 2.1, 0.6], [0.2, 0.2, 0.22]),
             mk.block("GearLeft", [-2.2, 1.05, 0], [0.8, 2.1, 1.4], [0.2, 0.2, 0.22]),
             mk.block("GearRight", [2.2, 1.05, 0], [0.8, 2.1, 1.4], [0.2, 0.2, 0.22])]
    return mk.obj("Airliner", position=[30, 0, -45], rotation=[0, 70, 0], children=parts)


def edges():
    """Blast fences along the south, crash barriers along east and west."""
    h = HALF
    return mk.obj("Edges", components=[
        mk.comp("Fence", style="boards", height=4, postSpacing=4, postMaterial="metal", panelMaterial="metal",
                lines=[[[-h, -h], [h, -h]]]),
        mk.comp("Fence", style="barrier", lines=[[[-h, -h], [-h, h]], [[h, -h], [h, h]]]),
        mk.comp("StreetLamp", points=[[-h + 2, -30, 90], [-h + 2, 20, 90], [h - 2, -30, 270], [h - 2, 20, 270]],
                height=12, armLength=2.5)])


def tower():
    """The control tower beyond the west fence: a shaft, the glazed cab and the roof."""
    return mk.obj("Tower", position=[-HALF - 22, 0, 10], children=[
        mk.obj("Shaft", components=[mk.comp("Building", width=7, depth=7, floors=8, floorHeight=3.5, facade="concrete",
                                            roofUnits=0, roofEdge=0.3, windowSpacing=3.5)]),
        mk.block("Cab", [0, 30, 0], [11, 4, 11], [0.15, 0.25, 0.35]),
        mk.block("CabRoof", [0, 32.3, 0], [12.5, 0.6, 12.5], [0.85, 0.85, 0.88])])


def walls():
    """What stops a car at the edges where nothing else stands: a kerb line behind the barriers."""
    return dk.square_walls(HALF + 1, 1.2, [0.55, 0.55, 0.58], name="Kerbs")


def props():
    """The radar turning on the tower, beacons blinking on the hangar corners, loose baggage carts."""
    radar = mk.obj("Radar", position=[-HALF - 22, 33.4, 10], components=[mk.comp("RotateGameObj", m_EulerAngleVelocity=[0, 60, 0])],
                   children=[mk.block("Mast", [0, 0.6, 0], [0.4, 1.2, 0.4], [0.3, 0.3, 0.32]),
                             dk.decor("Dish", [0, 1.5, 0], [5, 0.9, 0.3], [0.9, 0.9, 0.92])])
    beacons = [mk.template("Props/BlinkingBeacon", "Beacon%d" % i, position=[x + s * (HANGAR_W / 2 - 0.5), HANGAR_H, HANGAR_Z - HANGAR_D / 2])
               for i, (x, s) in enumerate((x, s) for x in HANGAR_X for s in (-1, 1))]
    carts = []
    for i in range(6):
        p = [-40 + 7 * i, 0, -44 + (i % 2) * 3]
        carts.append(mk.obj("Cart%d" % i, position=[p[0], 0.85, p[2]], rotation=[0, 10 * i, 0],
                            components=[mk.comp("Block", size=[1.6, 1.3, 2.8], color=CART, mass=220)],
                            children=[dk.decor("Chassis", [0, -0.6, 0], [1.75, 0.25, 3.1], [0.15, 0.15, 0.17]),
                                      dk.decor("Drawbar", [0, -0.55, 1.9], [0.15, 0.12, 0.9], [0.15, 0.15, 0.17])]))
    return [radar, mk.group("Beacons", beacons), mk.group("BaggageCarts", carts)]


def main():
    views = [("Apron", [-40, 9, -60], [12, 30]),
             ("Hangars", [0, 3, 0], [4, 0]),
             ("Overview", [70, 45, -75], [30, -40])]
    scene = dk.arena_scene(
        atmosphere=mk.atmosphere(preset="day", skyTop=[0.15, 0.42, 0.85], skyHorizon=[0.7, 0.84, 0.96],
                                 fogColor=[0.7, 0.84, 0.96], fogStart=200, fogEnd=900, sunAzimuth=120, sunElevation=46),
        scenery_objects=[ground(), taxiway(), walls(), edges(), tower(), airliner()]
                        + [hangar("Hangar%d" % i, x) for i, x in enumerate(HANGAR_X)],
        props=props(),
        spawn_radius=24,
        respawn=dk.respawn_volumes(HALF + 2, 140, sides=4, height=40),
        barrel_places=[[-20, 10], [20, 10], [-42, 40], [42, 40], [0, 40], [-30, -30], [40, -10]],
        view_places=views,
        places=[("Middle", [0, 0, 0], 0)])
    mk.write_scene(scene)


if __name__ == "__main__":
    main()
