#!/usr/bin/env python3
"""The stunt park's 51 trials ("NEWFREEMODE", tools/maps/NEWFREEMODE.py): along the park road
round the middle and the patrol square south of it, out the spokes to the half-pipe and the
container yard, over the table-tops and the banks of the east field, and down the
drop-in tower of the loop. Shorter runs come first.

    python3 tools/trials/NEWFREEMODE.py > data/scenes/trials/NEWFREEMODE.json
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import trialkit as tk  # noqa: E402
import mapkit as mk  # noqa: E402

MAP = "NEWFREEMODE"
COUNT = 51  # GameConstants::NEWFREEMODETrialsCount
SPAWNS = [[0, 0], [-12, -8], [12, -8], [0, -25]]

# The park road's corners, anticlockwise seen from above, and the patrol square's far side.
SW, SE, NE, NW = [-110, -110], [110, -110], [110, 330], [-110, 330]
RING = [SW, SE, NE, NW]
FAR_SE, FAR_SW = [110, -230], [-110, -230]


def along(a, b, d):
    """The point d metres from a towards b."""
    length = tk.flat_distance(tk.point3(a), tk.point3(b))
    return [a[0] + (b[0] - a[0]) * d / length, a[1] + (b[1] - a[1]) * d / length]


def ring_run(first, sides, clockwise, start_off, end_off):
    """Round the park road from `start_off` metres along side `first`, over `sides` corners,
    ending `end_off` metres past the last one."""
    corners = RING[::-1] if clockwise else RING
    i = corners.index(first) if first in corners else 0
    pts = [along(corners[i], corners[(i + 1) % 4], start_off)]
    for k in range(1, sides + 1):
        pts.append(corners[(i + k) % 4])
    last = corners[(i + sides) % 4]
    pts.append(along(last, corners[(i + sides + 1) % 4], end_off))
    return pts


def loop_lane(back, y=0):
    """A point on the loop's lane `back` metres before the loop (as the map lays it out)."""
    x, base_z, radius, shift = 150, 60, 6, 6
    yaw = math.degrees(math.atan2(0.67 * shift, 2 * math.pi * radius))
    return mk.add([x, y, base_z], mk.scale(mk.heading(yaw), -back))


def routes():
    r = []
    # Straights of the park road, one gate or two.
    r.append([[-110, -60], [-110, 120]])
    r.append([[110, 290], [110, 100]])
    r.append([[-75, 330], [85, 330]])
    r.append([[80, -110], [-85, -110]])
    r.append([[-110, 160], [-110, 310]])
    # One corner each way round each corner.
    for corner in RING:
        for clockwise in (False, True):
            r.append(ring_run(corner, 1, clockwise, 120 if corner in (SE, NW) else 60, 80))
    # Two and three sides.
    for corner, clockwise in ((SW, False), (NE, True), (SE, False), (NW, True)):
        r.append(ring_run(corner, 2, clockwise, 30, 60))
    for corner, clockwise in ((SW, True), (NE, False), (SE, True), (NW, False)):
        r.append(ring_run(corner, 3, clockwise, 90, 50))
    # Full laps, from the middle of each side, both ways.
    for corner in RING:
        for clockwise in (False, True):
            r.append(ring_run(corner, 4, clockwise, 150 if clockwise else 100, 130))
    # The patrol square south of the park road.
    r.append([[-20, -110], SE, FAR_SE, FAR_SW, SW, [-110, -40]])
    r.append([[20, -230], FAR_SW, SW, SE, FAR_SE, [110, -160]])
    # The slalom field.
    r.append([[-100, -135], [-60, -165], [-20, -135], [20, -165], [60, -135], [100, -165], [110, -230]])
    # Out to the half-pipe and through it.
    r.append([[-110, 10], [-110, -80], [-175, -95], [-180, -60], [-180, 155], [-180, 185], [-110, 215], NW,
              [-30, 330]])
    r.append([[-145, 150], [-145, -80], [-175, -95], [-180, -60], [-180, 155], [-180, 185]])
    # The table-tops of the north-west.
    r.append([[-110, 240], [-300, 110], [-300, 445], [-230, 480]])
    # Lined up on the chain 60 m before its first ramp: a car turning in just short of it took the
    # ramps askew and came apart on the last.
    r.append([[-15, 330], NW, [-110, 240], [-300, 140], [-300, 445], [-110, 400], [-110, 340]])
    # Through the half-pipe the other way, and round the patrol square the other way.
    r.append([[-110, 250], [-180, 200], [-180, 155], [-180, -45], [-180, -80], [-110, -80], [-110, -10]])
    r.append([[-110, -190], FAR_SW, FAR_SE, SE, [40, -110]])
    # Across the east field and over its banks.
    r.append([[110, 200], [290, 200], [470, 200], [470, 400], [290, 400], [110, 400]])
    r.append([[110, 280], [300, 230], [470, 230], [470, 430], [300, 430], [115, 420]])
    r.append([[130, -100], [300, -100], [300, 120], [470, 120], [470, 440], [250, 440]])
    # East spoke to the container yard and back round the yard.
    r.append([[110, -20], [110, -100], [190, -100], [300, -100], [300, -260], [110, -260], FAR_SE])
    # Round the container yard the other way, and back in along the east spoke.
    r.append([[110, -170], FAR_SE, [300, -260], [300, -100], [190, -100], [110, -100], [110, -30]])
    # Down the drop-in tower, and out past the loop on its west side.
    r.append([loop_lane(116, 20), loop_lane(58, 3), loop_lane(30), [128, 0, 60], [128, 0, 125], [110, 150]])
    # The long tours: the park road, the patrol square and the spokes together.
    r.append([[-110, -20], NW, NE, SE, FAR_SE, FAR_SW, SW, [-110, -60]])
    r.append([[30, 330], NW, SW, FAR_SW, FAR_SE, SE, NE, [60, 330]])
    r.append([[110, 150], NE, NW, [-110, 240], [-250, 175], [-250, 445], [-110, 400], [-110, 340]])
    r.append([[60, -110], SW, FAR_SW, FAR_SE, [300, -260], [300, 120], [470, 120], [470, 440], [250, 440]])
    r.append([[-110, 60], [-110, -80], [-175, -95], [-180, -60], [-180, 155], [-180, 185], [-110, 215], NW, NE,
              SE, [30, -110]])
    r.append([[-40, -230], FAR_SE, SE, NE, [290, 400], [470, 400], [470, 160], [290, 160], [110, 180]])
    r.append([[110, -25], SE, SW, [-110, -80], [-175, -95], [-180, -60], [-180, 155], [-180, 185], [-110, 215], NW,
              NE, [290, 400], [470, 400], [470, 200], [290, 200], [110, 200]])
    r.sort(key=tk.route_length)
    return r


def main():
    tk.trials_file(MAP, "Trials_CrashArena", routes(), COUNT, keep_clear=SPAWNS)


if __name__ == "__main__":
    main()
