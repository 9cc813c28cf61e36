"""The city: a street grid with pavements and kerbs, blocks of buildings of several heights,
crossings with traffic lights, parked cars, a park behind the town hall and an elevated
highway along the east side with its on-ramp and an unfinished end to jump from.

    python3 tools/maps/City.py > data/scenes/City.json

North is +z, east is +x. The car starts at the origin on the middle avenue, facing north,
with the town hall across the T-junction 90 m ahead.
"""

import math
import random
import sys

import mapkit as mk

TOTAL_COINS = 72  # GameData's total for "City"

AVENUES_X = [-480, -360, -240, -120, 0, 120, 240, 360, 480]  # north-south roads
STREETS_Z = [-520, -400, -280, -160, -40, 80, 200, 320, 440]  # east-west roads
BOUNDS = (-540, -580, 620, 500)  # x0, z0, x1, z1
ROAD = 14  # carriageway width: one lane each way, room for parked cars at the kerb
PAVEMENT = 4
KERB = 0.15
LANE = 3  # lane centre from the road's centre line

# The park and the town hall fill the two blocks either side of the middle avenue north of
# the T-junction; the middle avenue stops there, and the street between them is left out.
PARK = (-114, 86, 114, 314)
TOWN_HALL = (-45, 92, 45, 124)
# Open blocks, named by their south-west crossing: a market square and a car park (the common
# health kits stand on them) and a building site with its crane.
SQUARE_BLOCK = (-120, -40)
CAR_PARK_BLOCK = (0, -160)
SITE_BLOCK = (-360, -400)

HIGHWAY_X = 560
HIGHWAY_Y = 9
HIGHWAY_WIDTH = 14
HIGHWAY_Z = (-440, 300)  # the elevated deck; on-ramp south of it, the jump at its north end

ASPHALT = [0.17, 0.17, 0.19]
PAVING = [0.58, 0.57, 0.55]
GRASS = [0.24, 0.45, 0.2]
PATH = [0.72, 0.66, 0.52]
CONCRETE = [0.62, 0.62, 0.64]
# Facades: (surface, tint); the surface gives the windows their kind.
FACADES = [
    ("brick", [1, 1, 1]),            # red brick
    ("brick", [0.95, 0.85, 0.75]),   # pale brick
    ("concrete", [0.85, 0.82, 0.75]),
    ("concrete", [0.7, 0.72, 0.76]),
    ("glass", [0.75, 0.85, 1]),
    ("glass", [0.9, 0.9, 0.85]),
]

rng = random.Random(1907)


def box(name, x0, z0, x1, z1, y0, y1, color, tag=None, solid=True):
    """A Block spanning the given ground rectangle and height range."""
    size = [x1 - x0, y1 - y0, z1 - z0]
    o = mk.block(name, [(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2], size, color, tag=tag)
    if not solid:
        o["components"][0]["solid"] = False
    return o


def in_park(x, z):
    return PARK[0] - 8 <= x <= PARK[2] + 8 and PARK[1] - 8 <= z <= PARK[3] + 8


# --- the sky, the ground and the edges -----------------------------------------------------

def sky():
    return mk.obj("Sun", rotation=[58, -35, 0], components=[
        mk.comp("Light", type="Directional", color=[1, 0.97, 0.9], intensity=1.1)])


def ground():
    x0, z0, x1, z1 = BOUNDS
    size = max(x1 - x0, z1 - z0) + 200
    return mk.obj("Ground", position=[(x0 + x1) / 2, 0, (z0 + z1) / 2], components=[
        mk.comp("GroundPlane", size=size, light=[0.3, 0.3, 0.31], dark=[0.27, 0.27, 0.28], tiles=size / 20)])


def edge_walls():
    """The city's edge: a concrete wall round the whole map."""
    x0, z0, x1, z1 = BOUNDS
    h = 5
    return mk.group("EdgeWalls", [
        box("North", x0, z1, x1, z1 + 2, 0, h, CONCRETE, tag="wall"),
        box("South", x0, z0 - 2, x1, z0, 0, h, CONCRETE, tag="wall"),
        box("West", x0 - 2, z0, x0, z1, 0, h, CONCRETE, tag="wall"),
        box("East", x1, z0, x1 + 2, z1, 0, h, CONCRETE, tag="wall"),
    ])


# --- roads ---------------------------------------------------------------------------------

def avenue_span(x):
    """The z range an avenue runs: the middle one stops at the T-junction by the town hall."""
    if x == 0:
        return BOUNDS[1], STREETS_Z[5] + ROAD / 2
    return BOUNDS[1], BOUNDS[3]


def street_spans(z):
    """The x ranges a street runs: the one through the park is left out there."""
    if z == 200:
        return [(BOUNDS[0], -120 - ROAD / 2), (120 + ROAD / 2, BOUNDS[2])]
    return [(BOUNDS[0], BOUNDS[2])]


def roads():
    """The carriageways as dark slabs flush with the ground; kerbs come from the blocks'
    raised pavements."""
    children = []
    for x in AVENUES_X:
        z0, z1 = avenue_span(x)
        children.append(box("Avenue%d" % x, x - ROAD / 2, z0, x + ROAD / 2, z1, 0, 0.02, ASPHALT, solid=False))
    for z in STREETS_Z:
        for i, (x0, x1) in enumerate(street_spans(z)):
            children.append(box("Street%d_%d" % (z, i), x0, z - ROAD / 2, x1, z + ROAD / 2, 0, 0.02, ASPHALT,
                                solid=False))
    return mk.group("Roads", children)


# --- blocks and buildings ------------------------------------------------------------------

def block_height_range(cx, cz):
    """Taller towards the middle of the city."""
    d = max(abs(cx), abs(cz - 60))
    if d < 200:
        return 28, 70
    if d < 330:
        return 16, 36
    return 8, 20


def lots(pattern, x0, z0, x1, z1):
    """The building footprints of a block's inner area for a pattern, and the middle of the
    alley between them (None for a single building)."""
    alley = 12
    mx, mz = (x0 + x1) / 2, (z0 + z1) / 2
    if pattern == "quad":
        return [(x0, z0, mx - alley / 2, mz - alley / 2), (mx + alley / 2, z0, x1, mz - alley / 2),
                (x0, mz + alley / 2, mx - alley / 2, z1), (mx + alley / 2, mz + alley / 2, x1, z1)], (mx, mz)
    if pattern == "pair_x":
        return [(x0, z0, mx - alley / 2, z1), (mx + alley / 2, z0, x1, z1)], (mx, mz)
    if pattern == "pair_z":
        return [(x0, z0, x1, mz - alley / 2), (x0, mz + alley / 2, x1, z1)], (mx, mz)
    inset = 12
    return [(x0 + inset, z0 + inset, x1 - inset, z1 - inset)], None


def city_blocks():
    """Every block between the roads: a raised pavement (its kerb faces the road) and its
    buildings. Also gives the middles of the blocks' alleys, in the blocks' order."""
    blocks, alleys = [], []
    xs, zs = AVENUES_X, STREETS_Z
    for i in range(len(xs) - 1):
        for j in range(len(zs) - 1):
            ax, bx, az, bz = xs[i], xs[i + 1], zs[j], zs[j + 1]
            if in_park((ax + bx) / 2, (az + bz) / 2):
                continue
            block, alley = city_block(ax, az, bx, bz)
            blocks.append(block)
            if alley:
                alleys.append(alley)
    return mk.group("Blocks", blocks), alleys


def city_block(ax, az, bx, bz):
    name = "Block_%d_%d" % (ax, az)
    px0, pz0, px1, pz1 = ax + ROAD / 2, az + ROAD / 2, bx - ROAD / 2, bz - ROAD / 2
    children = [box("Pavement", px0, pz0, px1, pz1, 0, KERB, PAVING)]
    if (ax, az) in (SQUARE_BLOCK, CAR_PARK_BLOCK, SITE_BLOCK):
        return mk.group(name, children), None
    lo, hi = block_height_range((ax + bx) / 2, (az + bz) / 2)
    pattern = rng.choice(["quad", "quad", "pair_x", "pair_z", "single"])
    footprints, alley = lots(pattern, px0 + PAVEMENT, pz0 + PAVEMENT, px1 - PAVEMENT, pz1 - PAVEMENT)
    for k, (x0, z0, x1, z1) in enumerate(footprints):
        floors = rng.randrange(lo, hi + 1, 4) // 3
        facade, tint = rng.choice(FACADES)
        # The entrance faces the street on the block's nearer side.
        facing = 0 if (z0 + z1) / 2 > (pz0 + pz1) / 2 else 180
        children.append(building("Building%d" % k, x0, z0, x1, z1, floors, facade, tint, facing))
    return mk.group(name, children), alley


def building(name, x0, z0, x1, z1, floors, facade, tint, facing, y=KERB, **fields):
    """A `Building` filling the footprint, its entrance towards `facing` (yaw 0 is +z)."""
    across = x1 - x0 if facing in (0, 180) else z1 - z0
    deep = z1 - z0 if facing in (0, 180) else x1 - x0
    return mk.obj(name, tag="wall", position=[(x0 + x1) / 2, y, (z0 + z1) / 2], rotation=[0, facing, 0],
                  components=[mk.comp("Building", width=across, depth=deep, floors=max(1, floors), facade=facade,
                                      facadeColor=tint, **fields)])


# --- the park and the town hall ------------------------------------------------------------

def park():
    x0, z0, x1, z1 = PARK
    cx = (x0 + x1) / 2
    children = [
        box("Lawn", x0, z0, x1, z1, 0, 0.04, GRASS, solid=False),
        # The town hall faces the T-junction; its clock tower rises from the middle.
        building("TownHall", TOWN_HALL[0], TOWN_HALL[1], TOWN_HALL[2], TOWN_HALL[3], 6, "concrete",
                 [0.95, 0.9, 0.78], 180, y=0, floorHeight=4, windowSpacing=4, roofUnits=0),
        building("TownHallTower", -8, 100, 8, 116, 5, "brick", [0.9, 0.8, 0.7], 180, y=24, floorHeight=3.6,
                 roofUnits=0),
        # Paths: round the lawn and across it, crossing at the fountain.
        box("PathMain", cx - 4, 124, cx + 4, z1, 0.04, 0.06, PATH, solid=False),
        box("PathCross", x0, 222, x1, 230, 0.04, 0.06, PATH, solid=False),
        box("PathWest", x0 + 6, z0, x0 + 14, z1, 0.04, 0.06, PATH, solid=False),
        box("PathEast", x1 - 14, z0, x1 - 6, z1, 0.04, 0.06, PATH, solid=False),
        box("FountainBasin", -9, 217, 9, 235, 0, 0.6, [0.7, 0.7, 0.72]),
        box("FountainWater", -7.5, 218.5, 7.5, 233.5, 0.6, 0.65, [0.25, 0.5, 0.8], solid=False),
    ]
    for k, (tx, tz) in enumerate(tree_spots()):
        children.append(tree("Tree%d" % k, tx, tz))
    children += [
        mk.template("Props/Bench", "Bench", position=[-14, 0, 240], rotation=[0, 90, 0]),
        mk.template("Props/Bin", "Bin", position=[-14, 0, 246]),
        mk.template("Props/SpinningSign", "ParkSign", position=[20, 0, 140]),
    ]
    return mk.group("Park", children)


def tree_spots():
    spots = []
    for z in range(150, 311, 40):
        spots += [(-60, z), (60, z)]
    spots += [(-90, 180), (90, 270), (-30, 290), (35, 175)]
    return spots


def tree(name, x, z):
    return mk.obj(name, position=[x, 0, z], children=[
        box("Trunk", -0.4, -0.4, 0.4, 0.4, 0, 3, [0.4, 0.28, 0.16]),
        box("Crown", -2.6, -2.6, 2.6, 2.6, 3, 8, [0.2, 0.42, 0.18], solid=False),
    ])


# --- the highway ---------------------------------------------------------------------------

def highway():
    """An elevated deck on pillars, an on-ramp from the south and, at the north end, a kicker
    over the gap to a landing ramp."""
    x, w, y = HIGHWAY_X, HIGHWAY_WIDTH, HIGHWAY_Y
    z0, z1 = HIGHWAY_Z
    children = [box("Deck", x - w / 2, z0, x + w / 2, z1, y - 1, y, CONCRETE),
                box("RailWest", x - w / 2, z0, x - w / 2 + 0.5, z1, y, y + 1, [0.75, 0.75, 0.78]),
                box("RailEast", x + w / 2 - 0.5, z0, x + w / 2, z1, y, y + 1, [0.75, 0.75, 0.78])]
    for k, z in enumerate(range(z0 + 30, z1, 90)):
        children.append(box("Pillar%d" % k, x - 2, z - 1.5, x + 2, z + 1.5, 0, y - 1, [0.5, 0.5, 0.52]))
    children.append(ramp("OnRamp", [x, 0, BOUNDS[1] + 10], 0, w, z0 - BOUNDS[1] - 10, y))
    children.append(ramp("Kicker", [x, y, z1 - 12], 0, w, 12, 2.2, profile="Kicker"))
    children.append(ramp("LandingRamp", [x, 0, 450], 180, w, 80, 6))
    return mk.group("Highway", children)


def ramp(name, foot, yaw, width, length, height, **fields):
    """A `Ramp` with its foot at `foot`, climbing towards yaw (0 is +z)."""
    return mk.obj(name, position=foot, rotation=[0, yaw, 0], components=[
        mk.comp("Ramp", width=width, length=length, height=height, **fields)])


# --- street furniture ----------------------------------------------------------------------

def parked_cars():
    """A few cars along the kerbs of the streets near the start (few: each is a whole car)."""
    kinds = ["GameReadyCars/Golf", "GameReadyCars/Tocus", "GameReadyCars/Van_1", "GameReadyCars/GAZ24",
             "GameReadyCars/E21", "GameReadyCars/Jero", "GameReadyCars/Camaro", "GameReadyCars/U4x4"]
    kerb_side = ROAD / 2 - 1.3
    spots = [
        ([-120 + kerb_side, 0, -100], 0), ([-120 + kerb_side, 0, -88], 0),
        ([120 - kerb_side, 0, 10], 180), ([120 - kerb_side, 0, 24], 180),
        ([-200, 0, -40 - kerb_side], 90), ([60, 0, -160 + kerb_side], 270),
        ([240 + kerb_side, 0, -230], 0), ([-240 - kerb_side, 0, 130], 180),
    ]
    cars = []
    for k, ((p, yaw), kind) in enumerate(zip(spots, kinds)):
        cars.append(mk.template(kind, "Parked%d" % k, position=p, rotation=[0, yaw, 0]))
        cars[-1]["tag"] = "AI"
    return mk.group("ParkedCars", cars)


def squares():
    """The market square's kiosks and the car park's bays, lit by blinking beacons."""
    sx, sz = SQUARE_BLOCK[0] + 60, SQUARE_BLOCK[1] + 60
    cx, cz = CAR_PARK_BLOCK[0] + 60, CAR_PARK_BLOCK[1] + 60
    children = [
        box("KioskA", sx - 40, sz + 30, sx - 30, sz + 38, KERB, 4, [0.8, 0.35, 0.2]),
        box("KioskB", sx + 28, sz + 30, sx + 38, sz + 38, KERB, 4, [0.2, 0.5, 0.7]),
        mk.template("Props/Bench", "SquareBench", position=[sx, KERB, sz - 20]),
        mk.template("Props/Bin", "SquareBin", position=[sx + 4, KERB, sz - 20]),
        mk.template("Props/RandomCrates", "MarketCrates", position=[sx + 20, KERB, sz + 20]),
        mk.template("Props/Turntable", "SquareTurntable", position=[sx, KERB, sz + 25]),
        mk.template("Props/BlinkingBeacon", "CarParkBeacon", position=[cx + 40, KERB, cz - 40]),
        mk.template("Props/SwingGate", "CarParkGate", position=[cx - 52, KERB, cz], rotation=[0, 90, 0]),
    ]
    for k in range(6):
        x = cx - 35 + k * 14
        children.append(box("Bay%d" % k, x, cz + 10, x + 0.3, cz + 30, KERB, KERB + 0.02, [0.9, 0.9, 0.9],
                            solid=False))
    return mk.group("Squares", children)


# --- coins ---------------------------------------------------------------------------------

def on_ramp_height(z):
    z0, z1 = BOUNDS[1] + 10, HIGHWAY_Z[0]
    return HIGHWAY_Y * (z - z0) / (z1 - z0)


def coin_positions(alleys):
    """72 coins: round the park's paths and fountain, up the highway, along it and over its
    jump, in the alleys between buildings, on the market square and the car park."""
    coins = []
    coins += mk.coin_line([0, 0, 140], [0, 0, 200], 5)             # the park's main path
    coins += mk.coin_ring([0, 0, 226], 14, 8)                       # round the fountain
    coins += mk.coin_line([-104, 0, 110], [-104, 0, 300], 6)        # west path
    coins += mk.coin_line([104, 0, 110], [104, 0, 300], 6)          # east path
    x = HIGHWAY_X
    coins += [[x, on_ramp_height(z), z] for z in range(-540, -449, 22)]  # up the on-ramp
    coins += mk.coin_line([x, HIGHWAY_Y, -380], [x, HIGHWAY_Y, 260], 9)  # along the deck
    coins += mk.coin_jump([x, HIGHWAY_Y + 2.2, 300], [x, 6, 370], 6, 8)  # over the gap
    step = len(alleys) // 8
    coins += [[ax, KERB, az] for ax, az in alleys[step // 2::step][:8]]  # one in each of 8 alleys
    coins += mk.coin_grid([-90, KERB, 0], 15, 15, 4, 3, y=KERB)     # the market square
    coins += mk.coin_line([30, KERB, -130], [100, KERB, -130], 7)   # the car park's lane
    return coins


# --- traffic, police, anchors --------------------------------------------------------------

def lane_loop(x0, z0, x1, z1, clockwise, step=30):
    """A loop round the roads of a rectangle, driving on the right: a clockwise loop keeps
    inside the rectangle, an anticlockwise one outside."""
    inset = LANE if clockwise else -LANE
    xa, za, xb, zb = x0 + inset, z0 + inset, x1 - inset, z1 - inset
    corners = [[xa, 0, za], [xa, 0, zb], [xb, 0, zb], [xb, 0, za]]
    if not clockwise:
        corners.reverse()
    return mk.densify(corners, step, closed=True)


def traffic():
    routes = [
        mk.route("DowntownCW", lane_loop(-240, -280, 240, 80, True)),
        mk.route("DowntownACW", lane_loop(-240, -280, 240, 80, False)),
        mk.route("RingCW", lane_loop(-480, -520, 480, 440, True)),
        mk.route("RingACW", lane_loop(-480, -520, 480, 440, False)),
        mk.route("MiddleCW", lane_loop(0, -520, 120, 80, True)),
        mk.route("WestCW", lane_loop(-360, -160, -120, 440, True)),
    ]
    return mk.obj("Traffic", components=[
        mk.comp("TrafficSystem", routes="Routes/*", carCount=16, cruiseSpeed=45),
        mk.comp("TrafficStart")], children=[mk.group("Routes", routes)])


def traffic_lights():
    """Four lights at each of the main crossings: north-south traffic goes first, east-west
    after it."""
    lights = []
    stop = ROAD / 2 + 2
    for (x, z) in [(-240, -40), (120, -40), (-120, -160), (240, 80), (120, -280), (-240, 80)]:
        tag = "%d_%d" % (x, z)
        lights += [
            mk.obj("North" + tag, position=[x + LANE, 0, z - stop], rotation=[0, 0, 0],
                   components=[mk.comp("TrafficLight", phaseOffset=0, laneWidth=6)]),
            mk.obj("South" + tag, position=[x - LANE, 0, z + stop], rotation=[0, 180, 0],
                   components=[mk.comp("TrafficLight", phaseOffset=0, laneWidth=6)]),
            mk.obj("East" + tag, position=[x - stop, 0, z - LANE], rotation=[0, 90, 0],
                   components=[mk.comp("TrafficLight", phaseOffset=13, laneWidth=6)]),
            mk.obj("West" + tag, position=[x + stop, 0, z + LANE], rotation=[0, 270, 0],
                   components=[mk.comp("TrafficLight", phaseOffset=13, laneWidth=6)]),
        ]
    return mk.group("TrafficLights", lights)


def police():
    return mk.obj("Police", components=[
        mk.comp("PoliceBotsContainer", waypointsContainer1="PatrolInner", waypointsContainer2="PatrolOuter",
                detectionRange=40)], children=[
        mk.route("PatrolInner", lane_loop(-360, -400, 360, -40, True)),
        mk.route("PatrolOuter", lane_loop(-480, -160, 240, 440, False)),
    ])


def anchors():
    x = HIGHWAY_X
    return mk.obj("Anchors", children=[
        mk.anchor("Start", [0, 0, 0], 0),
        mk.anchor("TownHallJunction", [0, 0, 80], 0),
        mk.anchor("MarketSquare", [-60, KERB, 20], 0),
        mk.anchor("CarPark", [60, KERB, -100], 0),
        mk.anchor("ParkGate", [0, 0, 314], 180),
        mk.anchor("Fountain", [0, 0, 205], 0),
        mk.anchor("CrossingDowntown", [120, 0, -40], 0),
        mk.anchor("CrossingWest", [-240, 0, -40], 90),
        mk.anchor("HighwayOnRamp", [x, 0, -560], 0),
        mk.anchor("HighwayDeck", [x, HIGHWAY_Y, -200], 0),
        mk.anchor("HighwayJump", [x, HIGHWAY_Y + 2.2, 300], 0),
        mk.anchor("HighwayLanding", [x, 0, 460], 180),
        mk.anchor("RingNorthWest", [-480, 0, 440], 90),
        mk.anchor("RingSouthEast", [480, 0, -520], 270),
        views(),
    ])


def views():
    """Fixed camera viewpoints for the map's pictures (position and rotation of a camera)."""
    return mk.obj("Views", children=[
        mk.obj("Downtown", position=[128, 14, -120], rotation=[8, -20, 0]),
        mk.obj("Crossing", position=[112, 3.5, -70], rotation=[10, 20, 0]),
        mk.obj("Highway", position=[530, 22, -520], rotation=[18, 18, 0]),
    ])


def spawns():
    return mk.spawn_points([([0, 0.6, 0], 0), ([-120, 0.6, -220], 0), ([240, 0.6, 20], 180),
                            ([-360, 0.6, 380], 90), ([HIGHWAY_X, 0.6, -560], 0)])


def props():
    """The building site with its crane, fence and crates, a wind turbine on the north edge and
    a bench and bin on an avenue's pavement."""
    sx, sz = SITE_BLOCK[0] + 60, SITE_BLOCK[1] + 60
    return mk.group("Props", [
        mk.template("Props/Crane", "SiteCrane", position=[sx, KERB, sz]),
        box("SiteFenceNorth", sx - 40, sz + 38, sx + 40, sz + 39, KERB, 2.2, [0.85, 0.55, 0.15]),
        box("SiteFenceWest", sx - 40, sz - 38, sx - 39, sz + 38, KERB, 2.2, [0.85, 0.55, 0.15]),
        mk.template("Props/RandomCrates", "SiteCrates", position=[sx + 18, KERB, sz - 10]),
        mk.template("Props/BlinkingBeacon", "SiteBeacon", position=[sx + 38, KERB, sz + 36]),
        mk.template("Props/WindTurbine", "Turbine", position=[420, 0, 470]),
        mk.template("Props/Bench", "BenchAvenue", position=[-128, KERB, 40], rotation=[0, 90, 0]),
        mk.template("Props/Bin", "BinAvenue", position=[-128, KERB, 46]),
    ])


def start_ramp():
    """A ramp on the middle avenue just ahead of the start, pointing at the town hall."""
    return ramp("StartRamp", [0, 0, 30], 0, 8, 20, 5, material="concrete")


def build():
    blocks, alleys = city_blocks()
    objects = [sky(), ground(), edge_walls(), roads(), blocks, park(), start_ramp(), highway(), squares(), props(),
               mk.include("layouts/free_ride_common"), parked_cars(), anchors(), spawns()]
    coins = coin_positions(alleys)
    if len(coins) != TOTAL_COINS:
        sys.exit("City: %d coins, the map needs %d" % (len(coins), TOTAL_COINS))
    objects.append(mk.coins_container(coins))
    return objects


if __name__ == "__main__":
    mk.write_scene(build())
