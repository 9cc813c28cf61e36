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
SURFACE = KERB + 0.06  # the pavements' top: kerbs stand on the roads, which lie over the ground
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
OPEN_BLOCKS = {SQUARE_BLOCK: {"material": "pavement"},
               CAR_PARK_BLOCK: {"lanes": 6, "centreLine": "solid", "edgeLines": True},
               SITE_BLOCK: {"material": "dirt"}}
OPEN_Y = 0.08  # the open blocks' surface: a road's lift over the ground

# The crossings with traffic lights (and zebra crossings on each arm).
LIT_CROSSINGS = [(-240, -40), (120, -40), (-120, -160), (240, 80), (120, -280), (-240, 80)]
RIM_HEIGHT = 14
# The park's gravel paths: the main one from the town hall to the north gate, the cross path
# through the fountain, and one along each side.
PARK_PATHS = [[[0, 124], [0, 314]], [[-114, 226], [114, 226]], [[-104, 86], [-104, 314]], [[104, 86], [104, 314]]]

HIGHWAY_X = 560
HIGHWAY_Y = 9
HIGHWAY_WIDTH = 14
HIGHWAY_Z = (-390, 200)  # the elevated deck; on-ramp south of it, the jump at its north end
LANDING = (260, 340)  # the landing ramp across the gap: its top and its foot
ON_RAMP_FOOT = -510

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
    """A clear midday: high sun from the south-east, blue sky, light haze far off."""
    return mk.obj("Atmosphere", components=[
        mk.comp("MapAtmosphere", preset="day", sunAzimuth=150, sunElevation=58, fogStart=160, fogEnd=950)])


def ground():
    """Grass rising to a bank round the edge; flat under the roads and blocks, with mounds in
    the park."""
    x0, z0, x1, z1 = BOUNDS
    centre = [(x0 + x1) / 2, (z0 + z1) / 2]
    hills = [[-70, 270, 35, 4], [75, 165, 28, 3], [-60, 160, 20, 2]]
    return mk.obj("Ground", position=[centre[0], 0, centre[1]], components=[
        mk.comp("Terrain", size=[x1 - x0, z1 - z0], cellSize=8, material="grass", rimHeight=RIM_HEIGHT,
                rimWidth=30, hills=mk.shapes_about(hills, centre), flats=mk.shapes_about(flat_ground(), centre, 2))])


def flat_ground():
    """The level parts: all of the city but the park, as four rectangles round it (the rim
    still rises at the edge)."""
    x0, z0, x1, z1 = BOUNDS
    px0, pz0, px1, pz1 = -120, STREETS_Z[5], 120, STREETS_Z[7]
    return [[x0, z0, x1, pz0], [x0, pz1, x1, z1], [x0, pz0, px0, pz1], [px1, pz0, x1, pz1]]


def edge_walls():
    """A low barrier along the top of the bank round the city."""
    x0, z0, x1, z1 = BOUNDS
    y0, y1 = RIM_HEIGHT - 1, RIM_HEIGHT + 1.2
    return mk.group("EdgeWalls", [
        box("North", x0, z1 - 1, x1, z1, y0, y1, CONCRETE, tag="wall"),
        box("South", x0, z0, x1, z0 + 1, y0, y1, CONCRETE, tag="wall"),
        box("West", x0, z0, x0 + 1, z1, y0, y1, CONCRETE, tag="wall"),
        box("East", x1 - 1, z0, x1, z1, y0, y1, CONCRETE, tag="wall"),
    ])


# --- roads ---------------------------------------------------------------------------------

def avenue_span(x):
    """The z range an avenue runs: the middle one stops at the T-junction by the town hall."""
    if x == 0:
        return STREETS_Z[0], STREETS_Z[5]
    return STREETS_Z[0], STREETS_Z[-1]


def street_spans(z):
    """The x ranges a street runs: the one through the park is left out there, and the first
    and last reach on to the highway's ends."""
    if z == 200:
        return [(AVENUES_X[0], -120), (120, AVENUES_X[-1])]
    if z in (STREETS_Z[0], STREETS_Z[-1]):
        return [(AVENUES_X[0], HIGHWAY_X)]
    return [(AVENUES_X[0], AVENUES_X[-1])]


def roads(alleys):
    """The streets with their kerbs, pavements, lines and zebra crossings at the lit crossings;
    the blocks' alleys in concrete; the park's gravel paths."""
    street = {"width": ROAD, "lanes": 2, "kerbHeight": KERB, "pavementWidth": PAVEMENT}
    network = []
    for x in AVENUES_X:
        z0, z1 = avenue_span(x)
        crossings = [[x, z + s * (ROAD / 2 + 3)] for cx, z in LIT_CROSSINGS if cx == x for s in (-1, 1)]
        network.append(dict(street, points=mk.level([[x, z0], [x, z1]]), crossings=crossings))
    for z in STREETS_Z:
        for x0, x1 in street_spans(z):
            crossings = [[x + s * (ROAD / 2 + 3), z] for x, cz in LIT_CROSSINGS if cz == z and x0 < x < x1
                         for s in (-1, 1)]
            network.append(dict(street, points=mk.level([[x0, z], [x1, z]]), crossings=crossings))
    for (x0, z0, x1, z1) in alleys:
        network.append({"points": mk.level([[x0, z0], [x1, z1]]), "width": 10, "lanes": 1, "kerbHeight": 0,
                        "pavementWidth": 0, "centreLine": "none", "edgeLines": False, "material": "concrete"})
    for block, look in OPEN_BLOCKS.items():
        network += open_ground(block, **look)
    # The town hall's forecourt, paved from the junction to the park's lawns.
    network.append({"points": mk.level([[PARK[0], TOWN_HALL[1] + 8], [PARK[2], TOWN_HALL[1] + 8]]), "width": 28,
                    "lanes": 1, "kerbHeight": 0, "pavementWidth": 0, "centreLine": "none", "edgeLines": False,
                    "material": "pavement"})
    for points in PARK_PATHS:
        network.append({"points": mk.level(points), "width": 6, "lanes": 1, "kerbHeight": 0, "pavementWidth": 0,
                        "centreLine": "none", "edgeLines": False, "material": "gravel"})
    return mk.obj("Roads", components=[mk.comp("RoadNetwork", roads=network)])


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
    """The building footprints of a block's inner area for a pattern, and its alleys between
    them as segments (x0, z0, x1, z1) across the block."""
    alley = 12
    mx, mz = (x0 + x1) / 2, (z0 + z1) / 2
    north_south, east_west = (mx, z0, mx, z1), (x0, mz, x1, mz)
    if pattern == "quad":
        return [(x0, z0, mx - alley / 2, mz - alley / 2), (mx + alley / 2, z0, x1, mz - alley / 2),
                (x0, mz + alley / 2, mx - alley / 2, z1), (mx + alley / 2, mz + alley / 2, x1, z1)], \
            [north_south, east_west]
    if pattern == "pair_x":
        return [(x0, z0, mx - alley / 2, z1), (mx + alley / 2, z0, x1, z1)], [north_south]
    if pattern == "pair_z":
        return [(x0, z0, x1, mz - alley / 2), (x0, mz + alley / 2, x1, z1)], [east_west]
    inset = 12
    return [(x0 + inset, z0 + inset, x1 - inset, z1 - inset)], []


def city_blocks():
    """Every block between the roads and its buildings, batched cell by cell. Also gives the
    blocks' alleys, in the blocks' order."""
    blocks, alleys = [], []
    xs, zs = AVENUES_X, STREETS_Z
    for i in range(len(xs) - 1):
        for j in range(len(zs) - 1):
            ax, bx, az, bz = xs[i], xs[i + 1], zs[j], zs[j + 1]
            if in_park((ax + bx) / 2, (az + bz) / 2):
                continue
            block, block_alleys = city_block(ax, az, bx, bz)
            blocks.append(((ax + bx) / 2, (az + bz) / 2, block))
            alleys += block_alleys
    return mk.batched_by_cell("Blocks", blocks), alleys


def city_block(ax, az, bx, bz):
    name = "Block_%d_%d" % (ax, az)
    inner = (ax + ROAD / 2 + PAVEMENT, az + ROAD / 2 + PAVEMENT, bx - ROAD / 2 - PAVEMENT, bz - ROAD / 2 - PAVEMENT)
    if (ax, az) in (SQUARE_BLOCK, CAR_PARK_BLOCK, SITE_BLOCK):
        return mk.group(name, []), []
    lo, hi = block_height_range((ax + bx) / 2, (az + bz) / 2)
    pattern = rng.choice(["quad", "quad", "pair_x", "pair_z", "single"])
    footprints, alleys = lots(pattern, *inner)
    children = []
    for k, (x0, z0, x1, z1) in enumerate(footprints):
        floors = rng.randrange(lo, hi + 1, 4) // 3
        facade, tint = rng.choice(FACADES)
        # The entrance faces the street on the block's nearer side.
        facing = 0 if (z0 + z1) / 2 > (inner[1] + inner[3]) / 2 else 180
        # Frames round the windows only on the low buildings: on a tower they cost a great
        # deal to build and read only from close by.
        children.append(building("Building%d" % k, x0, z0, x1, z1, floors, facade, tint, facing,
                                 windowFrames=floors <= 8))
    return mk.group(name, children), alleys


def building(name, x0, z0, x1, z1, floors, facade, tint, facing, y=0, **fields):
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
        # The town hall faces the T-junction; its clock tower rises from the middle.
        building("TownHall", TOWN_HALL[0], TOWN_HALL[1], TOWN_HALL[2], TOWN_HALL[3], 6, "concrete",
                 [0.95, 0.9, 0.78], 180, y=0, floorHeight=4, windowSpacing=4, roofUnits=0),
        building("TownHallTower", -8, 100, 8, 116, 5, "brick", [0.9, 0.8, 0.7], 180, y=24, floorHeight=3.6,
                 roofUnits=0),
        box("FountainBasin", -9, 217, 9, 235, 0, 0.6, [0.7, 0.7, 0.72]),
        box("FountainWater", -7.5, 218.5, 7.5, 233.5, 0.6, 0.65, [0.25, 0.5, 0.8], solid=False),
    ]
    children.append(mk.obj("Trees", components=[
        mk.comp("Tree", positions=tree_spots(), style="broadleaf", height=[7, 12], seed=5)]))
    children += [
        mk.template("Props/Bench", "Bench", position=[-14, 0, 240], rotation=[0, 90, 0]),
        mk.template("Props/Bin", "Bin", position=[-14, 0, 246]),
        mk.template("Props/SpinningSign", "ParkSign", position=[20, 0, 140]),
    ]
    return mk.group("Park", children)


def tree_spots():
    """Rows along the park's side paths, clumps on the lawns, one by each kiosk corner."""
    spots = []
    for z in range(140, 311, 24):
        spots += [[-92, z], [92, z], [-20, z + 8], [20, z - 8]]
    spots += [[-70, 270], [-80, 258], [-58, 282], [75, 165], [86, 176], [-60, 160], [-40, 300], [45, 300]]
    return [p for p in spots if not (abs(p[0]) < 14 and 210 < p[1] < 242)]  # clear of the fountain


def open_ground(block, **look):
    """An open block's surface as two wide strips of road laid side by side, inside its
    pavements: a square's paving, a car park's bays (its lane lines), a site's dirt."""
    ax, az = block
    x0, x1 = ax + ROAD / 2 + PAVEMENT, ax + 120 - ROAD / 2 - PAVEMENT
    z0, z1 = az + ROAD / 2 + PAVEMENT, az + 120 - ROAD / 2 - PAVEMENT
    half = (z1 - z0) / 2
    plain = {"kerbHeight": 0, "pavementWidth": 0, "centreLine": "none", "edgeLines": False, "lanes": 1}
    plain.update(look)
    return [dict(plain, points=mk.level([[x0, z], [x1, z]]), width=half) for z in (z0 + half / 2, z1 - half / 2)]


def street_lamps():
    """Lamps along the east pavement of every avenue and the north pavement of every street,
    a row per block so none stands in a crossing; the arms reach over the road."""
    edge = ROAD / 2 + 1
    avenue_rows, street_rows = [], []
    for x in AVENUES_X:
        z0, z1 = avenue_span(x)
        cuts = [z for z in STREETS_Z if z0 <= z <= z1]
        avenue_rows += [[[x + edge, a + 20], [x + edge, b - 20]] for a, b in zip(cuts, cuts[1:])]
    for z in STREETS_Z:
        for x0, x1 in street_spans(z):
            cuts = [x for x in AVENUES_X if x0 <= x <= x1] + ([x1] if x1 not in AVENUES_X else [])
            street_rows += [[[a + 20, z + edge], [b - 20, z + edge]] for a, b in zip(cuts, cuts[1:])]
    return mk.obj("StreetLamps", components=[
        mk.comp("StreetLamp", lines=mk.level(avenue_rows), spacing=36, armSide="left", height=8, armLength=2),
        mk.comp("StreetLamp", lines=mk.level(street_rows), spacing=36, armSide="right", height=8, armLength=2)])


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
    children.append(ramp("OnRamp", [x, 0, ON_RAMP_FOOT], 0, w, z0 - ON_RAMP_FOOT, y))
    children.append(ramp("Kicker", [x, y, z1 - 12], 0, w, 12, 2.2, profile="Kicker"))
    children.append(ramp("LandingRamp", [x, 0, LANDING[1]], 180, w, LANDING[1] - LANDING[0], 6))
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
    """The market square's kiosks, benches, crates and turntable; the car park's beacon and
    gate."""
    sx, sz = SQUARE_BLOCK[0] + 60, SQUARE_BLOCK[1] + 60
    cx, cz = CAR_PARK_BLOCK[0] + 60, CAR_PARK_BLOCK[1] + 60
    children = [
        building("KioskA", sx - 40, sz + 30, sx - 30, sz + 38, 1, "brick", [1, 0.8, 0.7], 180, floorHeight=3.6,
                 roofUnits=0),
        building("KioskB", sx + 28, sz + 30, sx + 38, sz + 38, 1, "concrete", [0.7, 0.85, 1], 180, floorHeight=3.6,
                 roofUnits=0),
        mk.template("Props/Bench", "SquareBench", position=[sx, OPEN_Y, sz - 20]),
        mk.template("Props/Bin", "SquareBin", position=[sx + 4, OPEN_Y, sz - 20]),
        mk.template("Props/RandomCrates", "MarketCrates", position=[sx + 20, OPEN_Y, sz + 20]),
        mk.template("Props/Turntable", "SquareTurntable", position=[sx, OPEN_Y, sz + 25]),
        mk.template("Props/BlinkingBeacon", "CarParkBeacon", position=[cx + 40, OPEN_Y, cz - 40]),
    ]
    return mk.group("Squares", children)


# --- coins ---------------------------------------------------------------------------------

def on_ramp_height(z):
    return HIGHWAY_Y * (z - ON_RAMP_FOOT) / (HIGHWAY_Z[0] - ON_RAMP_FOOT)


def coin_positions(alleys):
    """72 coins: round the park's paths and fountain, up the highway, along it and over its
    jump, in the alleys between buildings, on the market square and the car park."""
    coins = []
    coins += mk.coin_line([0, 0, 140], [0, 0, 200], 5)             # the park's main path
    coins += mk.coin_ring([0, 0, 226], 14, 8)                       # round the fountain
    coins += mk.coin_line([-104, 0, 110], [-104, 0, 300], 6)        # west path
    coins += mk.coin_line([104, 0, 110], [104, 0, 300], 6)          # east path
    x = HIGHWAY_X
    coins += [[x, on_ramp_height(z), z] for z in range(-500, -399, 22)]  # up the on-ramp
    coins += mk.coin_line([x, HIGHWAY_Y, -340], [x, HIGHWAY_Y, 160], 9)  # along the deck
    coins += mk.coin_jump([x, HIGHWAY_Y + 2.2, HIGHWAY_Z[1]], [x, 6, LANDING[0]], 6, 8)  # over the gap
    step = len(alleys) // 8
    coins += [mk.lerp([x0, 0.1, z0], [x1, 0.1, z1], 0.3) for x0, z0, x1, z1 in alleys[step // 2::step][:8]]  # alleys
    coins += mk.coin_grid([-90, OPEN_Y, 0], 15, 15, 4, 3, y=OPEN_Y)     # the market square
    coins += mk.coin_line([30, OPEN_Y, -130], [100, OPEN_Y, -130], 7)   # the car park's lane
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
        # None runs up the middle avenue or along the town hall's junction: that stretch is
        # the start's.
        mk.route("DowntownCW", lane_loop(-240, -280, 240, -40, True)),
        mk.route("DowntownACW", lane_loop(-240, -280, 240, -40, False)),
        mk.route("RingCW", lane_loop(-480, -520, 480, 440, True)),
        mk.route("RingACW", lane_loop(-480, -520, 480, 440, False)),
        mk.route("EastCW", lane_loop(120, -520, 240, 80, True)),
        mk.route("WestCW", lane_loop(-360, -160, -120, 440, True)),
    ]
    return mk.obj("Traffic", components=[
        mk.comp("TrafficSystem", routes="Routes/*", carCount=16, cruiseSpeed=45),
        mk.comp("TrafficStart")], children=[mk.group("Routes", routes)])


def traffic_lights():
    """Four lights at each of the main crossings: north-south traffic goes first, east-west
    after it."""
    lights = []
    stop = ROAD / 2 + 6  # before the zebra crossing
    for (x, z) in LIT_CROSSINGS:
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
        mk.route("PatrolInner", lane_loop(-360, -400, 360, -160, True)),
        mk.route("PatrolOuter", lane_loop(-480, -160, 240, 440, False)),
    ])


def anchors():
    x = HIGHWAY_X
    return mk.obj("Anchors", children=[
        mk.anchor("Start", [0, 0, 0], 0),
        mk.anchor("TownHallJunction", [0, 0, 80], 0),
        mk.anchor("MarketSquare", [-60, OPEN_Y, 20], 0),
        mk.anchor("CarPark", [60, OPEN_Y, -100], 0),
        mk.anchor("ParkGate", [0, 0, 314], 180),
        mk.anchor("Fountain", [0, 0, 205], 0),
        mk.anchor("CrossingDowntown", [120, 0, -40], 0),
        mk.anchor("CrossingWest", [-240, 0, -40], 90),
        mk.anchor("HighwayOnRamp", [x, 0, ON_RAMP_FOOT - 10], 0),
        mk.anchor("HighwayDeck", [x, HIGHWAY_Y, -200], 0),
        mk.anchor("HighwayJump", [x, HIGHWAY_Y + 2.2, HIGHWAY_Z[1]], 0),
        mk.anchor("HighwayLanding", [x, 0, LANDING[1] + 10], 180),
        mk.anchor("RingNorthWest", [-480, 0, 440], 90),
        mk.anchor("RingSouthEast", [480, 0, -520], 270),
        views(),
    ])


def views():
    """Fixed camera viewpoints for the map's pictures (position and rotation of a camera)."""
    return mk.obj("Views", children=[
        mk.obj("Downtown", position=[128, 14, -120], rotation=[8, -20, 0]),
        mk.obj("Crossing", position=[112, 3.5, -70], rotation=[10, 20, 0]),
        mk.obj("Highway", position=[525, 22, -470], rotation=[18, 18, 0]),
    ])


def spawns():
    return mk.spawn_points([([0, 0.6, 0], 0), ([-120, 0.6, -220], 0), ([240, 0.6, 20], 180),
                            ([-360, 0.6, 380], 90), ([HIGHWAY_X, 0.6, ON_RAMP_FOOT - 10], 0)])


def props():
    """The building site with its crane, fence and crates, a wind turbine on the north edge and
    a bench and bin on an avenue's pavement."""
    sx, sz = SITE_BLOCK[0] + 60, SITE_BLOCK[1] + 60
    return mk.group("Props", [
        mk.obj("SiteCrane", position=[sx, OPEN_Y, sz], components=[mk.comp("TowerCrane", height=48, jibLength=32)],
               children=[mk.obj("Jib", components=[mk.comp("CraneRotate", speed=5)])]),
        mk.obj("SiteFence", components=[
            mk.comp("Fence", style="boards", height=2.2, lines=mk.level([[[sx - 40, sz - 38], [sx - 40, sz + 38], [sx + 40, sz + 38]]]))]),
        mk.template("Props/RandomCrates", "SiteCrates", position=[sx + 18, OPEN_Y, sz - 10]),
        mk.template("Props/BlinkingBeacon", "SiteBeacon", position=[sx + 38, OPEN_Y, sz + 36]),
        mk.template("Props/WindTurbine", "Turbine", position=[420, 0, 470]),
        mk.template("Props/Bench", "BenchAvenue", position=[-128, SURFACE, 40], rotation=[0, 90, 0]),
        mk.template("Props/Bin", "BinAvenue", position=[-128, SURFACE, 46]),
    ])


def start_ramp():
    """A ramp on the middle avenue just ahead of the start, pointing at the town hall."""
    return ramp("StartRamp", [0, 0, 30], 0, 8, 20, 5, material="concrete")


def build():
    blocks, alleys = city_blocks()
    b = mk.batched
    objects = [sky(), ground(), b(edge_walls()), roads(alleys), street_lamps(), blocks, b(park()), b(start_ramp()),
               b(highway()), b(squares()), props(),
               mk.include("layouts/free_ride_common"), parked_cars(), traffic(), traffic_lights(), police(), anchors(),
               spawns()]
    coins = coin_positions(alleys)
    if len(coins) != TOTAL_COINS:
        sys.exit("City: %d coins, the map needs %d" % (len(coins), TOTAL_COINS))
    objects.append(mk.coins_container(coins))
    objects.append(mk.include("scenes/trials/City"))  # tools/trials/City.py
    return objects


if __name__ == "__main__":
    mk.write_scene(build())
