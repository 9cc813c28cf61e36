#!/usr/bin/env python3
"""The crash arena's 31 trials ("CRASHARENA1", tools/maps/CRASHARENA1.py): in and out along the
four fenced roads, round quarters of the dirt oval, round the arena between its stands and the
field, over the field jumps towards the arena, and through the gaps up the kickers that throw
the car into the bowl. Shorter runs come first.

    python3 tools/trials/CRASHARENA1.py > data/scenes/trials/CRASHARENA1.json
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import trialkit as tk  # noqa: E402
import mapkit as mk  # noqa: E402

MAP = "CRASHARENA1"
COUNT = 31  # GameConstants::CRASHARENA1TrialsCount
SPAWNS = [[0, -130], [-12, -138], [12, -138], [0, -150]]
GAPS = (0, 90, 180, 270)
JUMPS = (30, 150, 210, 330)  # bearings of the field jumps, which point at the arena


def at(radius, bearing):
    p = mk.polar([0, 0, 0], radius, bearing, 0)
    return [p[0], p[2]]


def beside(radius, bearing, offset):
    """A point `offset` metres to the right of the line out from the middle at a bearing."""
    p = mk.add(mk.polar([0, 0, 0], radius, bearing, 0), mk.scale(mk.right_of(bearing), offset))
    return [p[0], p[2]]


def oval(bearing):
    """The dirt oval's middle line at a bearing (it is an ellipse 230 by 300 m)."""
    a = math.radians(bearing)
    return [230 * math.sin(a), 300 * math.cos(a)]


def oval_arc(b0, b1, step=10):
    n = max(1, int(abs(b1 - b0) / step))
    return [oval(b0 + (b1 - b0) * k / n) for k in range(n + 1)]


def arena_arc(b0, b1, radius=114, step=12):
    n = max(1, int(abs(b1 - b0) / step))
    return [at(radius, b0 + (b1 - b0) * k / n) for k in range(n + 1)]


def routes():
    r = []
    # The roads: in from the field's edge towards the arena, and out again.
    for g in GAPS:
        r.append([at(415, g), at(118, g)])
        r.append([at(125, g), at(410, g)])
    # Quarters of the dirt oval between the roads, both ways.
    for q in (0, 90, 180, 270):
        r.append(oval_arc(q + 12, q + 78))
        r.append(oval_arc(q + 76, q + 14))
    # Round the arena between the stands and the field, a quarter each way.
    for q in (0, 90, 180, 270):
        r.append(arena_arc(q + 12, q + 78) if q in (0, 180) else arena_arc(q + 78, q + 12))
    # Over a field jump towards the arena.
    for j in JUMPS:
        r.append([at(260, j), at(175, j), at(110, j)])
    # In along a road (past the floodlight on its end), through the gap and up its kicker,
    # which throws the car into the bowl.
    for g in GAPS:
        r.append([beside(170, g, 4), beside(130, g, 5), beside(100, g, 5), beside(72, g, 1), at(47, g)])
    # A quarter's tour: out along the oval, in over the jump, round the arena.
    for j, q in zip(JUMPS, (0, 90, 180, 270)):
        side = 1 if j in (30, 210) else -1
        start, end = (q + 24, q + 78) if side > 0 else (q + 66, q + 12)
        r.append(oval_arc(start, end)[:-1] + [at(175, j + side * 20), at(112, j + side * 20)]
                 + arena_arc(j + side * 20, start)[1:])
    r.sort(key=tk.route_length)
    return r[:COUNT]


def main():
    tk.trials_file(MAP, "Trials_CRASHARENA1", routes(), COUNT, keep_clear=SPAWNS)


if __name__ == "__main__":
    main()
