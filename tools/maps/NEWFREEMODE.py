#!/usr/bin/env python3
"""The stunt park, "NEWFREEMODE": an open green yard 1.2 km across with a jump line and a mega
ramp north of the start, a loop on the east lane, a half-pipe in the west, a container yard in
the south-east, hills in the south-west and a table-top chain in the north-west; the map's
placeable props stand in a garden beside the start.

    python3 tools/maps/NEWFREEMODE.py > data/scenes/NEWFREEMODE.json
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mapkit as mk  # noqa: E402

MAP = "NEWFREEMODE"
TOTAL_COINS = 275  # GameData::GetTotalCoinsOnMap
HALF = 600         # the yard's walls stand this far from the middle

ORANGE = [0.95, 0.55, 0.1]
YELLOW = [0.95, 0.8, 0.2]
LOOP_BLUE = [0.15, 0.45, 0.95]
TOWER = [0.85, 0.85, 0.88]
PIPE = [0.55, 0.75, 0.8]
HILL = [0.45, 0.55, 0.3]
HILL_SLOPE = [0.5, 0.6, 0.33]
TABLE = [0.6, 0.3, 0.7]
WALL = [0.62, 0.62, 0.68]
CONTAINER_COLOURS = [[0.75, 0.2, 0.15], [0.15, 0.35, 0.7], [0.2, 0.55, 0.3], [0.9, 0.5, 0.1], [0.5, 0.5, 0.55]]

COIN_UP = 0.0  # a coin's position is where it stands; its disc floats a metre above


def jump_line(coins, places):
    """Four kickers with landings north of the start, then the mega ramp."""
    parts = []
    z = 60
    for i in range(4):
        kick, lip = mk.ramp("Kicker%d" % i, [0, 0, z], 0, length=10, height=2.5, width=8, profile="Kicker",
                            material="wood")
        land_far = [0, 0, z + 10 + 18 + 14]
        land, land_lip = mk.ramp("Landing%d" % i, land_far, 180, length=14, height=2.5, width=10,
                                 sideWalls=True, material="concrete")
        parts += [kick, land]
        coins += mk.coin_jump(lip, land_lip, 5, 3)
        if i == 0:
            coins += mk.coin_line([0, 0, z - 12], [0, 0, z - 2], 5)
        else:
            coins += mk.coin_line([0, 0, z - 18], [0, 0, z - 6], 3)
        z = land_far[2] + 23
    places.append(("JumpLineStart", [0, 0, 20], 0))
    mega, lip = mk.ramp("MegaRamp", [0, 0, 360], 0, length=30, height=10, width=14, profile="Kicker",
                        sideWalls=True, wallHeight=1.2, material="wood")
    landing, land_lip = mk.ramp("MegaLanding", [0, 0, 480], 180, length=32, height=8, width=18,
                                sideWalls=True, material="concrete")
    coins += mk.coin_line([0, 0, 318], [0, 0, 352], 6)
    coins += mk.coin_jump(lip, land_lip, 10, 9)
    places.append(("MegaRampRunUp", [0, 0, 310], 0))
    return mk.group("JumpLine", parts + [mega, landing])


def loop(coins, places):
    """The loop on the east lane. A car on flat ground is too slow for it, so the lane starts
    on a drop-in tower: a long gentle ramp up from the south, a platform, and a steep drop
    that runs into the loop. The lane comes in a few degrees from the left, so the car drifts
    right as it goes round and leaves beside the way in."""
    x, base_z, radius, shift, tower = 150, 60, 6, 6, 20
    obj, top = mk.block_loop("Loop", [x, 0, base_z], 0, radius, 7, shift, 36, LOOP_BLUE, rail=0.8,
                             rail_color=[0.95, 0.95, 0.95])
    # The car keeps its sideways speed while it slows round the loop, so it drifts further than
    # the angle alone says; two thirds of it brings the car out in the middle of the lane.
    yaw = math.degrees(math.atan2(0.67 * shift, 2 * math.pi * radius))
    base = [x, 0, base_z]

    def at(back, y=0):  # a point on the lane `back` metres before the loop
        return mk.add(base, mk.add(mk.scale(mk.heading(yaw), -back), [0, y, 0]))

    drop_in = mk.group("DropIn", [
        mk.slab("Climb", at(290), at(122, tower), 7, TOWER),
        mk.obj("Platform", position=at(116, tower / 2), rotation=[0, yaw, 0],
               components=[mk.comp("Block", size=[7, tower, 12], color=TOWER)]),
        mk.slab("Drop", at(110, tower), at(58, 3), 7, TOWER),
        mk.slab("DropFoot", at(58, 3), at(40), 7, TOWER),
    ])
    coins += mk.coin_line(at(275, 1.2), at(140, tower * 0.85), 8)
    coins += mk.coin_line(at(30), at(14), 2)
    for k in range(12):
        deg = 30 + k * 300 / 11
        p = math.radians(deg)
        inward = radius - 1.6
        coins.append([x + shift * deg / 360, radius - inward * math.cos(p), base_z + inward * math.sin(p)])
    # Round the top the car floats: a car slow enough to fall from the top of a real loop
    # still goes round here, as long as it keeps moving.
    low = 0.55 * radius
    zero_g = mk.obj("ZeroG", position=[x + shift / 2, (low + 2 * radius + 1) / 2, base_z], components=[
        mk.comp("BoxCollider", isTrigger=True, size=[shift + 8, 2 * radius + 1 - low, 2 * radius + 2]),
        mk.comp("NoGravityTrigger")])
    places += [("LoopRunUp", at(120, tower), yaw), ("LoopEntry", at(15), yaw),
               ("LoopTop", top, 0), ("LoopExit", [x + shift + 4, 0, base_z + 25], yaw),
               ("LoopRunOut", [x + shift + 4, 0, base_z + 40], yaw)]
    return mk.group("LoopLane", [drop_in, obj, zero_g])


def half_pipe(coins, places):
    start, run, floor, radius = [-180, 0, -50], 200, 10, 7
    obj, tops = mk.half_pipe("HalfPipe", start, 0, run, floor, radius, 6, PIPE)
    coins += mk.coin_line([-180, 0, -40], [-180, 0, 140], 10)
    for side in (-1, 1):
        a = math.radians(50)
        off = floor / 2 + radius * math.sin(a) - 0.8
        y = radius * (1 - math.cos(a)) + 0.3
        coins += mk.coin_line([-180 + side * off, y, -30], [-180 + side * off, y, 130], 10)
    places.append(("HalfPipeEntry", [-180, 0, -80], 0))
    return obj


def container_yard(coins, places):
    """A dense yard of container stacks, one to three high, in a grid with alleys between;
    a ramp leads up onto the first stack and the tops are close enough to hop between. One
    stack by the entrance is loose and falls when hit."""
    parts = []
    size = [2.44, 2.59, 12.19]
    levels = [[1, 2, 1, 3], [2, 3, 2, 1], [1, 2, 3, 2], [3, 1, 2, 1]]
    for r in range(4):
        for c in range(4):
            x, z, n = 190 + c * 18, -175 - r * 14, r * 4 + c
            parts.append(mk.container_stack("Stack%d" % n, [x, 0, z], 90, columns=3, layers=levels[r][c], size=size,
                                            spacing=0.3))
            top_y = levels[r][c] * size[1]
            coins += mk.coin_line([x - 3.5, top_y, z], [x + 3.5, top_y, z], 2)
    parts.append(mk.container_stack("KnockOver", [262, 0, -140], 0, columns=2, layers=3, mass=2500,
                                    material="rusty_metal"))
    ramp, lip = mk.ramp("YardRamp", [190, 0, -125], 180, length=46, height=2.59, width=8, material="metal",
                        sideWalls=True)
    parts.append(ramp)
    coins += mk.coin_line([190, 0.4, -130], [190, 2.2, -165], 3)
    places.append(("ContainerYard", [190, 0, -100], 180))
    return mk.group("ContainerYard", parts)


# The rolling hills of the south-west: (x, z, radius, height) of the ground's own hills.
HILLS = [[-250, -250, 48, 12], [-390, -150, 42, 9], [-210, -410, 52, 15], [-420, -340, 40, 10],
         [-320, -470, 36, 7]]


def hills(coins, places):
    """Coins over the ground's hills: one on each top, a ring round its shoulders, a line up
    its north face."""
    for x, z, radius, height in HILLS:
        hill = [x, z, radius, height]
        coins.append(mk.on_hill(hill, x, z))
        for p in mk.ring_points([x, 0, z], radius * 0.35, 6):
            coins.append(mk.on_hill(hill, p[0], p[1]))
        for k in range(3):
            d = radius * (0.85 - 0.2 * k)
            coins.append(mk.on_hill(hill, x, z + d))
    places.append(("HillsEntry", [-250, 0, -180], 180))


def table_tops(coins, places):
    parts = []
    z = 200
    for i in range(5):
        obj, lip = mk.ramp("TableTop%d" % i, [-300, 0, z], 0, length=8, height=2.5, width=8, profile="TableTop",
                           tableLength=10, landingLength=8, material="dirt")
        parts.append(obj)
        end_z = z + 8 + 10 + 8
        coins += mk.coin_line([-300, 2.5, lip[2] + 2], [-300, 2.5, lip[2] + 8], 3)
        coins += mk.coin_line([-300, 0, end_z + 6], [-300, 0, end_z + 12], 2)
        z = end_z + 19
    places.append(("TableTopStart", [-300, 0, 170], 0))
    return mk.group("TableTops", parts)


def open_coins(coins):
    """Coins out in the open: a slalom south of the start, rings in the quiet corners."""
    for i in range(23):
        x = -110 + i * 10
        coins.append([x, 0, -150 + (12 if i % 2 else -12)])
    coins += mk.coin_ring([-45, 0, -30], 9, 8)
    for centre in ([450, 0, 450], [-450, 0, 450], [450, 0, 0], [-450, 0, 0]):
        coins += mk.coin_ring(centre, 12, 8)


def props():
    """One of each placeable prop, in the garden beside the start (clear of the jump line)."""
    return [
        mk.template("Props/Bench", "Bench", position=[30, 0, 10]),
        mk.template("Props/Bin", "Bin", position=[30, 0, 16]),
        mk.template("Props/BlinkingBeacon", "BlinkingBeacon", position=[34, 0, 24]),
        mk.template("Props/Crane", "Crane", position=[-60, 0, 110]),
        mk.template("Props/WindTurbine", "WindTurbine", position=[-45, 0, -30]),
        mk.template("Props/SpinningSign", "SpinningSign", position=[-30, 0, 30]),
        mk.template("Props/Turntable", "Turntable", position=[45, 0.2, 60]),
        mk.template("Props/MovingPlatform", "MovingPlatform", position=[60, 0.25, 90],
                    components=[mk.comp("MoveRigidbody", StartPosition=[60, 0.25, 90], FinishPosition=[60, 0.25, 120])]),
        mk.template("Props/SwingingBeam", "SwingingBeam", position=[-40, 3, 60]),
        mk.template("Props/Elevator", "Elevator", position=[-50, 0.2, 85],
                    components=[mk.comp("TweenPosition", StartPosition=[-50, 0.2, 85], FinishPosition=[-50, 8, 85])]),
        mk.template("Props/SwingGate", "SwingGate", position=[30, 0, 45]),
        mk.template("Props/LiftZone", "LiftZone", position=[50, 0, 130]),
        mk.template("Props/FloatZone", "FloatZone", position=[-40, 0, 140]),
        mk.template("Props/DeadZone", "DeadZone", position=[70, 0, 20]),
        mk.template("Props/FalloutZone", "FalloutZone", position=[-70, 0, -10],
                    components=[mk.comp("TriggerRespawner", spawnPosition=[-70, 2, -25])]),
        mk.template("Props/RandomCrates", "RandomCrates", position=[35, 0, -15]),
        mk.template("Props/Barrel", "Barrel", position=[40, 0, 4]),
    ]


# Level ground under every built piece, so ramps and tracks stand flat on it: [x1, z1, x2, z2].
FLATS = [[-25, 30, 25, 500], [110, -240, 200, 110], [170, -235, 290, -110], [-200, -70, -160, 170],
         [-320, 180, -280, 440], [-90, -60, 90, 160],
         [-118, -118, 118, -102], [102, -118, 118, 338], [-118, 322, 118, 338], [-118, -118, -102, 338],
         [-118, -238, 118, -222], [-118, -238, -102, -102], [102, -238, 118, -102]]
RING = [[-110, -110], [110, -110], [110, 330], [-110, 330]]  # the park road, round the middle


def ground():
    return mk.terrain(size=[2 * HALF + 100, 2 * HALF + 100], cellSize=5, material="grass", slopeMaterial="dirt",
                      hills=HILLS, banks=[[330, 160, 330, 440, 30, 6], [420, 160, 420, 440, 30, 4]],
                      ramps=[[-460, 80, -460, 110, 8, 3.5], [-460, 160, -460, 190, 8, 4.5], [470, -80, 470, -50, 10, 4]],
                      pads=[[0, 0, 45]], flats=FLATS, roughness=0.8, roughnessScale=120, seed=4)


def roads():
    """The park road round the middle, with spokes to the half-pipe and the container yard."""
    return mk.obj("Roads", components=[mk.comp("RoadNetwork", roads=[
        {"points": RING, "closed": True, "width": 10, "kerbHeight": 0, "pavementWidth": 0, "centreLine": "dashed"},
        {"points": [[-110, -80], [-180, -80]], "width": 8, "kerbHeight": 0, "pavementWidth": 0},
        {"points": [[110, -100], [190, -100]], "width": 8, "kerbHeight": 0, "pavementWidth": 0},
    ])])


def police_and_traffic():
    """Two police patrols: round the park road, and round the slalom field south of it; the
    park road's traffic, one route a lane."""
    return [mk.police(("PatrolRing", mk.rect_loop(-110, -110, 110, 330)),
                      ("PatrolSouth", mk.rect_loop(-110, -230, 110, -110, clockwise=True))),
            mk.traffic([("RingOuter", mk.rect_loop(-112.5, -112.5, 112.5, 332.5)),
                        ("RingInner", mk.rect_loop(-107.5, -107.5, 107.5, 327.5, clockwise=True))],
                       carCount=8, cruiseSpeed=40)]


def dressing():
    """Woods in the quiet corners, trees along the park road, lamps on it, fences by the jump line."""
    keep_out = [(-30, -60, 30, 520), (100, -260, 300, 120), (-210, -90, -150, 190), (-340, 160, -260, 460),
                (-130, -130, 130, 350), (-490, -500, -160, -100), (300, 130, 450, 470), (-480, 60, -440, 210),
                (440, -100, 500, -30)]
    woods = (mk.scatter(11, 70, -560, 360, -360, 560, keep_out) + mk.scatter(12, 70, 360, -560, 560, -360, keep_out)
             + mk.scatter(13, 50, 150, 480, 560, 560, keep_out) + mk.scatter(14, 40, -560, -560, -470, -60, keep_out))
    avenue = [[-124, z] for z in range(-90, 330, 24)] + [[124, z] for z in range(-90, 330, 24)]
    return mk.obj("Dressing", components=[
        mk.comp("Tree", style="mixed", seed=5, positions=woods + avenue, height=[7, 13]),
        mk.comp("StreetLamp", spacing=40, armSide="left", lines=[[[-116, -116], [-116, 336]], [[116, 336], [116, -116]]]),
        mk.comp("Fence", style="barrier", lines=[[[-12, 40], [-12, 300]], [[12, 40], [12, 300]]]),
    ])


SPAWNS = [([0, 0.6, 0], 0), ([-12, 0.6, -8], 0), ([12, 0.6, -8], 0), ([0, 0.6, -25], 0)]


def check_coins(coins):
    if len(coins) != TOTAL_COINS:
        sys.exit("%s: %d coins placed, the map's total is %d" % (MAP, len(coins), TOTAL_COINS))
    for c in coins:
        for p, _ in SPAWNS:
            if abs(c[0] - p[0]) < 15 and -5 < c[2] - p[2] < 45:
                sys.exit("%s: coin at %s stands in the start's view" % (MAP, c))


def main():
    coins, places = [], [("StartArea", [0, 0, 0], 0)]
    features = [mk.batched(f) for f in (jump_line(coins, places), loop(coins, places), half_pipe(coins, places),
                                        container_yard(coins, places), table_tops(coins, places))]
    hills(coins, places)
    open_coins(coins)
    check_coins(coins)
    places.append(("PropGarden", [40, 0, 40], 0))
    views = mk.group("Views", [
        mk.obj("Loop", position=[140, 6, 36], rotation=[4, 28, 0]),
        mk.obj("JumpLine", position=[-30, 14, 40], rotation=[14, 30, 0]),
        mk.obj("Yard", position=[160, 16, -120], rotation=[18, 140, 0]),
    ])
    anchors = mk.anchors(places)
    anchors["children"].append(views)  # the camera places for pictures: "Anchors/Views/..."
    objects = [
        mk.atmosphere(preset="day", skyTop=[0.25, 0.5, 0.9], skyHorizon=[0.72, 0.84, 0.95],
                      fogColor=[0.72, 0.84, 0.95], fogStart=180, fogEnd=1000, sunAzimuth=145,
                      sunElevation=52),
        ground(),
        mk.batched(mk.boundary_walls(HALF, 4, WALL)),
        mk.include("layouts/free_ride_common"),
    ] + features + props() + [roads(), dressing()] + police_and_traffic() + [
                              mk.spawn_points(SPAWNS),
                              anchors,
                              mk.coins_container(coins, target_mode=False),
                              mk.include("scenes/trials/NEWFREEMODE")]  # tools/trials/NEWFREEMODE.py
    mk.write_scene(objects)


if __name__ == "__main__":
    main()
