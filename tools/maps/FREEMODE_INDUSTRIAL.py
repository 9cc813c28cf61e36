"""The industrial zone: a harbour edge with gantry cranes over the water, a container yard,
rail tracks with a freight train, rows of warehouses with loading docks and ramps, a pipe
rack and tanks, and a truck yard of jump ramps.

    python3 tools/maps/FREEMODE_INDUSTRIAL.py > data/scenes/FREEMODE_INDUSTRIAL.json

North is +z, east is +x. The car starts at the origin on the main road, facing north
between the first warehouses; the harbour is behind it to the south.
"""

import math
import random
import sys

import mapkit as mk

TOTAL_COINS = 179  # GameData's total for "FREEMODE_INDUSTRIAL"

BOUNDS = (-550, -420, 550, 620)  # x0, z0, x1, z1: z0 is the quay's edge
QUAY_Z = BOUNDS[1]
QUAY_ROAD_Z = QUAY_Z + 18
BANK_HEIGHT, BANK_RISE = 8, 22  # the earth banks along the land edges: height, and how far in they rise
WATER_Y = -2.5
ROAD = 14
LANE = 3
MAIN_ROAD_X = 0
CROSS_ROADS_Z = [-120, 0, 150, 300, 450]  # east-west roads between the warehouse rows
RAILS_Z = [-175, -160]  # the two tracks, between the yard and the warehouses
YARD = (-380, -380, 380, -260)  # the container yard; north of it a staging area
WAREHOUSE_COLUMNS = [(-470, -250), (-210, -20), (20, 210), (250, 470)]  # x ranges
TRUCK_YARD = (250, 470)
SPILLWAY_X = 498  # a concrete half-pipe beside the truck yard  # the east column's rows 150..300 are a yard of jump ramps

CONCRETE = [0.58, 0.57, 0.55]
DOCK = [0.5, 0.49, 0.46]
STEEL = [0.45, 0.47, 0.5]
CRANE_YELLOW = [0.93, 0.68, 0.1]
CRANE_RED = [0.78, 0.18, 0.12]
CONTAINER_COLOURS = [
    [0.85, 0.38, 0.1],   # orange
    [0.12, 0.3, 0.62],   # blue
    [0.66, 0.13, 0.12],  # red
    [0.15, 0.48, 0.3],   # green
    [0.8, 0.8, 0.78],    # white
    [0.5, 0.52, 0.55],   # grey
    [0.85, 0.7, 0.15],   # yellow
]
WAREHOUSE_WALLS = [[0.62, 0.64, 0.66], [0.55, 0.6, 0.66], [0.7, 0.66, 0.58], [0.6, 0.38, 0.3]]
CONTAINER_SIZE = (2.44, 2.59, 12.19)  # a forty-foot box: width, height, length (along z)

rng = random.Random(4711)


def box(name, x0, z0, x1, z1, y0, y1, color, tag=None, solid=True):
    """A Block spanning the given ground rectangle and height range."""
    o = mk.block(name, [(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2], [x1 - x0, y1 - y0, z1 - z0], color, tag=tag)
    if not solid:
        o["components"][0]["solid"] = False
    return o


def ramp(name, x, z, yaw, width, length, height, y=0, **fields):
    """A `Ramp` with its foot at (x, y, z), climbing towards yaw (0 is +z)."""
    return mk.obj(name, position=[x, y, z], rotation=[0, yaw, 0], components=[
        mk.comp("Ramp", width=width, length=length, height=height, **fields)])


# --- sky, ground, edges, water -------------------------------------------------------------

def sky():
    """A low, warm evening sun from the west over the haze of the docks."""
    return mk.obj("Atmosphere", components=[
        mk.comp("MapAtmosphere", preset="evening", sunAzimuth=255, sunElevation=24, fogStart=140, fogEnd=850)])


def ground():
    """Concrete from the quay to earth banks along the other three edges, with a spoil heap
    and an earth ramp by the tank farm; flat wherever the zone works."""
    x0, z0, x1, z1 = BOUNDS
    bank = [[x0, z0 + 30, x0, z1, 2 * BANK_RISE, BANK_HEIGHT], [x1, z0 + 30, x1, z1, 2 * BANK_RISE, BANK_HEIGHT],
            [x0, z1, x1, z1, 2 * BANK_RISE, BANK_HEIGHT]]
    centre = [(x0 + x1) / 2, (z0 + z1) / 2]
    flats = [[x0 + BANK_RISE, z0, x1 - BANK_RISE, CROSS_ROADS_Z[-1] + ROAD]]
    return mk.obj("Ground", position=[centre[0], 0, centre[1]], components=[
        mk.comp("Terrain", size=[x1 - x0, z1 - z0], cellSize=8, material="concrete", slopeMaterial="dirt",
                banks=mk.shapes_about(bank, centre, 2),
                hills=mk.shapes_about([[420, 540, 45, 12], [-300, 590, 30, 6]], centre),
                ramps=mk.shapes_about([[-330, 470, -330, 520, 10, 4]], centre, 2),
                flats=mk.shapes_about(flats, centre, 2))])


def edges():
    """A barrier along the top of the banks."""
    x0, z0, x1, z1 = BOUNDS
    y0, y1 = BANK_HEIGHT - 1, BANK_HEIGHT + 1.2
    return mk.group("EdgeWalls", [
        box("North", x0, z1 - 1, x1, z1, y0, y1, CONCRETE, tag="wall"),
        box("West", x0, z0, x0 + 1, z1, y0, y1, CONCRETE, tag="wall"),
        box("East", x1 - 1, z0, x1, z1, y0, y1, CONCRETE, tag="wall"),
    ])


def harbour():
    """The quay's face, the water and under it the volumes that put a car that drove in back
    on the quay where it went in: one a section of the quay (one volume the whole quay long
    is too long for the physics to notice a car in it)."""
    x0, _, x1, _ = BOUNDS
    water_depth, section = 140, 100
    centre_z = QUAY_Z - water_depth / 2
    volume = {"size": [section, 8, water_depth], "center": [0, -2, 0]}
    sections = [mk.obj("Section%d" % x, position=[x, 0, 0], components=[
        mk.comp("BoxCollider", isTrigger=True, **volume),
        mk.comp("TriggerRespawner", spawnPosition=[x, 1.5, QUAY_Z + 40])])
        for x in range(x0 + section // 2, x1, section) if x != 0]
    return mk.group("Harbour", [
        box("QuayFace", x0 - 10, QUAY_Z - 1, x1 + 10, QUAY_Z, -8, 0, [0.45, 0.44, 0.42]),
        box("QuayEdge", x0, QUAY_Z, x1, QUAY_Z + 1, 0, 0.3, [0.85, 0.7, 0.15]),
        mk.template("Props/FalloutZone", "Water", position=[0, WATER_Y, centre_z], components=[
            mk.comp("BoxCollider", **volume),
            mk.comp("TriggerRespawner", spawnPosition=[0, 1.5, QUAY_Z + 40])],
            # The water runs on to the horizon; the volumes under it only need the near part.
            children=[mk.obj("Water", position=[0, 0, water_depth / 2 - 300], components=[
                mk.comp("Block", size=[x1 - x0 + 600, 0.1, 600], color=[0.12, 0.28, 0.4], solid=False)])] + sections),
        bollards(),
    ])


def bollards():
    return mk.group("Bollards", [box("Bollard%d" % k, x - 0.4, QUAY_Z + 1.5, x + 0.4, QUAY_Z + 2.3, 0, 0.9,
                                     [0.2, 0.2, 0.22]) for k, x in enumerate(range(-500, 501, 125))])


def gantry_crane(name, x):
    """A ship-to-shore crane astride the quay road: two leg frames, a girder and its boom
    reaching out over the water."""
    legs = [(-10, QUAY_Z + 6), (10, QUAY_Z + 6), (-10, QUAY_Z + 30), (10, QUAY_Z + 30)]
    parts = [box("Leg%d" % k, x + dx - 0.8, z - 0.8, x + dx + 0.8, z + 0.8, 0, 34, CRANE_RED)
             for k, (dx, z) in enumerate(legs)]
    parts += [
        box("BeamSea", x - 11, QUAY_Z + 5, x + 11, QUAY_Z + 7, 30, 34, CRANE_RED),
        box("BeamLand", x - 11, QUAY_Z + 29, x + 11, QUAY_Z + 31, 30, 34, CRANE_RED),
        box("Girder", x - 3, QUAY_Z - 45, x + 3, QUAY_Z + 45, 34, 37, CRANE_RED),
        box("Cab", x - 3, QUAY_Z - 8, x + 3, QUAY_Z - 2, 30, 33.5, [0.85, 0.85, 0.82]),
        box("Machinery", x - 4, QUAY_Z + 34, x + 4, QUAY_Z + 44, 37, 41, [0.85, 0.85, 0.82]),
    ]
    return mk.group(name, parts)


def tower_crane(name, at, height, jib, speed):
    """A `TowerCrane` whose jib turns slowly over what it stands by."""
    return mk.obj(name, position=at, components=[mk.comp("TowerCrane", height=height, jibLength=jib)],
                  children=[mk.obj("Jib", components=[mk.comp("CraneRotate", speed=speed)])])


def cranes():
    """Three gantry cranes on the quay and jib cranes turning over the yard and a warehouse
    building site."""
    return mk.group("Cranes", [
        gantry_crane("GantryWest", -240), gantry_crane("GantryMiddle", 40), gantry_crane("GantryEast", 280),
        tower_crane("YardCrane", [-200, 0, -230], 42, 34, 3),
        tower_crane("DockCrane", [400, 0, -230], 36, 28, -4),
    ])


# --- roads and rails -----------------------------------------------------------------------

def roads():
    """The zone's roads: no kerbs, yellow centre lines, the quay road wide for the cranes."""
    x0, z0, x1, _ = BOUNDS
    road = {"width": ROAD, "lanes": 2, "kerbHeight": 0, "pavementWidth": 0, "centreMaterial": "paint_yellow"}
    west, east = x0 + BANK_RISE, x1 - BANK_RISE
    network = [dict(road, points=mk.level([[MAIN_ROAD_X, QUAY_ROAD_Z], [MAIN_ROAD_X, CROSS_ROADS_Z[-1]]]),
                    crossings=[[MAIN_ROAD_X, RAILS_Z[0] - 8], [MAIN_ROAD_X, RAILS_Z[1] + 8]]),
               dict(road, points=mk.level([[west, QUAY_ROAD_Z], [east, QUAY_ROAD_Z]]), width=20, lanes=4)]
    for z in CROSS_ROADS_Z:
        network.append(dict(road, points=mk.level([[west, z], [east, z]])))
    return mk.obj("Roads", components=[mk.comp("RoadNetwork", roads=network)])


def rails():
    """Two tracks along the whole zone and a freight train standing on the southern one."""
    x0, _, x1, _ = BOUNDS
    children = [mk.obj("Track", components=[
        mk.comp("RailTrack", lines=mk.level([[[x0 + BANK_RISE, z], [x1 - BANK_RISE, z]] for z in RAILS_Z]))])]
    z = RAILS_Z[0]
    children.append(box("Locomotive", 80, z - 1.5, 98, z + 1.5, 0.6, 4.6, [0.2, 0.35, 0.6], tag="wall"))
    for k in range(5):
        wx = 100 + k * 15
        children.append(box("Wagon%d" % k, wx, z - 1.4, wx + 14, z + 1.4, 0.6, 1.4, [0.35, 0.3, 0.28]))
        load = container_stack("WagonLoad%d" % k, [wx + 7, 1.4, z], 1, 1, 1, yaw=90)
        load["components"][0]["colors"] = [CONTAINER_COLOURS[k % len(CONTAINER_COLOURS)]]
        children.append(load)
    return mk.group("Rails", children)


# --- the container yard --------------------------------------------------------------------

def container_yard():
    """Stacks of forty-foot containers, six abreast and two end to end, one to four high, in
    rows with lanes between them wide enough to drive, either side of the main road. Also
    gives the middles of the lanes for coins."""
    x0, z0, x1, z1 = YARD
    columns, rows, spacing = 6, 2, 0.3
    width, height, length = CONTAINER_SIZE
    across = columns * width + (columns - 1) * spacing
    along = rows * length + (rows - 1) * spacing
    lane_x, lane_z = 14, 14
    stacks, lanes = [], []
    for side, (sx0, sx1) in enumerate([(x0, MAIN_ROAD_X - 20), (MAIN_ROAD_X + 20, x1)]):
        col, x = 0, sx0
        while x + across <= sx1:
            row, z = 0, z0
            while z + along <= z1:
                stacks.append(container_stack("Stack%d_%d_%d" % (side, col, row), [x + across / 2, 0, z + along / 2],
                                              columns, rows, rng.choice([1, 2, 2, 3, 3, 4])))
                lanes.append([x + across / 2, 0, z + along + lane_z / 2])
                z += along + lane_z
                row += 1
            x += across + lane_x
            col += 1
    return mk.group("Containers", stacks), lanes


def container_stack(name, centre, columns, rows, layers, yaw=0):
    """A fixed `ContainerStack` in two of the yard's colours."""
    return mk.obj(name, position=centre, rotation=[0, yaw, 0], components=[
        mk.comp("ContainerStack", rows=rows, columns=columns, layers=layers, size=list(CONTAINER_SIZE), spacing=0.3,
                colors=rng.sample(CONTAINER_COLOURS, 2))])


# --- warehouses, docks and ramps -----------------------------------------------------------

def warehouse_rows():
    """The warehouse rows between the cross roads: each has a loading dock along its south
    side with a ramp up to it, batched cell by cell. Also gives the docks' ramps and the alleys
    between halls."""
    halls, ramps, alleys, lift = [], [], [], None
    for c, (x0, x1) in enumerate(WAREHOUSE_COLUMNS):
        for r in range(len(CROSS_ROADS_Z) - 1):
            z0 = CROSS_ROADS_Z[r] + ROAD / 2 + 14
            z1 = CROSS_ROADS_Z[r + 1] - ROAD / 2 - 10
            if (x0, x1) == TRUCK_YARD and r in (1, 2):
                continue
            name = "Warehouse%d_%d" % (c, r)
            split = (x1 - x0) > 200 or r % 2 == 1
            spans = [(x0, (x0 + x1) / 2 - 7), ((x0 + x1) / 2 + 7, x1)] if split else [(x0, x1)]
            if split:
                alleys.append([(x0 + x1) / 2, 0, (z0 + z1) / 2])
            for k, (hx0, hx1) in enumerate(spans):
                height = rng.randrange(10, 19, 2)
                halls.append(((hx0 + hx1) / 2, (z0 + z1) / 2, warehouse("%s%s" % (name, "AB"[k]), hx0, z0, hx1, z1, height)))
                ramps.append(((hx0 + hx1) / 2 - 20, z0 - 12))
                if (c, r, k) == (1, 2, 0):
                    lift = roof_lift(hx0, (z0 + z1) / 2, height)
    lift_at = lift["position"]
    return mk.batched_by_cell("Warehouses", halls + [(lift_at[0], lift_at[2], lift)]), ramps, alleys


def roof_lift(wall_x, z, roof):
    """A lift against a hall's west wall that carries a car up to its roof."""
    x = wall_x - 3.2
    return mk.template("Props/Elevator", "RoofLift", position=[x, 0.2, z], components=[
        mk.comp("TweenPosition", StartPosition=[x, 0.2, z], FinishPosition=[x, roof + 0.8, z])])


def warehouse(name, x0, z0, x1, z1, height):
    """A hall with its doors and windows along the south side, and a loading dock before
    them with a ramp up from the road."""
    floors = 2 if height <= 14 else 3
    mid = (x0 + x1) / 2
    children = [
        mk.obj("Hall", tag="wall", position=[mid, 0, (z0 + z1) / 2], rotation=[0, 180, 0], components=[
            mk.comp("Building", width=x1 - x0, depth=z1 - z0, floors=floors, floorHeight=height / floors,
                    facade="concrete", facadeColor=rng.choice(WAREHOUSE_WALLS), windowSpacing=9,
                    windowWidth=4, windowHeight=1.4, roofEdge=0.5, roofUnits=4)]),
        box("Dock", x0 + 2, z0 - 6, x1 - 2, z0, 0, 1.2, DOCK),
        ramp("DockRamp", mid - 20, z0 - 16, 0, 7, 10, 1.2),
    ]
    return mk.group(name, children)


def truck_yard():
    """A yard of jump ramps in three sizes and a table-top, where the east column's middle
    warehouses would stand."""
    x0, x1 = TRUCK_YARD
    z0, z1 = CROSS_ROADS_Z[1] + ROAD / 2, CROSS_ROADS_Z[3] - ROAD / 2
    mid = (x0 + x1) / 2
    children = [
        box("YardSurface", x0, z0, x1, z1, 0, 0.02, [0.32, 0.31, 0.3], solid=False),
        ramp("KickerSmall", x0 + 30, z0 + 20, 0, 6, 5, 1.0, profile="Kicker", material="wood"),
        ramp("KickerMedium", mid, z0 + 20, 0, 8, 12, 3.0, profile="Kicker", material="wood"),
        ramp("JumpBig", x1 - 30, z0 + 20, 0, 10, 24, 6.0, material="rusty_metal", sideWalls=True),
        ramp("JumpBigLanding", x1 - 30, z0 + 130, 180, 10, 30, 6.0, material="rusty_metal", sideWalls=True),
        ramp("TableTop", mid, z0 + 160, 0, 10, 14, 3.5, profile="TableTop", tableLength=20, landingLength=14,
             material="dirt"),
        mk.obj("Loop", position=[x0 + 40, 0, z0 + 110], components=[mk.comp("Loop", radius=8, width=7)]),
        mk.obj("Spillway", position=[SPILLWAY_X, 0, z0 + 215],
               components=[mk.comp("HalfPipe", length=120, radius=5, width=8, deck=2.5)]),
    ]
    return mk.group("TruckYard", children)


def jump_lines():
    """Where the truck yard's jumps throw the car, for the coins over them."""
    x0, x1 = TRUCK_YARD
    z0 = CROSS_ROADS_Z[1] + ROAD / 2
    mid = (x0 + x1) / 2
    return {
        "small": ([x0 + 30, 1.0, z0 + 25], [x0 + 30, 0, z0 + 45], 1.5),
        "medium": ([mid, 3.0, z0 + 32], [mid, 0, z0 + 70], 4),
        "big": ([x1 - 30, 6.0, z0 + 44], [x1 - 30, 6.0, z0 + 100], 7),
        "table": ([mid, 3.5, z0 + 174], [mid, 3.5, z0 + 194], 0.3),
    }


# --- pipes and tanks -----------------------------------------------------------------------

def pipe(name, points, radius, material, support_spacing):
    return mk.obj(name, components=[mk.comp("Pipe", points=points, radius=radius, material=material,
                                            supportSpacing=support_spacing)])


def pipe_rack():
    """A rack of pipes along the west edge on portal frames, high enough to drive under, and
    a tank farm at its north end."""
    x, z0, z1 = -520, -100, 420
    children = []
    for k, z in enumerate(range(z0, z1 + 1, 40)):
        children += [box("Post%dW" % k, x - 7, z - 0.4, x - 6.2, z + 0.4, 0, 7, STEEL),
                     box("Post%dE" % k, x + 6.2, z - 0.4, x + 7, z + 0.4, 0, 7, STEEL),
                     box("Beam%d" % k, x - 7, z - 0.4, x + 7, z + 0.4, 6.4, 7, STEEL)]
    # The rack's frames carry the pipes; a feed line runs from the tanks down to the rack.
    for k, (dx, radius, material) in enumerate([(-4.5, 0.6, "metal"), (-1.5, 0.5, "rusty_metal"),
                                                (1.5, 0.7, "rusty_metal"), (4.5, 0.45, "metal")]):
        children.append(pipe("Pipe%d" % k, [[x + dx, 7.6, z0], [x + dx, 7.6, z1]], radius, material, 0))
    children.append(pipe("FeedLine", [[-470, 2.5, 491], [-470, 2.5, 440], [x + 1.5, 2.5, 440], [x + 1.5, 7.6, z1]],
                         0.7, "rusty_metal", 8))
    for k, (tx, tz) in enumerate([(-470, 500), (-420, 520), (-470, 560), (-420, 575)]):
        children.append(box("Tank%d" % k, tx - 9, tz - 9, tx + 9, tz + 9, 0, 16, [0.82, 0.82, 0.8], tag="wall"))
    return mk.group("PipeRack", children)


# --- coins ---------------------------------------------------------------------------------

def coin_positions(lanes, dock_ramps, alleys):
    coins = []
    # Between the containers: along the yard's lanes.
    for lane in lanes:
        coins += [[lane[0] - 4, 0, lane[2]], [lane[0] + 4, 0, lane[2]]]
    # Up every loading ramp to the dock.
    for x, z in dock_ramps:
        coins += [[x, 0.6, z - 2], [x, 1.2, z + 6]]
    # Over the truck yard's jumps.
    for takeoff, landing, peak in jump_lines().values():
        coins += mk.coin_jump(takeoff, landing, 4, peak)
    # In the alleys between halls.
    for a in alleys:
        coins += [[a[0], 0, a[2] - 12], [a[0], 0, a[2] + 12]]
    # Along the rails and the quay.
    coins += mk.coin_line([-500, 0, -167.5], [500, 0, -167.5], 15)
    coins += mk.coin_line([-520, 0, QUAY_Z + 4], [520, 0, QUAY_Z + 4], 15)
    # Under the pipe rack.
    coins += mk.coin_line([-520, 0, -80], [-520, 0, 400], 12)
    return coins


def fit_coins(coins):
    """The map's exact total: the generated places are trimmed evenly, or the quay road gets
    the rest (a message if even that cannot make it)."""
    if len(coins) > TOTAL_COINS:
        step = len(coins) / TOTAL_COINS
        return [coins[int(i * step)] for i in range(TOTAL_COINS)]
    extra = TOTAL_COINS - len(coins)
    return coins + mk.coin_line([-510, 0, QUAY_ROAD_Z], [510, 0, QUAY_ROAD_Z], extra) if extra else coins


# --- dressing ------------------------------------------------------------------------------

def dressing():
    """Tall lamps along the main road and the quay, a fence along the yard and round the tank
    farm, and conifers along the foot of the north bank."""
    edge = ROAD / 2 + 1
    cuts = [QUAY_ROAD_Z] + CROSS_ROADS_Z
    main = [[[MAIN_ROAD_X + edge, a + 16], [MAIN_ROAD_X + edge, b - 16]] for a, b in zip(cuts, cuts[1:])]
    quay = [[[BOUNDS[0] + BANK_RISE, QUAY_ROAD_Z + 11], [BOUNDS[2] - BANK_RISE, QUAY_ROAD_Z + 11]]]
    x0, _, x1, z1 = YARD
    yard = [[[x0, z1 + 4], [MAIN_ROAD_X - 20, z1 + 4]], [[MAIN_ROAD_X + 20, z1 + 4], [x1, z1 + 4]]]
    tanks = [[[-440, 482], [-492, 482], [-492, 592], [-398, 592], [-398, 482], [-420, 482]]]
    trees = [[x, 585 + (x % 3) * 3] for x in range(-380, 361, 14) if not 380 < x < 460]
    return mk.obj("Dressing", components=[
        mk.comp("StreetLamp", lines=mk.level(main), spacing=40, armSide="left", height=12, armLength=3),
        mk.comp("StreetLamp", lines=mk.level(quay), spacing=60, armSide="right", height=14, armLength=3),
        mk.comp("Fence", lines=mk.level(yard), style="rails", height=2, postMaterial="metal", panelMaterial="metal"),
        mk.comp("Fence", lines=mk.level(tanks), style="boards", height=2.4, panelMaterial="rusty_metal", postMaterial="metal"),
        mk.comp("Tree", positions=trees, style="conifer", height=[8, 14], seed=9)])


# --- police, traffic, anchors, spawn points, props ------------------------------------------

def lane_loop(x0, z0, x1, z1, clockwise, step=30):
    """A loop round a rectangle of roads on the right-hand lane."""
    inset = LANE if clockwise else -LANE
    xa, za, xb, zb = x0 + inset, z0 + inset, x1 - inset, z1 - inset
    corners = [[xa, 0, za], [xa, 0, zb], [xb, 0, zb], [xb, 0, za]]
    if not clockwise:
        corners.reverse()
    return mk.densify(corners, step, closed=True)


def police():
    """One patrol round the warehouses, one along the quay and up the main road."""
    west, east = BOUNDS[0] + BANK_RISE + 10, BOUNDS[2] - BANK_RISE - 10
    return mk.obj("Police", components=[
        mk.comp("PoliceBotsContainer", waypointsContainer1="PatrolWarehouses", waypointsContainer2="PatrolQuay",
                detectionRange=45)], children=[
        mk.route("PatrolWarehouses", lane_loop(-230, CROSS_ROADS_Z[1], 230, CROSS_ROADS_Z[-1], True)),
        mk.route("PatrolQuay", lane_loop(MAIN_ROAD_X, QUAY_ROAD_Z, east, CROSS_ROADS_Z[0], False)),
    ])


def traffic():
    """Lorries and vans going round the zone's roads, both ways."""
    west, east = BOUNDS[0] + BANK_RISE + 10, BOUNDS[2] - BANK_RISE - 10
    routes = [mk.route("RingCW", lane_loop(west, CROSS_ROADS_Z[0], east, CROSS_ROADS_Z[-1], True)),
              mk.route("RingACW", lane_loop(west, CROSS_ROADS_Z[0], east, CROSS_ROADS_Z[-1], False)),
              mk.route("HarbourCW", lane_loop(west, QUAY_ROAD_Z, MAIN_ROAD_X, CROSS_ROADS_Z[1], True))]
    return mk.obj("Traffic", components=[
        mk.comp("TrafficSystem", routes="Routes/*", carCount=10, cruiseSpeed=40,
                carTemplates=["Traffic/Van_1", "Traffic/U452", "Traffic/L4x4", "Traffic/GAZ24", "Traffic/U4x4"]),
        mk.comp("TrafficStart")], children=[mk.group("Routes", routes)])


def anchors():
    x0, x1 = TRUCK_YARD
    z0 = CROSS_ROADS_Z[1] + ROAD / 2
    return mk.obj("Anchors", children=[
        mk.anchor("Start", [0, 0, 0], 0),
        mk.anchor("QuayWest", [-400, 0, QUAY_ROAD_Z], 90),
        mk.anchor("QuayEast", [400, 0, QUAY_ROAD_Z], 270),
        mk.anchor("GantryMiddle", [40, 0, QUAY_ROAD_Z], 90),
        mk.anchor("ContainerYard", [-100, 0, -240], 90),
        mk.anchor("RailCrossing", [0, 0, -167.5], 0),
        mk.anchor("TruckYard", [(x0 + x1) / 2, 0, z0 + 5], 0),
        mk.anchor("BigJump", [x1 - 30, 0, z0 + 5], 0),
        mk.anchor("TableTop", [(x0 + x1) / 2, 0, z0 + 140], 0),
        mk.anchor("PipeRack", [-520, 0, -110], 0),
        mk.anchor("TankFarm", [-445, 0, 460], 90),
        mk.anchor("CrossingNorth", [0, 0, 300], 0),
        mk.anchor("CrossingHarbour", [0, 0, -120], 0),
        views(),
    ])


def views():
    """Fixed camera viewpoints for the map's pictures (position and rotation of a camera)."""
    return mk.obj("Views", children=[
        mk.obj("Harbour", position=[-60, 20, -300], rotation=[14, 150, 0]),
        mk.obj("Yard", position=[-110, 16, -235], rotation=[24, 215, 0]),
        mk.obj("Warehouses", position=[8, 6, -60], rotation=[8, 10, 0]),
    ])


def spawns():
    return mk.spawn_points([([0, 0.6, 0], 0), ([-300, 0.6, 0], 90), ([300, 0.6, 150], 270),
                            ([-100, 0.6, QUAY_ROAD_Z], 90), ([0, 0.6, 450], 180)])


def props():
    return mk.group("Props", [
        mk.template("Props/BlinkingBeacon", "BeaconQuay", position=[-12, 0, QUAY_Z + 32]),
        mk.template("Props/BlinkingBeacon", "BeaconRails", position=[10, 0, -182]),
        mk.template("Props/SwingGate", "YardGate", position=[12, 0, -200], rotation=[0, 90, 0]),
        mk.template("Props/MovingPlatform", "RailPlatform", position=[-300, 0.25, -190], components=[
            mk.comp("MoveRigidbody", StartPosition=[-300, 0.25, -190], FinishPosition=[-200, 0.25, -190])]),
        mk.template("Props/SwingingBeam", "YardBeam", position=[-130, 3, -393]),
        mk.template("Props/RandomCrates", "DockCrates", position=[150, 1.2, 20]),
        mk.template("Props/WindTurbine", "Turbine", position=[420, 12, 540]),
        mk.template("Props/LiftZone", "YardLift", position=[300, 0, 250]),
        mk.template("Props/Bin", "QuayBin", position=[-30, 0, QUAY_Z + 34]),
    ])


def build():
    containers, lanes = container_yard()
    halls, dock_ramps, alleys = warehouse_rows()
    b = mk.batched
    objects = [sky(), ground(), b(edges()), b(harbour()), roads(), rails(), containers, cranes(), halls, b(truck_yard()),
               b(pipe_rack()), dressing(), props(), mk.include("layouts/free_ride_common"), traffic(), police(), anchors(),
               spawns()]
    coins = fit_coins(coin_positions(lanes, dock_ramps, alleys))
    if len(coins) != TOTAL_COINS:
        sys.exit("FREEMODE_INDUSTRIAL: %d coins, the map needs %d" % (len(coins), TOTAL_COINS))
    objects.append(mk.coins_container(coins))
    objects.append(mk.include("scenes/trials/FREEMODE_INDUSTRIAL"))  # tools/trials/FREEMODE_INDUSTRIAL.py
    return objects


if __name__ == "__main__":
    mk.write_scene(build())
