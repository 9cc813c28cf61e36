"""Helpers for the trial generators under tools/trials.

A map's trials are a list of routes: polylines of points [x, z] (or [x, y, z] where the ground
is not level) that the car can drive straight between. `trials_file` turns each route into a
`MissionController` with its chain of checkpoint markers: the start (which carries the start
point, "MissionStartTrigger"), a gate wherever the route turns and on long straights at most
`GATE_SPACING` metres apart, and the finish. Each marker faces along the way it is reached,
so its gate stands across the road. Rewards grow with the trial number; the time limits come
from the calibration (tools/trials/limits.json, written by `crumple --calibrate-trials
--write`), and a trial not calibrated yet gets a first guess from its length.

Python 3 standard library only; the output is committed and checked by `crumple --check-data`.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "maps"))
import mapkit as mk  # noqa: E402

GATE_SPACING = 70     # metres: the longest straight between two gates
MIN_LEG = 25          # metres: the shortest leg (a gate closer to the last is left out)
SHARP_TURN = 50       # degrees: a turn this sharp is cut
CORNER_CUT = 15       # metres from the turning point to each of the gates that cut it (open roads;
                      # a street between kerbs takes less)
START_CLEARANCE = 14  # metres between two trials' start points
LIMITS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "limits.json")


def point3(p):
    return [p[0], 0, p[1]] if len(p) == 2 else list(p)


def flat_distance(a, b):
    return math.hypot(b[0] - a[0], b[2] - a[2])


def turn_angle(a, p, b):
    """How far the way turns at p, in degrees (0 straight on)."""
    h0, h1 = mk.yaw_towards(a, p), mk.yaw_towards(p, b)
    return abs((h1 - h0 + 180) % 360 - 180)


def cut_corners(pts, cut):
    """A sharp turn becomes two gates on its legs, `cut` metres either side of the turning
    point: the car takes the corner on its inside instead of running out wide at it (where the
    lamps and trees of a road stand)."""
    out = [pts[0]]
    for a, p, b in zip(pts, pts[1:], pts[2:]):
        if turn_angle(a, p, b) < SHARP_TURN:
            out.append(p)
            continue
        cut_in = min(cut, flat_distance(a, p) / 3)
        cut_out = min(cut, flat_distance(p, b) / 3)
        out.append(mk.lerp(p, a, cut_in / flat_distance(a, p)))
        out.append(mk.lerp(p, b, cut_out / flat_distance(p, b)))
    out.append(pts[-1])
    return out


def chain(route, cut=None):
    """The markers of a route: its turning points (sharp ones cut), with gates added on long
    straights."""
    pts = cut_corners([point3(p) for p in route], CORNER_CUT if cut is None else cut)
    out = [pts[0]]
    for a, b in zip(pts, pts[1:]):
        parts = max(1, int(math.ceil(flat_distance(a, b) / GATE_SPACING)))
        for k in range(1, parts):
            out.append(mk.lerp(a, b, k / parts))
        out.append(b)
    kept = [out[0]]
    for p in out[1:-1]:
        if flat_distance(kept[-1], p) >= MIN_LEG or p in pts:
            kept.append(p)
    kept.append(out[-1])
    return kept


def route_length(route):
    pts = [point3(p) for p in route]
    return sum(flat_distance(a, b) for a, b in zip(pts, pts[1:]))


def rewards(n):
    """Money (and experience) for one, two and three stars of trial n: growing with n."""
    one = 100 + 50 * (n - 1)
    return one, 2.5 * one, 5 * one


def guessed_limits(route):
    """Before calibration: the two-star limit at 12 m/s, the three-star one at 16 m/s."""
    d = route_length(route)
    return int(math.ceil(d / 12 + 6)), int(math.ceil(d / 16 + 4))


def read_limits(map_name):
    if not os.path.exists(LIMITS_FILE):
        return {}
    with open(LIMITS_FILE) as f:
        return json.load(f).get(map_name, {})


def trial(n, route, limits, cut):
    markers = chain(route, cut)
    children = []
    for i, p in enumerate(markers):
        toward = markers[1] if i == 0 else p
        frm = p if i == 0 else markers[i - 1]
        yaw = mk.yaw_towards(frm, toward)
        name = "Start" if i == 0 else ("Finish" if i == len(markers) - 1 else "CP%d" % i)
        kids = [mk.template("MissionStartTrigger", "StartTrigger")] if i == 0 else None
        children.append(mk.obj(name, position=p, rotation=[0, yaw, 0], children=kids))
    one, two, three = rewards(n)
    calibrated = limits.get(str(n))
    time2, time3 = (calibrated["Mission_Time2"], calibrated["Mission_Time3"]) if calibrated else guessed_limits(route)
    controller = mk.comp("MissionController", MissionId=n, Mission_Reward1=one, Mission_Reward2=two,
                         Mission_Reward3=three, Mission_Time2=time2, Mission_Time3=time3)
    return mk.obj("Trial%d" % n, components=[controller], children=[
        mk.obj("CheckPoints", components=[mk.comp("CheckPointsContainer")], children=children)])


def spread_starts(map_name, routes, keep_clear):
    """Moves a start that stands too near an earlier trial's start (or a spawn point) along its
    first leg until it is clear, so no two start points overlap on the map."""
    taken = [point3(c) for c in keep_clear]
    for n, r in enumerate(routes, start=1):
        a, b = point3(r[0]), point3(r[1])
        leg = flat_distance(a, b)
        moved = 0
        while any(flat_distance(mk.lerp(a, b, moved / leg), t) < START_CLEARANCE for t in taken):
            moved += 5
            if leg - moved < MIN_LEG:
                sys.exit("%s: trial %d has no clear place for its start point on its first leg" % (map_name, n))
        start = mk.lerp(a, b, moved / leg)
        r[0] = start if len(r[0]) == 3 else [start[0], start[2]]
        taken.append(start)


def trials_file(map_name, trial_list, routes, count, keep_clear=(), corner_cut=None):
    """Prints the map's trials file: a `MissionsContainer` with one trial per route, numbered from 1."""
    if len(routes) != count:
        sys.exit("%s: %d trials laid, the map has %d" % (map_name, len(routes), count))
    spread_starts(map_name, routes, keep_clear)
    limits = read_limits(map_name)
    missions = mk.obj("Missions", components=[mk.comp("MissionsContainer", trialList=trial_list), mk.comp("GhostCar")],
                      children=[trial(n, r, limits, corner_cut) for n, r in enumerate(routes, start=1)])
    mk.write_scene([missions])
