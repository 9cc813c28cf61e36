"""Helpers for the map generators under tools/maps.

A map script builds a list of scene objects with these helpers and prints the scene file:

    import mapkit as mk
    objects = [mk.obj("Sun", rotation=[50, -30, 0], components=[mk.comp("Light", type="Directional")])]
    objects.append(mk.coins_container(mk.coin_line([0, 0, 20], [0, 0, 80], 6)))
    mk.write_scene(objects)

Objects and components are plain dicts whose keys keep the order they were given in, and
write_scene prints them in the layout of the hand-written scene files (one short object per
line, numbers rounded to millimetres), so a regenerated map diffs line by line.
Python 3 standard library only: CI does not run these scripts, the committed output is checked
by `crumple --check-data`.
"""

import json
import math
import random
import sys

# Coordinates are written to the millimetre, angles to a hundredth of a degree.
DECIMALS = 3
LINE_WIDTH = 110


# --- numbers and vectors -------------------------------------------------------------------

def num(x):
    """A float rounded for the file; whole numbers come out without a fraction."""
    r = round(float(x), DECIMALS)
    if r == int(r):
        return int(r)
    return r


def vec(*xs):
    """[x, y, z] (or any length) rounded; takes numbers or one sequence."""
    if len(xs) == 1 and isinstance(xs[0], (list, tuple)):
        xs = xs[0]
    return [num(x) for x in xs]


def add(a, b):
    return [x + y for x, y in zip(a, b)]


def sub(a, b):
    return [x - y for x, y in zip(a, b)]


def scale(a, s):
    return [x * s for x in a]


def lerp(a, b, t):
    return [x + (y - x) * t for x, y in zip(a, b)]


def length(a):
    return math.sqrt(sum(x * x for x in a))


def yaw_towards(frm, to):
    """The yaw in degrees (about +y) that turns +z towards `to`, seen from `frm`."""
    dx, dz = to[0] - frm[0], to[2] - frm[2]
    return math.degrees(math.atan2(dx, dz)) % 360


def rotate_y(p, yaw_deg, about=(0, 0, 0)):
    """Point p turned by yaw degrees about the vertical through `about` (+z turns to +x)."""
    a = math.radians(yaw_deg)
    x, z = p[0] - about[0], p[2] - about[2]
    return [about[0] + x * math.cos(a) + z * math.sin(a), p[1], about[2] - x * math.sin(a) + z * math.cos(a)]


def polar(center, radius, angle_deg, y=None):
    """The point at `radius` from center in the ground plane; angle 0 is +z, 90 is +x."""
    a = math.radians(angle_deg)
    return [center[0] + radius * math.sin(a), center[1] if y is None else y, center[2] + radius * math.cos(a)]


# --- objects -------------------------------------------------------------------------------

def _rounded(value):
    if isinstance(value, bool) or value is None or isinstance(value, str):
        return value
    if isinstance(value, (int, float)):
        return num(value)
    if isinstance(value, (list, tuple)):
        return [_rounded(v) for v in value]
    if isinstance(value, dict):
        return {k: _rounded(v) for k, v in value.items()}
    return value


def comp(cls, **fields):
    """A component block: {"class": cls, field: value, ...} in the order given. A field whose
    name is not a Python identifier goes through `comp_d`."""
    block = {"class": cls}
    for key, value in fields.items():
        block[key] = _rounded(value)
    return block


def comp_d(cls, fields):
    """A component block from an ordered dict of fields (names Python cannot take as keywords)."""
    block = {"class": cls}
    for key, value in fields.items():
        block[key] = _rounded(value)
    return block


def obj(name, position=None, rotation=None, scale=None, components=None, children=None, tag=None,
        layer=None, active=None):
    """A scene object. Transform values are local to the parent, rotation in Euler degrees."""
    o = {"name": name}
    if tag is not None:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if position is not None:
        o["position"] = vec(position)
    if rotation is not None and any(abs(r) > 1e-9 for r in rotation):
        o["rotation"] = vec(rotation)
    if scale is not None:
        o["scale"] = _rounded(scale)
    if active is not None:
        o["active"] = active
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def template(path, name, position=None, rotation=None, components=None, children=None, scale=None, active=None):
    """An instance of a template ("Props/Coin"); component blocks change the template's own."""
    o = {"template": path}
    o.update(obj(name, position=position, rotation=rotation, scale=scale, components=components,
                 children=children, active=active))
    return o


def include(path):
    """{"include": "layouts/free_ride_common"}."""
    return {"include": path}


def group(name, children, position=None, components=None):
    """An object that only holds others (keeps the file and the object tree tidy)."""
    return obj(name, position=position, components=components, children=children)


def batched(o, cell=240):
    """The object with a `StaticBatching` on it: its still scenery drawn as one mesh per material
    in each cell of `cell` metres. The object keeps its name and place, so paths to it hold."""
    o.setdefault("components", []).append(comp("StaticBatching", cellSize=cell))
    return o


def batched_by_cell(name, placed, cell=240):
    """A group of still scenery merged cell by cell: `placed` holds (x, z, object) and the objects
    of each cell of `cell` metres go into a sub-group "Cell_i_j" with its own `StaticBatching`.
    A map loading in the window merges about one sub-group a frame, so a large district never
    makes one long frame, and the draws stay those of one batching over the whole group."""
    cells = {}
    for x, z, o in placed:
        cells.setdefault((math.floor(x / cell), math.floor(z / cell)), []).append(o)
    return group(name, [batched(group("Cell_%d_%d" % key, cells[key]), cell) for key in sorted(cells)])


def block(name, position, size, color, rotation=None, tag=None, mass=None):
    """A `Block`: a box of the scenery with its collider."""
    fields = {"size": vec(size), "color": vec(color)}
    if mass:
        fields["mass"] = mass
    return obj(name, position=position, rotation=rotation, tag=tag, components=[comp_d("Block", fields)])


# --- coins ---------------------------------------------------------------------------------

def coin_line(start, end, count):
    """`count` coin positions evenly from start to end, both ends included."""
    if count == 1:
        return [lerp(start, end, 0.5)]
    return [lerp(start, end, i / (count - 1)) for i in range(count)]


def coin_arc(center, radius, from_deg, to_deg, count, y=None):
    """Coins on a circle arc in the ground plane (angle 0 is +z, 90 is +x), ends included."""
    if count == 1:
        return [polar(center, radius, (from_deg + to_deg) / 2, y)]
    step = (to_deg - from_deg) / (count - 1)
    return [polar(center, radius, from_deg + i * step, y) for i in range(count)]


def coin_ring(center, radius, count, y=None, start_deg=0):
    """Coins round a full circle, evenly spaced."""
    return [polar(center, radius, start_deg + 360 * i / count, y) for i in range(count)]


def coin_jump(takeoff, landing, count, peak):
    """Coins along a jump's flight: a parabola from the take-off lip to the landing, `peak`
    metres above the straight line between them at its middle (ends excluded: those are on
    the ramps)."""
    points = []
    for i in range(1, count + 1):
        t = i / (count + 1)
        p = lerp(takeoff, landing, t)
        p[1] += 4 * peak * t * (1 - t)
        points.append(p)
    return points


def coin_grid(corner, step_x, step_z, nx, nz, y=0):
    """nx by nz coins on a grid from corner (a stack top, a plaza)."""
    return [[corner[0] + i * step_x, y, corner[2] + j * step_z] for j in range(nz) for i in range(nx)]


def coins_container(positions, target_mode=False, name="Coins", coin_template="Props/Coin"):
    """The map's `CoinsContainer` with one "Props/Coin" per position, named Coin0, Coin1, ...
    in order (the container numbers its coins depth first, so the order here is the coins'
    numbering on the map)."""
    children = [template(coin_template, "Coin%d" % i, position=p) for i, p in enumerate(positions)]
    return obj(name, components=[comp("CoinsContainer", IsTargetMode=target_mode)], children=children)


# --- routes, anchors, spawn points ---------------------------------------------------------

def route(name, points, closed=True):
    """A `WaypointsContainer` whose children P0, P1, ... are the points in order, each turned
    towards the next (the last towards the first when the route is a loop)."""
    children = []
    n = len(points)
    for i, p in enumerate(points):
        nxt = points[(i + 1) % n] if (closed or i + 1 < n) else None
        yaw = yaw_towards(p, nxt) if nxt is not None else yaw_towards(points[i - 1], p)
        children.append(obj("P%d" % i, position=p, rotation=[0, yaw, 0]))
    return obj(name, components=[comp("WaypointsContainer")], children=children)


def rect_route(name, x0, z0, x1, z1, y=0, clockwise=True, step=30):
    """A closed route round a rectangle, with a point at least every `step` metres."""
    corners = [[x0, y, z0], [x0, y, z1], [x1, y, z1], [x1, y, z0]]
    if not clockwise:
        corners.reverse()
    return route(name, densify(corners, step, closed=True))


def densify(points, step, closed=True):
    """The polyline with extra points so no two neighbours are more than `step` apart."""
    out = []
    n = len(points)
    last = n if closed else n - 1
    for i in range(last):
        a, b = points[i], points[(i + 1) % n]
        parts = max(1, int(math.ceil(length(sub(b, a)) / step)))
        for k in range(parts):
            out.append(lerp(a, b, k / parts))
    if not closed:
        out.append(points[-1])
    return out


def level(points, y=0):
    """[x, z] points (or lists of lines of them) as [x, y, z] at one height. A road, a track,
    a fence or a lamp row given its heights does not ask the terrain for them (on a flat
    stretch that is the same result, and much cheaper)."""
    if points and isinstance(points[0][0], (list, tuple)):
        return [level(line, y) for line in points]
    return [[p[0], y, p[1]] if len(p) == 2 else list(p) for p in points]


def shapes_about(shapes, centre, points=1):
    """Terrain shapes given in the map's frame, moved into the frame of a terrain centred on
    `centre` ([x, z]): each shape starts with `points` (x, z) pairs (1 for hills and pads, 2 for
    banks, ramps and flats) and keeps the rest of its numbers."""
    out = []
    for shape in shapes:
        s = list(shape)
        for k in range(points):
            s[2 * k] -= centre[0]
            s[2 * k + 1] -= centre[1]
        out.append(s)
    return out


def anchor(name, position, yaw=0):
    """A named place for trials and modes: a bare object with a heading."""
    return obj(name, position=position, rotation=[0, yaw, 0])


def anchors(places, name="Anchors"):
    """The map's "Anchors" object; places is a list of (name, position, yaw)."""
    return obj(name, children=[anchor(n, p, y) for n, p, y in places])


def spawn_points(places, name="SpawnPoints"):
    """The map's `SpawnPoints`: its children are where the player's car may start (position,
    heading); places is a list of (position, yaw)."""
    return obj(name, components=[comp("SpawnPoints")],
               children=[anchor("Spawn%d" % i, p, y) for i, (p, y) in enumerate(places)])


# --- output --------------------------------------------------------------------------------

def _one_line(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def _write_object(o, indent, out):
    """An object on one line when it fits, else its components one per line and its children
    one per line (recursively)."""
    pad = " " * indent
    line = _one_line(o)
    if len(line) + indent <= LINE_WIDTH or ("components" not in o and "children" not in o):
        out.append(pad + line)
        return
    head = {k: v for k, v in o.items() if k not in ("components", "children")}
    head_text = _one_line(head)[:-1]  # without the closing brace
    parts = [pad + head_text]
    if "components" in o:
        parts[-1] += ","
        comps = o["components"]
        comp_line = pad + ' "components": [' + ", ".join(_one_line(c) for c in comps) + "]"
        if len(comp_line) <= LINE_WIDTH:
            parts.append(comp_line)
        else:
            parts.append(pad + ' "components": [')
            for i, c in enumerate(comps):
                parts.append(pad + "   " + _one_line(c) + ("," if i + 1 < len(comps) else ""))
            parts.append(pad + " ]")
    if "children" in o:
        parts[-1] += ","
        parts.append(pad + ' "children": [')
        out.extend(parts)
        kids = o["children"]
        for i, child in enumerate(kids):
            sub_out = []
            _write_object(child, indent + 3, sub_out)
            if i + 1 < len(kids):
                sub_out[-1] += ","
            out.extend(sub_out)
        out.append(pad + " ]}")
        return
    parts[-1] += "}"
    out.extend(parts)


def scene_text(objects):
    """The scene file's text: {"objects": [...]} with one object per line where it fits."""
    out = ["{", '  "objects": [']
    for i, o in enumerate(objects):
        lines = []
        _write_object(o, 4, lines)
        if i + 1 < len(objects):
            lines[-1] += ","
        out.extend(lines)
    out.append("  ]")
    out.append("}")
    text = "\n".join(out) + "\n"
    json.loads(text)  # the writer's own check: what it prints is JSON
    return text


def write_scene(objects, stream=None):
    """Prints the scene file (to stdout unless a stream is given)."""
    (stream or sys.stdout).write(scene_text(objects))


def count_coins(objects):
    """How many "Props/Coin" instances the objects hold (for a generator's own check)."""
    total = 0
    for o in objects:
        if o.get("template") == "Props/Coin":
            total += 1
        total += count_coins(o.get("children", []))
    return total


# --- shapes made of blocks -----------------------------------------------------------------
# Boxes turned and placed so that their tops make a driving surface. Rotations follow the
# engine's order (yaw, then pitch, then roll: R = Ry * Rx * Rz); a negative pitch raises a
# block's far (+z) end.

def euler_apply(euler, v):
    """v turned by the Euler angles [x, y, z] in degrees (R = Ry * Rx * Rz)."""
    ax, ay, az = (math.radians(a) for a in euler)
    x, y, z = v
    # Rz
    x, y = x * math.cos(az) - y * math.sin(az), x * math.sin(az) + y * math.cos(az)
    # Rx
    y, z = y * math.cos(ax) - z * math.sin(ax), y * math.sin(ax) + z * math.cos(ax)
    # Ry
    x, z = x * math.cos(ay) + z * math.sin(ay), -x * math.sin(ay) + z * math.cos(ay)
    return [x, y, z]


def heading(yaw):
    """The unit vector of a heading in the ground plane (0 is +z, 90 is +x)."""
    return [math.sin(math.radians(yaw)), 0, math.cos(math.radians(yaw))]


def right_of(yaw):
    return heading(yaw + 90)


def slab(name, start, end, width, color, thickness=0.5, tag=None):
    """A block whose top face runs from `start` to `end` (the middle of its near and far
    edges), `width` wide and level across."""
    d = sub(end, start)
    flat = math.hypot(d[0], d[2])
    yaw = math.degrees(math.atan2(d[0], d[2])) if flat > 1e-9 else 0
    pitch = -math.degrees(math.atan2(d[1], flat))
    rot = [pitch, yaw, 0]
    up = euler_apply(rot, [0, 1, 0])
    centre = add(lerp(start, end, 0.5), scale(up, -thickness / 2))
    return block(name, centre, [width, thickness, length(d)], color, rotation=rot, tag=tag)


def wedge(name, start, yaw, run, height, width, color, thickness=0.5):
    """A kicker ramp: rises from the ground at `start` along `yaw` to `height` over `run`
    metres, with a wall under its lip. Returns (object, lip) where lip is the middle of the
    top edge, where a jump leaves the ramp."""
    fwd = heading(yaw)
    lip = add(start, add(scale(fwd, run), [0, height, 0]))
    parts = [slab("Face", start, lip, width, color, thickness)]
    if height > 0.6:
        back = add(lip, scale(fwd, -0.25))
        parts.append(block("Lip", [back[0], height / 2, back[2]], [width, height, 0.5], color, rotation=[0, yaw, 0]))
    return group(name, parts), lip


def table_top(name, start, yaw, run, top, height, width, color, tag=None):
    """A table-top: up a ramp, across a flat top, down a ramp of the same slope. Returns
    (object, lip of the way up, end of the way down)."""
    fwd = heading(yaw)
    a = start
    b = add(a, add(scale(fwd, run), [0, height, 0]))
    c = add(b, scale(fwd, top))
    d = add(c, add(scale(fwd, run), [0, -height, 0]))
    mid = lerp(b, c, 0.5)
    parts = [slab("Up", a, b, width, color), slab("Down", c, d, width, color),
             block("Top", [mid[0], height / 2, mid[2]], [width, height, top], color, rotation=[0, yaw, 0])]
    return group(name, parts), b, d


def plateau(name, centre, top_size, height, slope_run, color, ramp_color=None):
    """A flat-topped hill: a square top `top_size` across at `height`, with a ramp up each
    of its four sides. Returns (object, top centre)."""
    ramp_color = ramp_color or color
    top = add(centre, [0, height, 0])
    parts = [block("Top", [centre[0], height / 2, centre[2]], [top_size, height, top_size], color)]
    for side, yaw in (("North", 0), ("East", 90), ("South", 180), ("West", 270)):
        fwd = heading(yaw)
        edge = add(top, scale(fwd, top_size / 2))
        foot = add(add(centre, scale(fwd, top_size / 2 + slope_run)), [0, 0, 0])
        parts.append(slab("Slope" + side, foot, edge, top_size, ramp_color, thickness=0.8))
    return group(name, parts), top


def block_loop(name, base, yaw, radius, width, shift, segments, color, thickness=0.4, rail=0, rail_color=None,
               bank=0):
    """A loop the car drives round on the inside: `segments` blocks on a vertical circle of
    `radius` standing on `base` (its lowest point) in the direction `yaw`, drifting `shift`
    metres to the right over the turn so the way out runs beside the way in. Flat blocks do
    not steer a car along that drift, so with `rail` > 0 a kerb that high runs along both
    edges of all but the lowest blocks and keeps it on the track, and a `bank` (degrees) tilts
    each block's surface towards the drift so the car's own weight carries it over. Returns (object, top point) where the top is
    the middle of the surface at the highest point."""
    fwd, right = heading(yaw), right_of(yaw)
    centre = add(base, [0, radius, 0])
    seg_len = 2 * math.pi * radius / segments * 1.04
    parts = []
    for i in range(segments):
        phi = 2 * math.pi * (i + 0.5) / segments
        surface = add(add(centre, scale(fwd, radius * math.sin(phi))), [0, -radius * math.cos(phi), 0])
        surface = add(surface, scale(right, shift * (i + 0.5) / segments))
        outward = [x / radius for x in sub(surface, add(centre, scale(right, shift * (i + 0.5) / segments)))]
        pos = add(surface, scale(outward, thickness / 2))
        tilt = -bank * math.sin(phi / 2)  # none at the way in and out, most at the top
        rot = [-math.degrees(phi), yaw, tilt]
        parts.append(block("Segment%02d" % i, pos, [width, thickness, seg_len], color, rotation=rot))
        if rail > 0 and 0.11 < (i + 0.5) / segments < 0.89:
            inward = euler_apply(rot, [0, 1, 0])
            for side, sign in (("L", -1), ("R", 1)):
                edge = add(add(surface, scale(right, sign * (width / 2 - 0.2))), scale(inward, rail / 2))
                parts.append(block("Rail%s%02d" % (side, i), edge, [0.4, rail, seg_len], rail_color or color,
                                   rotation=rot))
    top = add(add(centre, [0, radius, 0]), scale(right, shift / 2))
    return group(name, parts), top


def half_pipe(name, start, yaw, run, floor, radius, width_segments, color, thickness=0.5):
    """A half-pipe: a flat floor `floor` metres wide running `run` metres along `yaw` from
    `start` (the middle of its near end), with a quarter-circle wall of `radius` on each side
    made of `width_segments` blocks. Returns (object, wall top points left and right at the
    middle of the run)."""
    fwd, right = heading(yaw), right_of(yaw)
    mid = add(start, scale(fwd, run / 2))
    parts = [block("Floor", add(mid, [0, -thickness / 2, 0]), [floor, thickness, run], color, rotation=[0, yaw, 0])]
    seg = math.pi / 2 * radius / width_segments * 1.05
    tops = []
    for side, sign in (("Left", -1), ("Right", 1)):
        centre = add(add(mid, scale(right, sign * floor / 2)), [0, radius, 0])
        for i in range(width_segments):
            a = (i + 0.5) / width_segments * math.pi / 2
            surface = add(add(centre, scale(right, sign * radius * math.sin(a))), [0, -radius * math.cos(a), 0])
            out = [x / radius for x in sub(surface, centre)]
            pos = add(surface, scale(out, thickness / 2))
            # The wall's block lies along the run and tilts up across it.
            parts.append(block("%sWall%d" % (side, i), pos, [seg, thickness, run], color,
                               rotation=[0, yaw, sign * math.degrees(a)]))
        tops.append(add(add(centre, scale(right, sign * radius)), [0, 0, 0]))
    return group(name, parts), tops


def container(name, position, yaw, color, size=(2.5, 2.6, 12)):
    """A shipping container standing on `position` (its floor's middle)."""
    return block(name, add(position, [0, size[1] / 2, 0]), list(size), color, rotation=[0, yaw, 0])


def boundary_walls(half, height=4, color=(0.6, 0.6, 0.65), thickness=1, name="Walls"):
    """Four walls round a square yard 2 * half across, centred on the origin."""
    side = 2 * half + thickness
    return group(name, [
        block("WallNorth", [0, height / 2, half], [side, height, thickness], color, tag="wall"),
        block("WallSouth", [0, height / 2, -half], [side, height, thickness], color, tag="wall"),
        block("WallWest", [-half, height / 2, 0], [thickness, height, side], color, tag="wall"),
        block("WallEast", [half, height / 2, 0], [thickness, height, side], color, tag="wall"),
    ])


# --- the world's generators (docs/world.md) ------------------------------------------------

def ramp(name, foot, yaw, length=12, height=2.5, width=6, profile="Wedge", **fields):
    """A `Ramp` with its foot at `foot`, climbing along `yaw`. Returns (object, lip): the
    lip is the middle of the top edge, where a jump leaves it (for a table-top, the top's
    near edge). Other fields (tableLength, sideWalls, material, ...) pass through."""
    block_fields = {"width": width, "length": length, "height": height, "profile": profile}
    block_fields.update(fields)
    lip = add(foot, add(scale(heading(yaw), length), [0, height, 0]))
    return obj(name, position=foot, rotation=[0, yaw, 0], components=[comp_d("Ramp", block_fields)]), lip


def container_stack(name, position, yaw=0, **fields):
    """A `ContainerStack` centred on `position` (on the ground), long side along `yaw`."""
    return obj(name, position=position, rotation=[0, yaw, 0], components=[comp_d("ContainerStack", fields)])


def hill_height(hill, x, z):
    """The height a `Terrain` hill [x, z, radius, height] gives at (x, z): a cosine bell, full
    height at the middle and none from `radius` out (hills add up where they overlap)."""
    d = math.hypot(x - hill[0], z - hill[1]) / max(hill[2], 1e-3)
    if d >= 1:
        return 0.0
    return hill[3] * 0.5 * (1 + math.cos(math.pi * d))


def on_hill(hill, x, z):
    """The point (x, z) on a hill's surface (a lone hill, away from pads, flats and banks)."""
    return [x, hill_height(hill, x, z), z]


def terrain(name="Ground", **fields):
    """The map's `Terrain` (docs/world.md): size, material, hills, banks, ramps, pads, flats..."""
    return obj(name, components=[comp_d("Terrain", fields)])


def atmosphere(name="Atmosphere", **fields):
    """The map's `MapAtmosphere`: sky, ambient light, fog and sun (give `preset` first)."""
    return obj(name, components=[comp_d("MapAtmosphere", fields)])


def ring_points(center, radius, count, start_deg=0):
    """[x, z] points round a circle (for trees, lamps, fences, closed roads)."""
    return [[center[0] + radius * math.sin(math.radians(start_deg + 360 * i / count)),
             center[2] + radius * math.cos(math.radians(start_deg + 360 * i / count))] for i in range(count)]


def scatter(seed, count, x0, z0, x1, z1, keep_out=()):
    """`count` [x, z] points spread over a rectangle from a fixed seed (the same every run),
    none inside the keep-out rectangles [(x0, z0, x1, z1), ...]."""
    rng = random.Random(seed)
    points = []
    while len(points) < count:
        x, z = rng.uniform(x0, x1), rng.uniform(z0, z1)
        if any(a <= x <= c and b <= z <= d for a, b, c, d in keep_out):
            continue
        points.append([num(x), num(z)])
    return points


def police(route1, route2, name="Police", detection_range=40):
    """The map's `PoliceBotsContainer` (at the origin, as its cars are made under it) with its
    two patrol routes as children: each a (name, points) pair, points closed into a loop."""
    return obj(name, components=[comp("PoliceBotsContainer", waypointsContainer1=route1[0],
                                      waypointsContainer2=route2[0], detectionRange=detection_range)],
               children=[route(route1[0], route1[1]), route(route2[0], route2[1])])


def traffic(routes, name="Traffic", **fields):
    """The map's `TrafficSystem` and `TrafficStart`, its routes (name, points) under "Routes"."""
    system = {"routes": "Routes/*"}
    system.update(fields)
    return obj(name, components=[comp_d("TrafficSystem", system), comp("TrafficStart")],
               children=[obj("Routes", children=[route(n, pts) for n, pts in routes])])


def rect_loop(x0, z0, x1, z1, y=0, clockwise=False, step=30):
    """The points round a rectangle, at least every `step` metres, counter-clockwise seen from
    above (east along the south side first) unless clockwise."""
    corners = [[x0, y, z0], [x1, y, z0], [x1, y, z1], [x0, y, z1]]
    if clockwise:
        corners = [corners[0], corners[3], corners[2], corners[1]]
    return densify(corners, step, closed=True)


def there_and_back(a, b, side, step=30):
    """A two-lane route along a straight road from a to b and back, each way `side` metres to
    its right of the centre line."""
    d = sub(b, a)
    right = [d[2] / length(d) * side, 0, -d[0] / length(d) * side]
    out = densify([add(a, right), add(b, right)], step, closed=False)
    back = densify([sub(b, right), sub(a, right)], step, closed=False)
    return out + back
