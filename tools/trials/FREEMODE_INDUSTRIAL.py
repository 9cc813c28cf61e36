#!/usr/bin/env python3
"""The industrial zone's 18 trials ("FREEMODE_INDUSTRIAL", tools/maps/FREEMODE_INDUSTRIAL.py):
up and down the main road, along the cross roads between the warehouse rows and the lanes
between their columns, along the quay under the gantry cranes and over the rail crossing,
and through the truck yard past its jumps. Shorter runs come first.

    python3 tools/trials/FREEMODE_INDUSTRIAL.py > data/scenes/trials/FREEMODE_INDUSTRIAL.json
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import trialkit as tk  # noqa: E402

MAP = "FREEMODE_INDUSTRIAL"
COUNT = 18  # GameConstants::FREEMODE_INDUSTRIALTrialsCount
QUAY = -402  # the quay road's middle
SPAWNS = [[0, 0], [-300, 0], [300, 150], [-100, QUAY], [0, 450]]


def routes():
    r = [
        # One road.
        [[0, 20], [0, 140]],
        [[30, 150], [200, 150]],
        [[-30, 300], [-200, 300]],
        [[40, 0], [220, 0]],
        [[-40, -120], [-400, -120]],
        [[-380, QUAY], [-130, QUAY]],
        # Round a corner, into the lanes between the warehouse columns.
        [[0, 170], [0, 300], [200, 300]],
        [[230, 20], [230, 150], [60, 150]],
        [[-230, 430], [-230, 300], [-400, 300]],
        # Along the quay and up the main road over the rail crossing.
        [[-300, QUAY], [0, QUAY], [0, -130]],
        [[400, QUAY], [0, QUAY], [0, -200]],
        # Through the truck yard, west of its jumps.
        [[150, 0], [255, 15], [255, 285], [150, 300]],
        # Round the blocks of warehouses.
        [[-100, 150], [0, 150], [0, 300], [-230, 300], [-230, 150], [-120, 150]],
        [[100, 300], [230, 300], [230, 150], [0, 150], [0, 280]],
        [[-400, 150], [0, 150], [0, 300], [400, 300]],
        # The long ones.
        [[-100, 0], [-230, 0], [-230, 450], [230, 450], [230, 0], [-80, 0]],
        [[-420, QUAY], [0, QUAY], [0, 440], [400, 450]],
        [[400, 450], [0, 450], [0, QUAY], [-420, QUAY]],
    ]
    r.sort(key=tk.route_length)
    return r


def main():
    tk.trials_file(MAP, "Trials_FREEMODE_INDUSTRIAL", routes(), COUNT, keep_clear=SPAWNS, corner_cut=10)


if __name__ == "__main__":
    main()
