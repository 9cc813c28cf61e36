#!/usr/bin/env python3
"""The desert derby, "DerbyDesert": a sandy bowl 80 m across ringed by dunes 8 m high, three
low dunes to jump in the middle, rocks and cacti on the slopes, a burnt-out bus and two wrecks,
a windpump turning and a diner's sign spinning on the rise, under a hot hazy sky.

    python3 tools/maps/DerbyDesert.py > data/scenes/DerbyDesert.json
"""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mapkit as mk  # noqa: E402
import derbykit as dk  # noqa: E402

RING_R, RING_W, RING_H = 56, 28, 8      # the dune ring: middle radius, width, height
RING_OUT = 78                           # nothing of the ring reaches farther out
MIDDLE_DUNES = [[mk.polar([0, 0, 0], 15, b)[0], mk.polar([0, 0, 0], 15, b)[2], 8, 1.6] for b in (60, 180, 300)]
ROCK = [0.55, 0.38, 0.25]
CACTUS = [0.25, 0.45, 0.2]
RUST = [0.5, 0.28, 0.15]


def ground_height(x, z):
    """The floor inside the ring: level but for the three low dunes."""
    return sum(mk.hill_height(h, x, z) for h in MIDDLE_DUNES)


def dune_ring():
    """The ring's banks: 18 segments wandering in and out, each its own height and width."""
    rng = random.Random(3)
    corners = [mk.polar([0, 0, 0], RING_R + rng.uniform(-3, 4), 20 * k) for k in range(18)]
    banks = []
    for k in range(18):
        a, b = corners[k], corners[(k + 1) % 18]
        banks.append([a[0], a[2], b[0], b[2], RING_W + rng.uniform(-3, 5), RING_H + rng.uniform(-1.5, 2.5)])
    return banks


def ground():
    outer = [[mk.polar([0, 0, 0], 100 + 10 * (k % 2), 20 + 50 * k)[0], mk.polar([0, 0, 0], 100 + 10 * (k % 2), 20 + 50 * k)[2],
              32 + 6 * (k % 3), 9 + 3 * (k % 2)] for k in range(7)]
    return mk.terrain(size=[420, 420], cellSize=3, chunkSize=210, material="sand", slopeMaterial="",
                      banks=dune_ring(), hills=MIDDLE_DUNES + outer)


def rocks():
    """Boulders on the inner slope of the ring, turned every which way."""
    rng = random.Random(5)
    parts = []
    for k in range(14):
        bearing = 360 * k / 14 + rng.uniform(-8, 8)
        size = [rng.uniform(2, 4.5), rng.uniform(1.5, 3), rng.uniform(2, 4)]
        p = mk.polar([0, 0, 0], rng.uniform(44, 50), bearing, 0.8)
        parts.append(mk.block("Rock%d" % k, p, size, ROCK, rotation=[rng.uniform(-15, 15), rng.uniform(0, 360), rng.uniform(-15, 15)]))
    return mk.group("Rocks", parts)


def cacti():
    """Saguaros on top of the ring: a trunk and two arms each."""
    parts = []
    for k in range(10):
        bearing = 18 + 36 * k
        p = mk.polar([0, 0, 0], RING_R + 3, bearing, RING_H - 0.6)
        h = 4 + (k % 3)
        parts.append(mk.obj("Cactus%d" % k, position=p, rotation=[0, bearing * 2, 0], children=[
            mk.block("Trunk", [0, h / 2, 0], [0.7, h, 0.7], CACTUS),
            mk.block("ArmLeft", [-0.9, h * 0.55, 0], [1.2, 0.5, 0.5], CACTUS),
            mk.block("ArmLeftUp", [-1.3, h * 0.55 + 0.9, 0], [0.5, 1.8, 0.5], CACTUS),
            mk.block("ArmRight", [0.8, h * 0.4, 0], [1, 0.5, 0.5], CACTUS),
            mk.block("ArmRightUp", [1.1, h * 0.4 + 0.7, 0], [0.5, 1.4, 0.5], CACTUS)]))
    return mk.group("Cacti", parts)


def wrecks():
    """A burnt-out bus lying on the floor, two dead cars and a tyre pile."""
    bus = mk.obj("Bus", position=mk.polar([0, 0, 0], 40, 105, 0), rotation=[0, 195, 4], children=[
        mk.block("Body", [0, 1.5, 0], [2.6, 2.8, 11], RUST),
        mk.block("Roof", [0, 3.0, 0], [2.4, 0.2, 10.6], [0.3, 0.18, 0.1])])
    return mk.group("Wrecks", [bus,
                               dk.wreck("WreckNorth", mk.polar([0, 0, 0], 8, 10, 0), 70, [0.6, 0.5, 0.3], roll=8),
                               dk.wreck("WreckSouth", mk.polar([0, 0, 0], 40, 240, 0), 140, [0.35, 0.4, 0.45]),
                               dk.tyre_wall("Tyres", mk.polar([0, 0, 0], 19, 0, 0), 0, 4)])


def props():
    """The windpump on the rise with its turning wheel, and the diner's sign."""
    at = mk.polar([0, 0, 0], RING_R + 8, 300, RING_H - 0.5)
    # The wheel turns about its own right axis: its blades fan out across it.
    blades = [dk.decor("Blade%d" % k, mk.euler_apply([30 * k, 0, 0], [0, 1.3, 0]), [0.06, 2.4, 0.5], [0.75, 0.75, 0.7],
                       rotation=[30 * k, 0, 0]) for k in range(12)]
    pump = mk.obj("Windpump", position=at, rotation=[0, 120, 0], children=[
        mk.block("Tower", [0, 5, 0], [1.2, 10, 1.2], [0.5, 0.45, 0.4]),
        mk.block("Tail", [0, 10.5, -2], [0.1, 1.4, 2.6], [0.8, 0.2, 0.15]),
        mk.obj("Wheel", position=[0, 10.5, 0.8], rotation=[0, 90, 0], components=[mk.comp("WindRotate")], children=blades)])
    sign = mk.template("Props/SpinningSign", "DinerSign", position=mk.polar([0, 0, 0], RING_R + 6, 150, RING_H - 0.5))
    return [pump, sign]


def main():
    views = [("Bowl", [0, 16, -70], [16, 0]),
             ("Windpump", mk.polar([0, 0, 0], 22, 120, 3), [4, 300]),
             ("Overview", [70, 42, 70], [30, 225])]
    scene = dk.arena_scene(
        atmosphere=mk.atmosphere(preset="day", skyTop=[0.3, 0.5, 0.82], skyHorizon=[0.96, 0.82, 0.62],
                                 skyGround=[0.7, 0.55, 0.38], fogColor=[0.94, 0.8, 0.6], fogStart=120, fogEnd=650,
                                 ambientSky=[0.62, 0.6, 0.58], ambientGround=[0.5, 0.38, 0.25],
                                 sunColor=[1, 0.92, 0.75], sunIntensity=1.35, sunElevation=62, sunAzimuth=200),
        scenery_objects=[ground(), rocks(), cacti(), wrecks()],
        props=props(),
        spawn_radius=32, spawn_start=22.5, ground=ground_height,
        respawn=dk.respawn_volumes(RING_OUT, 150, sides=12, height=40),
        barrel_places=dk.barrel_ring(20, 5, 36) + [[0, 0]],
        view_places=views,
        places=[("Middle", [0, 0, 0], 0)])
    mk.write_scene(scene)


if __name__ == "__main__":
    main()
