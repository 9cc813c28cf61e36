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


def anchor(name, position, yaw=0):
    """A named place for trials and modes: a bare object with a heading."""
    return obj(name, position=position, rotation=[0, yaw, 0])


def anchors(places, name="Anchors"):
    """The map's "Anchors" object; places is a list of (name, position, yaw)."""
    return obj(name, children=[anchor(n, p, y) for n, p, y in places])


def spawn_points(places, name="SpawnPoints"):
    """Spawn points as bare objects (position, heading); places is a list of (position, yaw)."""
    return obj(name, children=[anchor("Spawn%d" % i, p, y) for i, (p, y) in enumerate(places)])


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
