"""The rig every derby arena is built on (tools/maps/Derby*.py).

An arena script describes its own ground, walls, scenery and props, and hands them to
`arena_scene`, which adds what every arena holds the same way:

- spawn points for 8 cars on a ring round the middle, each facing it (`SpawnPoints`, where the
  player's car and online players start), and as many places for the bots between them
  ("Anchors/BotSpawns", so a bot never starts on the player's spot);
- the respawn volumes (`TriggerRespawner`): one under the whole arena that catches whatever
  falls off or through it, and one beyond each side of the walls for a car thrown over them,
  each putting the car back inside the arena on its own side;
- the arena's explosive barrels ("Anchors/Barrels", template "Props/Barrel");
- the camera places for pictures ("Anchors/Views");
- the derby: its common layout (the chase camera, the player's car, the play screen and the
  start panel), the bots' container on the bots' places, and a bomb thrower, switched off
  until a fight on "DerbyBombsAway" switches it on.

    import derbykit as dk
    mk.write_scene(dk.arena_scene(atmosphere=..., scenery_objects=[...], props=[...], spawn_radius=30, ...))

Python 3 standard library only, like mapkit.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mapkit as mk  # noqa: E402

CARS = 8             # an online derby room holds up to 8 players
SPAWN_LIFT = 0.6     # a car is placed this far over the ground and settles onto it
CATCH_GAP = 2        # the catch-all volume's top lies this far under the lowest ground
CATCH_HEIGHT = 10


def flat(_x, _z):
    """The ground's height of a level arena."""
    return 0.0


def ring(radius, count=CARS, start_deg=0, ground=flat, lift=SPAWN_LIFT, centre=(0, 0, 0)):
    """(position, yaw) of `count` places evenly round `centre` at `radius`, each facing the
    middle, `lift` over the ground (ground(x, z) is its height there)."""
    places = []
    for i in range(count):
        p = mk.polar(list(centre), radius, start_deg + 360.0 * i / count)
        p[1] = ground(p[0], p[2]) + lift
        places.append((p, mk.yaw_towards(p, list(centre))))
    return places


def spawn_points(radius, start_deg=0, ground=flat):
    """The arena's `SpawnPoints`: 8 places round the middle facing it."""
    return mk.spawn_points(ring(radius, CARS, start_deg, ground))


def bot_spawns(radius, start_deg=0, ground=flat):
    """The bots' 8 places, half-way between the spawn points on the same ring."""
    places = ring(radius, CARS, start_deg + 180.0 / CARS, ground)
    return mk.obj("BotSpawns", children=[mk.anchor("Bot%d" % i, p, y) for i, (p, y) in enumerate(places)])


def respawner(name, centre, size, spawn, yaw=0):
    """A `TriggerRespawner` box of `size` round `centre`, turned by `yaw`, that puts a car back
    at `spawn`."""
    return mk.obj(name, position=centre, rotation=[0, yaw, 0], components=[
        mk.comp("BoxCollider", isTrigger=True, size=mk.vec(size)),
        mk.comp("TriggerRespawner", spawnPosition=mk.vec(spawn))])


def respawn_volumes(inner, outer, sides=4, floor=0.0, lowest=None, height=30, spawn_radius=None, spawn_height=3,
                    ground=flat, start_deg=0):
    """The arena's respawn volumes. The walls stand within `inner` metres of the middle; a ring
    of `sides` boxes (4 round a square yard, 12 round a round one) fills the band from `inner`
    to `outer` beyond them, from the floor up to `height`, each box facing the middle and
    putting a car back `spawn_radius` in from its side (default: half of `inner`), `spawn_height`
    over the ground. The catch-all volume under everything spans 4 * outer, its top CATCH_GAP
    under `lowest` (the deepest point of the ground, default the floor); it puts the car back
    near the middle."""
    lowest = floor if lowest is None else lowest
    back = inner / 2 if spawn_radius is None else spawn_radius
    band = outer - inner
    width = 2 * outer * math.tan(math.pi / sides)

    def over(p):
        return [p[0], ground(p[0], p[2]) + spawn_height, p[2]]

    parts = [respawner("Under", [0, lowest - CATCH_GAP - CATCH_HEIGHT / 2, 0], [4 * outer, CATCH_HEIGHT, 4 * outer],
                       over(mk.polar([0, 0, 0], back / 2, start_deg + 180)))]
    for k in range(sides):
        bearing = start_deg + 360.0 * k / sides
        centre = mk.polar([0, 0, 0], (inner + outer) / 2, bearing, floor + height / 2)
        parts.append(respawner("Beyond%d" % k, centre, [width, height, band], over(mk.polar([0, 0, 0], back, bearing)),
                               bearing))
    return mk.group("Respawn", parts)


def barrels(positions, ground=flat):
    """The explosive barrels ("Anchors/Barrels/Barrel0", ...) standing on the ground."""
    return mk.obj("Barrels", children=[mk.template("Props/Barrel", "Barrel%d" % i, position=[x, ground(x, z), z])
                                       for i, (x, z) in enumerate(positions)])


def barrel_ring(radius, count, start_deg=0):
    """[x, z] barrel places evenly round the middle."""
    return [[p[0], p[1]] for p in mk.ring_points([0, 0, 0], radius, count, start_deg)]


def views(places):
    """The camera places: (name, position, [pitch, yaw])."""
    return mk.group("Views", [mk.obj(n, position=p, rotation=[r[0], r[1], 0]) for n, p, r in places])


def play_layer(bomb_at):
    """The derby's layout, its bots on the bots' places and the bomb thrower (off) at `bomb_at`."""
    return [
        mk.include("layouts/derby_common"),
        mk.obj("DerbyBots", components=[mk.comp("DerbyBotsContainer", SpawnPoints="/Anchors/BotSpawns/*",
                                                BotsCountText="/DerbyCanvas/EnemiesAlive")]),
        mk.obj("BombThrower", position=bomb_at, active=False, components=[mk.comp("BombThrower")]),
    ]


def scenery(children, cell=80):
    """The arena's still scenery under one `StaticBatching` object."""
    return mk.obj("Scenery", components=[mk.comp("StaticBatching", cellSize=cell)], children=children)


def arena_scene(atmosphere, scenery_objects, props, spawn_radius, respawn, barrel_places, view_places,
                ground=flat, spawn_start=0, places=(), bomb_at=None):
    """The whole scene: sky, batched scenery, live props (movers, cranes, triggers: anything
    that moves or is switched), the respawn volumes, the spawn points, the anchors and the derby.
    The bomb thrower hangs `bomb_at`, else at the arena's "BombThrower" place, else 14 m over the
    middle."""
    anchor_group = mk.anchors(list(places))
    anchor_group["children"] += [bot_spawns(spawn_radius, spawn_start, ground), barrels(barrel_places, ground),
                                 views(view_places)]
    return ([atmosphere, scenery(scenery_objects)] + list(props) + [respawn, spawn_points(spawn_radius, spawn_start, ground),
                                                                   anchor_group] +
            play_layer(bomb_at or bomb_place(places) or [0, ground(0, 0) + 14, 0]))


def bomb_place(places):
    """The position of the arena's "BombThrower" place, if it names one."""
    return next((list(p) for name, p, _yaw in places if name == "BombThrower"), None)


# --- pieces several arenas share -----------------------------------------------------------

def square_walls(half, height, material_color, thickness=1.2, name="Walls"):
    """Four solid walls round a square floor 2 * half across."""
    return mk.boundary_walls(half, height, material_color, thickness, name)


def decor(name, position, size, color, rotation=None):
    """A block that is only seen (no collider): signs, screens, paint."""
    o = mk.block(name, position, size, color, rotation=rotation)
    o["components"][0]["solid"] = False
    return o


def tyre_wall(name, centre, yaw, count, color=(0.08, 0.08, 0.09)):
    """A row of stacked tyres (blocks) `count` long across `yaw`."""
    parts = []
    right = mk.right_of(yaw)
    for i in range(count):
        p = mk.add(centre, mk.scale(right, (i - (count - 1) / 2) * 1.3))
        parts.append(mk.block("Tyres%d" % i, [p[0], p[1] + 0.6, p[2]], [1.2, 1.2, 1.2], color, rotation=[0, yaw, 0]))
    return mk.group(name, parts)


def wreck(name, position, yaw, color, roll=0):
    """A dead car hulk: a body, a cabin and four tyre stubs, all blocks."""
    return mk.obj(name, position=position, rotation=[0, yaw, roll], children=[
        mk.block("Body", [0, 0.55, 0], [1.9, 0.7, 4.3], color),
        mk.block("Cabin", [0, 1.15, -0.2], [1.7, 0.55, 2.1], [c * 0.6 for c in color]),
    ])


def funnel_height(depth, radius, floor_radius):
    """ground(x, z) of a whirlpool: a cosine dip `depth` deep and `radius` across its rim
    (a terrain hill [0, 0, radius, -depth]), level at -depth for `floor_radius` in the eye (a
    pad there). Between the pad and the dip the terrain blends over its `padBlend`: keep marks
    and spawn points out of that ring."""
    hill = [0, 0, radius, -depth]

    def ground(x, z):
        if math.hypot(x, z) <= floor_radius:
            return -depth
        return mk.hill_height(hill, x, z)
    return ground


def funnel_ground(size, material, depth, radius, floor_radius):
    """The terrain of a whirlpool: a square `size` m across with the dip of `funnel_height`."""
    return mk.terrain(size=[size, size], cellSize=2, chunkSize=size // 2, material=material, slopeMaterial="",
                      hills=[[0, 0, radius, -depth]], pads=[[0, 0, floor_radius, -depth]], padBlend=3)


def funnel_wall(inner, outer, height, segments):
    """The banked concrete wall that rings a whirlpool's rim."""
    return mk.obj("Wall", tag="wall", components=[mk.comp(
        "Bowl", innerRadius=inner, outerRadius=outer, height=height, rim=2, segments=segments,
        material="concrete", rimMaterial="kerb")])


def whirlpool_pull(depth, inner, height, pull, swirl, core_radius):
    """The trigger in the eye that draws cars down (`pull`) and round (`swirl`, sign = direction)."""
    return mk.obj("Whirlpool", position=[0, -depth, 0], components=[
        mk.comp("BoxCollider", isTrigger=True, size=[2 * inner, height, 2 * inner], center=[0, height // 2 - 1, 0]),
        mk.comp("WhirlpoolPull", pull=pull, swirl=swirl, coreRadius=core_radius)])


def spiral_marks(name, ground, arms, r0, r1, steps, width, color, twist=1.0, lift=0.04, start_deg=0):
    """Painted bands spiralling down a funnel: thin slabs laid on the ground's surface from radius
    r1 at the rim to r0 near the eye, `arms` of them from `start_deg` on, each turning `twist` of
    a full turn (negative: the other way)."""
    parts = []
    for a in range(arms):
        for s in range(steps):
            t0, t1 = s / steps, (s + 1) / steps
            p0 = spiral_point(ground, start_deg + 360.0 * a / arms, r0, r1, t0, twist, lift)
            p1 = spiral_point(ground, start_deg + 360.0 * a / arms, r0, r1, t1, twist, lift)
            parts.append(mk.slab("Arm%d_%d" % (a, s), p0, p1, width, color, thickness=0.05))
    for part in parts:
        part["components"][0]["solid"] = False  # paint: seen, not felt
    return mk.group(name, parts)


def spiral_point(ground, start, r0, r1, t, twist, lift):
    r = r1 + (r0 - r1) * t
    bearing = start + 360.0 * twist * t
    p = mk.polar([0, 0, 0], r, bearing)
    p[1] = ground(p[0], p[2]) + lift
    return p
