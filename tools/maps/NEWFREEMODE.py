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
    obj, top = mk.block_loop("Loop", [x, 0, base_z], 0, radius, 6, shift, 36, LOOP_BLUE)
    yaw = math.degrees(math.atan2(shift, 2 * math.pi * radius))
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
    places += [("LoopRunUp", at(120, tower), yaw), ("LoopEntry", at(15), yaw),
               ("LoopTop", top, 0), ("LoopExit", [x + shift + 4, 0, base_z + 25], yaw)]
    return mk.group("LoopLane", [drop_in, obj])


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


def hills(coins, places):
    parts = []
    spots = [(-250, -250), (-380, -150), (-200, -400), (-420, -340)]
    for i, (x, z) in enumerate(spots):
        height = 6 + 2 * (i % 2)
        obj, top = mk.plateau("Hill%d" % i, [x, 0, z], 30, height, 20 + 4 * (i % 2), HILL, HILL_SLOPE)
        parts.append(obj)
        coins += mk.coin_ring(top, 9, 8)
        coins += mk.coin_line([x, 0, z + 15 + 22], [x, height * 0.45, z + 15 + 10], 4)
    places.append(("HillsEntry", [-250, 0, -180], 180))
    return mk.group("Hills", parts)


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
    for i in range(25):
        x = -120 + i * 10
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
    ]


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
    features = [jump_line(coins, places), loop(coins, places), half_pipe(coins, places),
                container_yard(coins, places), hills(coins, places), table_tops(coins, places)]
    open_coins(coins)
    check_coins(coins)
    places.append(("PropGarden", [40, 0, 40], 0))
    viewpoints = mk.group("Viewpoints", [
        mk.obj("Loop", position=[128, 8, 22], rotation=[8, 25, 0]),
        mk.obj("JumpLine", position=[-30, 14, 40], rotation=[14, 30, 0]),
        mk.obj("Yard", position=[160, 16, -120], rotation=[18, 140, 0]),
    ])
    objects = [
        mk.obj("Sun", rotation=[48, -35, 0],
               components=[mk.comp("Light", type="Directional", color=[1, 0.96, 0.88], intensity=1.1)]),
        mk.obj("Ground", components=[mk.comp("GroundPlane", size=2 * HALF + 100, light=[0.36, 0.52, 0.3],
                                              dark=[0.31, 0.46, 0.26], tiles=2 * HALF // 20)]),
        mk.boundary_walls(HALF, 4, WALL),
        mk.include("layouts/free_ride_common"),
    ] + features + props() + [mk.spawn_points(SPAWNS),
                    mk.anchors(places),
                    viewpoints,
                    mk.coins_container(coins, target_mode=False)]
    mk.write_scene(objects)


if __name__ == "__main__":
    main()
