"""The rig the ramp-jump arenas share (tools/maps/RampJump*.py): the in-run with its start
platform, the trigger volumes of the mode (down force on and off, the launch at the lip), the
obstacles that pay a bonus, and the arena's scene around them.

The in-run is a profile of (along, height) points laid as slabs along a heading: a flat start
platform, a rounded crest, a straight slope, a curve up to the lip. Between the slabs the angle
changes by a few degrees at most, so the car rolls over the joints.
"""

import math

import mapkit as mk

DECK = [0.78, 0.74, 0.68]
RAIL = [0.9, 0.3, 0.12]
STEEL = [0.42, 0.44, 0.48]


# --- the in-run ----------------------------------------------------------------------------

def arc(points, radius, to_deg, step_deg=3):
    """Continues the profile along a circle of `radius` from its current slope to `to_deg`
    (degrees above the horizontal), a point every `step_deg`."""
    (s0, y0), (s1, y1) = points[-2], points[-1]
    angle = math.degrees(math.atan2(y1 - y0, s1 - s0))
    steps = max(1, int(math.ceil(abs(to_deg - angle) / step_deg)))
    turn = 1 if to_deg > angle else -1
    s, y = s1, y1
    for k in range(1, steps + 1):
        a0 = math.radians(angle + (to_deg - angle) * (k - 1) / steps)
        a1 = math.radians(angle + (to_deg - angle) * k / steps)
        chord = 2 * radius * math.sin(abs(a1 - a0) / 2)
        mid = (a0 + a1) / 2
        s, y = s + chord * math.cos(mid), y + chord * math.sin(mid)
        points.append((s, y))
    return points


def straight(points, length, deg):
    s, y = points[-1]
    points.append((s + length * math.cos(math.radians(deg)), y + length * math.sin(math.radians(deg))))
    return points


def in_run(top, platform=14, crest=25, slope_deg=-30, slope=40, curve=30, lip_deg=16, lip=4):
    """The profile from the top of the start platform (height `top`) to the lip: flat for
    `platform` metres, a crest of radius `crest` over to the slope, `slope` metres at
    `slope_deg`, a curve of radius `curve` up to `lip_deg` and `lip` metres at that angle."""
    points = [(0.0, float(top)), (float(platform), float(top))]
    arc(points, crest, slope_deg)
    straight(points, slope, slope_deg)
    arc(points, curve, lip_deg)
    straight(points, lip, lip_deg)
    return points


class Rig:
    """An in-run laid from `origin` (the back of the start platform, on its deck) along `yaw`."""

    def __init__(self, origin, yaw, profile, width=9, base=0):
        self.origin, self.yaw, self.profile, self.width = origin, yaw, profile, width
        self.base = base  # what the legs stand on: the ground, or a roof
        self.fwd, self.right = mk.heading(yaw), mk.right_of(yaw)

    def at(self, s, y, side=0.0):
        """World point `s` metres along the heading, at height y, `side` metres to the right."""
        return mk.add(mk.add([self.origin[0], y, self.origin[2]], mk.scale(self.fwd, s)), mk.scale(self.right, side))

    def point(self, i):
        s, y = self.profile[i]
        return self.at(s, y)

    @property
    def lip(self):
        return self.point(len(self.profile) - 1)

    def along(self, s):
        """(s, height) on the profile `s` metres along the heading."""
        for (s0, y0), (s1, y1) in zip(self.profile, self.profile[1:]):
            if s0 <= s <= s1:
                return y0 + (y1 - y0) * (s - s0) / max(s1 - s0, 1e-6)
        return self.profile[-1][1]

    def deck(self, color=DECK, rail_color=RAIL):
        """The slabs of the deck and a kerb along each edge."""
        parts = []
        for i in range(len(self.profile) - 1):
            (s0, y0), (s1, y1) = self.profile[i], self.profile[i + 1]
            parts.append(mk.slab("Deck%02d" % i, self.at(s0, y0), self.at(s1, y1), self.width, color, thickness=0.6))
            for name, side in (("L", -1), ("R", 1)):
                off = side * (self.width / 2 + 0.25)
                parts.append(mk.slab("Kerb%s%02d" % (name, i), self.at(s0, y0 + 0.7, off), self.at(s1, y1 + 0.7, off),
                                     0.5, rail_color, thickness=1.3))
        return mk.group("Deck", parts)

    def supports(self, spacing=7, color=STEEL, from_s=None):
        """Steel legs under the deck every `spacing` metres, a pair at the edges, down to the base."""
        parts = []
        start = self.profile[1][0] if from_s is None else from_s
        end = self.profile[-1][0]
        s, k = start, 0
        while s <= end:
            y = self.along(s) - 0.6 - self.base
            if y > 0.8:
                for side in (-1, 1):
                    foot = self.at(s, self.base + y / 2, side * (self.width / 2 - 0.6))
                    parts.append(mk.block("Leg%02d%s" % (k, "L" if side < 0 else "R"), foot, [0.6, y, 0.6], color,
                                          rotation=[0, self.yaw, 0]))
                brace = self.at(s, self.base + y * 0.6)
                parts.append(mk.block("Brace%02d" % k, brace, [self.width - 1.2, 0.4, 0.4], color, rotation=[0, self.yaw, 0]))
            s += spacing
            k += 1
        return mk.group("Supports", parts)

    def slope_end(self):
        """Along the heading, where the straight slope (the profile's longest piece) ends."""
        pieces = list(zip(self.profile, self.profile[1:]))
        (_, _), (s1, _) = max(pieces, key=lambda p: math.dist(p[0], p[1]))
        return s1

    def volumes(self):
        """The mode's trigger volumes: down force on over the crest and down the slope (it
        keeps the car on the deck), off before the curve up to the lip (where the car is
        pressed into the deck enough), and the launch at the lip itself."""
        platform_end = self.profile[1][0]
        lip_s = self.profile[-1][0]
        parts = []

        def volume(name, s, depth, component):
            y = self.along(s)
            return mk.obj(name, position=self.at(s, y), rotation=[0, self.yaw, 0], components=[
                mk.comp("BoxCollider", isTrigger=True, size=[self.width + 1, 5, depth], center=[0, 2, 0]), component])

        parts.append(volume("DownForceOn", platform_end + 2, 2, mk.comp("DownForceSwitcher", ExitTrigger=False)))
        parts.append(volume("DownForceOff", self.slope_end(), 2, mk.comp("DownForceSwitcher", ExitTrigger=True)))
        parts.append(volume("LaunchTrigger", lip_s - 0.5, 2, mk.comp("LaunchTrigger")))
        return mk.group("Volumes", parts)

    def spawn(self):
        """Where the car waits: on the start platform, a car's length from its back."""
        return [(mk.add(self.at(4, self.profile[0][1]), [0, 0.6, 0]), self.yaw)]

    def build(self, name="InRun", spacing=7):
        return mk.group(name, [self.deck(), self.supports(spacing), self.volumes()])


# --- obstacles -----------------------------------------------------------------------------

def obstacle(name, position, points, children=None, components=None, rotation=None, sleeping=True):
    """An object with a `C_Obstable` worth `points` (after its own components)."""
    comps = list(components or []) + [mk.comp("C_Obstable", points=points, isSleeping=sleeping)]
    return mk.obj(name, position=position, rotation=rotation, components=comps, children=children)


def crate_stack(name, position, yaw, columns, layers, points, size=1.2, color=(0.62, 0.45, 0.25), mass=60):
    """Wooden crates in a wall `columns` wide and `layers` high, asleep until hit."""
    crates = []
    for layer in range(layers):
        shift = (layer % 2) * size * 0.5
        for c in range(columns - (layer % 2)):
            x = (c - (columns - 1) / 2) * (size + 0.05) + shift
            shade = 0.85 + 0.15 * ((c * 7 + layer * 3) % 4) / 3
            crates.append(mk.obj("Crate%d_%d" % (layer, c), position=[x, size / 2 + layer * (size + 0.01), 0],
                                 components=[mk.comp("Block", size=[size, size, size], color=mk.scale(color, shade),
                                                     mass=mass)]))
    return obstacle(name, position, points, children=crates, rotation=[0, yaw, 0])


def drum_pyramid(name, position, yaw, base, points, color=(0.75, 0.12, 0.1), mass=40):
    """Oil drums piled in a pyramid `base` wide, asleep until hit; every other drum in a second
    colour so the pile reads at a distance."""
    drums = []
    size = [0.62, 0.9, 0.62]
    other = [0.12, 0.3, 0.7]
    for layer in range(base):
        for c in range(base - layer):
            x = (c - (base - layer - 1) / 2) * 0.68
            tint = color if (c + layer) % 2 == 0 else other
            drums.append(mk.obj("Drum%d_%d" % (layer, c), position=[x, 0.45 + layer * 0.91, 0],
                                components=[mk.comp("Block", size=size, color=tint, mass=mass)]))
    return obstacle(name, position, points, children=drums, rotation=[0, yaw, 0])


def containers(name, position, yaw, points, **fields):
    """A loose `ContainerStack` (each container its own sleeping body) as one obstacle."""
    fields.setdefault("mass", 2500)
    return obstacle(name, position, points, components=[mk.comp_d("ContainerStack", fields)], rotation=[0, yaw, 0])


def parked_car(name, kind, position, yaw, points=50):
    """A whole car standing in the way, worth `points` (tagged "AI": it dents and sheds parts
    like any car, and what it is pushed into pays too)."""
    car = mk.template("GameReadyCars/" + kind, "Car")
    car["tag"] = "AI"
    return obstacle(name, position, points, children=[car], rotation=[0, yaw, 0], sleeping=False)


# --- the scene -----------------------------------------------------------------------------

def views(places):
    """The camera places for pictures, "Anchors/Views/<name>"; places: (name, position, [pitch, yaw, 0])."""
    return mk.group("Views", [mk.obj(n, position=p, rotation=r) for n, p, r in places])


def anchors(rig, extra=(), view_places=()):
    """The arena's named places: the start, the lip, the landing; and its views."""
    places = [("StartArea", rig.spawn()[0][0], rig.yaw), ("Lip", rig.lip, rig.yaw)] + list(extra)
    a = mk.anchors(places)
    a["children"].append(views(view_places))
    return a


def scene(atmosphere, ground, rig, features, extra_anchors=(), view_places=()):
    """The arena's objects in the order the game builds them: sky and ground, the mode's
    common layout (camera, the car, the screens and the controller), then the in-run and the
    rest under one `StaticBatching` object (it merges what stands still; the loose crates,
    drums, containers and parked cars it leaves as they are)."""
    world = mk.obj("World", components=[mk.comp("StaticBatching", cellSize=60)],
                   children=[rig.build()] + list(features))
    return [atmosphere, ground, mk.include("layouts/ramp_jump_common"), world,
            mk.spawn_points(rig.spawn()), anchors(rig, extra_anchors, view_places)]
