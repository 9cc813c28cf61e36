#!/usr/bin/env python3
"""The crash arena, "CRASHARENA1": a bowl in the middle of a dusty field 1.1 km across. The
bowl's floor is ringed by banked walls with four gaps; a kicker inside each gap throws the car
into the middle, where containers, pillars, tyre walls and barriers wait. Stands rise behind
the walls between the gaps, floodlights on the diagonals. Outside, roads lead to the gaps, a
dirt oval circles the arena and jumps point at it. One coin at a time (target mode).

    python3 tools/maps/CRASHARENA1.py > data/scenes/CRASHARENA1.json
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mapkit as mk  # noqa: E402

MAP = "CRASHARENA1"
TOTAL_COINS = 145  # GameData::GetTotalCoinsOnMap
HALF = 550

FLOOR_R, TOP_R, BANK_H = 60, 75, 7   # the bowl: flat floor, the bank's top edge, its height
GAPS = (0, 90, 180, 270)             # compass bearings of the four ways in
GAP_HALF = 14                         # degrees either side of a gap's bearing left open

RIM = [0.55, 0.55, 0.6]
FLOOR = [0.32, 0.32, 0.34]
TYRES = [0.08, 0.08, 0.09]
BARRIER = [0.85, 0.85, 0.8]
PILLAR = [0.95, 0.75, 0.1]
SEAT_COLOURS = [[0.8, 0.15, 0.15], [0.95, 0.95, 0.95], [0.15, 0.3, 0.75]]
WALL = [0.6, 0.55, 0.5]


def in_gap(bearing):
    return any(abs((bearing - g + 180) % 360 - 180) < GAP_HALF for g in GAPS)


def bowl(coins, places):
    """The floor and the world's `Bowl`: a ring of banked walls with its four gaps."""
    parts = [mk.block("Floor", [0, 0.01, 0], [2 * FLOOR_R + 6, 0.02, 2 * FLOOR_R + 6], FLOOR),
             mk.obj("Walls", tag="wall", components=[mk.comp(
                 "Bowl", innerRadius=FLOOR_R, outerRadius=TOP_R, height=BANK_H, rim=2.5, segments=120, gaps=list(GAPS),
                 gapWidth=24, material="concrete", rimMaterial="kerb")])]
    for k in range(24):
        bearing = 7.5 + 15 * k
        if in_gap(bearing):
            bearing += 7.5
        across = 7 / (TOP_R - FLOOR_R)  # the wall's height grows with the square of the way across
        coins.append(mk.polar([0, 0, 0], FLOOR_R + 7, bearing, BANK_H * across * across))
    places.append(("BowlCentre", [0, 0, 0], 0))
    return mk.group("Bowl", parts)


def kickers(coins, places):
    """A kicker just inside each gap, pointing at the middle."""
    parts = []
    for g in GAPS:
        name = {0: "North", 90: "East", 180: "South", 270: "West"}[g]
        foot = mk.polar([0, 0, 0], 56, g, 0)
        ramp, lip = mk.ramp("Kicker" + name, foot, (g + 180) % 360, length=10, height=2.8, width=9,
                            profile="Kicker", sideWalls=True, material="metal")
        parts.append(ramp)
        coins += mk.coin_jump(lip, mk.polar([0, 0, 0], 24, g, 0), 3, 2.5)
        coins.append(mk.polar([0, 0, 0], 66, g, 0))
        places.append(("Gap" + name, mk.polar([0, 0, 0], 95, g, 0), (g + 180) % 360))
    return mk.group("Kickers", parts)


def obstacles(coins):
    """The middle: a loose container stack, a ring of pillars, tyre walls and barriers."""
    parts = [mk.container_stack("CrashStack", [0, 0, 0], 45, rows=1, columns=2, layers=2, mass=2500)]
    for k in range(8):
        bearing = 22.5 + 45 * k
        parts.append(mk.block("Pillar%d" % k, mk.polar([0, 0, 0], 20, bearing, 2), [2, 4, 2], PILLAR,
                              rotation=[0, bearing, 0]))
    for k in range(4):
        bearing = 45 + 90 * k
        for j in range(5):
            b = bearing - 10 + 5 * j
            parts.append(mk.block("Tyres%d_%d" % (k, j), mk.polar([0, 0, 0], 34, b, 0.6), [2.6, 1.2, 1.2], TYRES,
                                  rotation=[0, b, 0]))
    for k in range(8):
        bearing = 67.5 * k + 10
        parts.append(mk.block("Barrier%d" % k, mk.polar([0, 0, 0], 44, bearing, 0.5), [4, 1, 0.7], BARRIER,
                              rotation=[0, bearing + 90, 0]))
    coins += mk.coin_ring([0, 0, 0], 27, 12, y=0, start_deg=0)
    return mk.group("Obstacles", parts)


def stands():
    """Four roofed stands behind the walls between the gaps, facing the middle, and a
    floodlight on each diagonal."""
    parts = []
    for s, bearing in enumerate((45, 135, 225, 315)):
        parts.append(mk.obj("Stand%d" % s, position=mk.polar([0, 0, 0], TOP_R + 11, bearing, 0), rotation=[0, bearing, 0],
                            components=[mk.comp("Stands", length=56, tiers=12, tierDepth=0.9, tierHeight=0.55,
                                                baseHeight=3, roof=True, seatColor=SEAT_COLOURS[s % 3])]))
        pole = mk.polar([0, 0, 0], TOP_R + 24, bearing + 45, 0)
        parts.append(mk.obj("Floodlight%d" % s, position=pole, children=[
            mk.block("Mast", [0, 11, 0], [0.8, 22, 0.8], RIM),
            mk.block("Lamps", [0, 22.5, 0], [5, 2, 1], [1, 0.95, 0.8], rotation=[0, bearing + 45, 0]),
        ]))
    return mk.group("Stands", parts)


def outside(coins, places):
    """Roads from the yard's edge to the gaps, a dirt oval round the arena, and jumps."""
    parts = []
    roads = []
    for g in GAPS:
        start, end = mk.polar([0, 0, 0], 100, g, 0), mk.polar([0, 0, 0], 430, g, 0)
        roads.append({"points": [[mk.num(end[0]), mk.num(end[2])], [mk.num(start[0]), mk.num(start[2])]], "width": 12,
                      "kerbHeight": 0, "pavementWidth": 0, "centreLine": "solid", "centreMaterial": "paint_yellow"})
        coins += mk.coin_line(mk.polar([0, 0, 0], 170, g, 0), mk.polar([0, 0, 0], 270, g, 0), 6)
    oval = [[mk.num(230 * math.sin(math.radians(a))), mk.num(300 * math.cos(math.radians(a)))] for a in range(0, 360, 10)]
    roads.append({"points": oval, "closed": True, "width": 14, "lanes": 1, "kerbHeight": 0.1, "kerbMaterial": "kerb",
                  "pavementWidth": 0, "centreLine": "none", "edgeLines": False, "material": "dirt"})
    parts.append(mk.obj("Roads", components=[mk.comp("RoadNetwork", roads=roads)]))
    for k in range(40):
        a = 9 * k + 4.5
        coins.append([230 * math.sin(math.radians(a)), 0, 300 * math.cos(math.radians(a))])
    for j, bearing in enumerate((30, 150, 210, 330)):
        foot = mk.polar([0, 0, 0], 160, bearing, 0)
        ramp, lip = mk.ramp("FieldJump%d" % j, foot, (bearing + 180) % 360, length=14, height=3.5, width=8,
                            profile="Kicker", material="wood")
        parts.append(ramp)
        coins += mk.coin_jump(lip, mk.polar([0, 0, 0], 118, bearing, 0), 4, 3.5)
    places.append(("DirtOvalStart", [0, 0, -300], 90))
    return mk.group("Outside", parts)


def ground():
    """Dusty ground, level under the arena, its roads and the oval; earth berms and kickers out
    in the field."""
    flats = [[-130, -130, 130, 130]] + [[-8, 90, 8, 430], [-8, -430, 8, -90], [90, -8, 430, 8], [-430, -8, -90, 8]]
    return mk.terrain(size=[2 * HALF + 100, 2 * HALF + 100], cellSize=5, material="dirt", slopeMaterial="gravel",
                      flats=flats, padBlend=14, roughness=1.2, roughnessScale=90, seed=9,
                      banks=[[-380, 200, -260, 380, 26, 5], [260, -380, 380, -200, 26, 5], [-460, -120, -460, 120, 30, 7],
                             [460, -120, 460, 120, 30, 7]],
                      ramps=[[-330, -420, -300, -420, 10, 4], [300, 420, 330, 420, 10, 4], [-200, 470, -170, 470, 8, 3],
                             [170, -470, 200, -470, 8, 3]],
                      hills=[[-420, 420, 70, 14], [420, 430, 60, 10], [430, -430, 70, 12], [-430, -430, 60, 9]])


def police_and_traffic():
    """Police patrol the north and the south road to the arena; traffic comes and goes on all four."""
    def spoke(g):
        return mk.polar([0, 0, 0], 420, g, 0), mk.polar([0, 0, 0], 110, g, 0)

    return [mk.police(("PatrolNorth", mk.there_and_back(*spoke(0), 3)), ("PatrolSouth", mk.there_and_back(*spoke(180), 3))),
            mk.traffic([("Road%d" % g, mk.there_and_back(*spoke(g), 3)) for g in GAPS], carCount=6, cruiseSpeed=50)]


def dressing():
    """Crash barriers along the roads to the gaps, floodlit lamps on them, a few dry trees."""
    lines, lamps = [], []
    for g in GAPS:
        for side in (-1, 1):
            a = mk.add(mk.polar([0, 0, 0], 105, g, 0), mk.scale(mk.right_of(g), side * 8))
            b = mk.add(mk.polar([0, 0, 0], 420, g, 0), mk.scale(mk.right_of(g), side * 8))
            lines.append([[mk.num(a[0]), mk.num(a[2])], [mk.num(b[0]), mk.num(b[2])]])
        a = mk.add(mk.polar([0, 0, 0], 420, g, 0), mk.scale(mk.right_of(g), 10))
        b = mk.add(mk.polar([0, 0, 0], 110, g, 0), mk.scale(mk.right_of(g), 10))
        lamps.append([[mk.num(a[0]), mk.num(a[2])], [mk.num(b[0]), mk.num(b[2])]])
    keep_out = [(-140, -140, 140, 140), (-20, -540, 20, 540), (-540, -20, 540, 20), (-260, -330, 260, 330)]
    trees = mk.scatter(21, 60, -530, -530, 530, 530, keep_out)
    return mk.obj("Dressing", components=[
        mk.comp("Fence", style="barrier", lines=lines),
        mk.comp("StreetLamp", spacing=35, armSide="left", height=9, lines=lamps),
        mk.comp("Tree", style="broadleaf", seed=8, positions=trees, height=[5, 9]),
    ])


SPAWNS = [([0, 0.6, -130], 0), ([-12, 0.6, -138], 0), ([12, 0.6, -138], 0), ([0, 0.6, -150], 0)]


def check_coins(coins):
    if len(coins) != TOTAL_COINS:
        sys.exit("%s: %d coins placed, the map's total is %d" % (MAP, len(coins), TOTAL_COINS))
    for c in coins:
        for p, _ in SPAWNS:
            if abs(c[0] - p[0]) < 15 and -5 < c[2] - p[2] < 45:
                sys.exit("%s: coin at %s stands in the start's view" % (MAP, c))


def main():
    coins, places = [], [("StartArea", [0, 0, -130], 0)]
    features = [mk.batched(f) for f in (bowl(coins, places), kickers(coins, places), obstacles(coins), stands(),
                                        outside(coins, places))]
    # A few out in the quiet corners of the field.
    coins += [[-420, 0, 0], [420, 0, 0], [0, 0, 430], [-420, 0, 300], [420, 0, -300], [-420, 0, -300],
              [420, 0, 300], [100, 0, -200], [-100, 0, -200], [100, 0, 200], [-100, 0, 200], [-380, 0, 180],
              [380, 0, -180]]
    check_coins(coins)
    views = mk.group("Views", [
        mk.obj("Bowl", position=[0, 24, -88], rotation=[22, 0, 0]),
        mk.obj("Kicker", position=[6, 3, -72], rotation=[4, -8, 0]),
        mk.obj("Stands", position=[-135, 10, -150], rotation=[4, 42, 0]),
    ])
    anchors = mk.anchors(places)
    anchors["children"].append(views)  # the camera places for pictures: "Anchors/Views/..."
    objects = [
        mk.atmosphere(preset="evening", sunAzimuth=245, sunElevation=24, fogStart=160, fogEnd=950),
        ground(),
        mk.batched(mk.boundary_walls(HALF, 4, WALL)),
        mk.include("layouts/free_ride_common"),
    ] + features + [dressing()] + police_and_traffic() + [mk.spawn_points(SPAWNS), anchors,
                    mk.coins_container(coins, target_mode=True),
                    mk.include("scenes/trials/CRASHARENA1")]  # tools/trials/CRASHARENA1.py
    mk.write_scene(objects)


if __name__ == "__main__":
    main()
