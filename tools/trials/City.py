#!/usr/bin/env python3
"""The City's 16 trials ("City", tools/maps/City.py): along the avenues and streets of the grid,
round its blocks and crossings, and up the on-ramp onto the elevated highway to the deck's far
end. Corners are cut only a little, as the streets lie between kerbs. Shorter runs come first.

    python3 tools/trials/City.py > data/scenes/trials/City.json
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import trialkit as tk  # noqa: E402

MAP = "City"
COUNT = 16  # GameConstants::CityTrialsCount
SPAWNS = [[0, 0], [-120, -220], [240, 20], [-360, 380], [560, -520]]
HIGHWAY_X, DECK_Y = 560, 9  # the elevated deck: x, height; it runs from z -390 to 200
ON_RAMP = [HIGHWAY_X, 0, -505]
DECK_START, DECK_END = [HIGHWAY_X, DECK_Y, -390], [HIGHWAY_X, DECK_Y, 170]  # short of the kicker


def routes():
    r = [
        # Along one avenue or street.
        [[-240, -300], [-240, -60]],
        [[240, -60], [240, -260]],
        [[-460, -40], [-140, -40]],
        [[460, -160], [140, -160]],
        [[0, -500], [0, -60]],
        # Round a corner.
        [[-360, -260], [-360, -160], [-140, -160]],
        [[360, 60], [360, -40], [140, -40]],
        [[-460, 80], [-140, 80]],
        [[120, -480], [120, -280], [360, -280], [360, -120]],
        # Round the building site's block.
        [[-340, -400], [-240, -400], [-240, -280], [-360, -280], [-360, -400], [-300, -400]],
        # Up the on-ramp and along the highway.
        [ON_RAMP, DECK_START, DECK_END],
        [[480, 420], [480, -380]],
        # The long ones: the west avenue, the north street, and tours of the grid.
        [[-480, -500], [-480, 430]],
        [[-460, 440], [480, 440]],
        [[-100, -520], [-480, -520], [-480, -40], [-240, -40], [-240, 320], [120, 320], [120, 80], [360, 80]],
        [[100, -400], [480, -400], [480, 320], [-120, 320], [-120, -160], [-20, -160]],
    ]
    r.sort(key=tk.route_length)
    return r


def main():
    tk.trials_file(MAP, "Trials_City", routes(), COUNT, keep_clear=SPAWNS, corner_cut=8)


if __name__ == "__main__":
    main()
