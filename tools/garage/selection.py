#!/usr/bin/env python3
"""Writes the garage's selection chain and tour layouts under data/: the modes window with its
summary band, the career maps window, the five series windows, the derby and crash-arena maps
windows, the trial button templates and the tutorial's highlights.

    python3 tools/garage/selection.py        (from the repository root)
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))

GOLD = [1, 0.78, 0.2]
GREY = [0.7, 0.72, 0.78]
DARK = [0.08, 0.08, 0.1]
PANEL = [0.1, 0.11, 0.14, 0.95]


def rt(anchor, offset, size, **extra):
    c = {"class": "RectTransform", "anchor": anchor, "offset": offset, "size": size}
    c.update(extra)
    return c


def stretch(inset=0):
    return {"class": "RectTransform", "stretch": inset}


def img(color, sprite="rounded", ray=False):
    return {"class": "Image", "color": color, "sprite": sprite, "raycastTarget": ray}


def icon(picture, color):
    """One of the garage's drawn pictures, tinted."""
    return [img(color, ""), {"class": "SpriteImage", "sprite": picture}]


def text(size, word=None, txt=None, bold=False, color=None, align=None, wrap=False):
    c = {"class": "Text", "fontSize": size}
    if word:
        c["word"] = word
    if txt is not None:
        c["text"] = txt
    if bold:
        c["bold"] = True
    if color:
        c["color"] = color
    if align:
        c["alignment"] = align
    if wrap:
        c["wrap"] = True
    c["raycastTarget"] = False
    return c


def obj(name, components, children=None, active=None):
    o = {"name": name, "components": components}
    if children:
        o["children"] = children
    if active is not None:
        o["active"] = active
    return o


def label(name, anchor, offset, box, pivot=None, **t):
    extra = {"pivot": pivot} if pivot else {}
    return obj(name, [rt(anchor, offset, box, **extra), text(**t)])


def button(name, anchor, offset, size, color, on_click, children, sprite="rounded", extra=None):
    comps = [rt(anchor, offset, size), img(color, sprite, True), {"class": "Button", "onClick": on_click}]
    comps += extra or []
    return {"template": "UI/Button", "name": name, "components": comps,
            "children": [{"name": "Label", "active": False}] + children}


def call(op, on, arg=None, cls=None):
    c = {"call": op, "on": on}
    if arg is not None:
        c["arg"] = arg
    if cls:
        c["class"] = cls
    return c


def title(word):
    return label("Title", [0.5, 1], [0, -96], [900, 60], size=46, word=word, bold=True)


def art(color, size, offset=(0, -10), children=None):
    kids = [obj("Road", [rt([0.5, 0], [0, 18], [size[0] * 0.77, 22]), img([0.12, 0.12, 0.14, 0.9])]),
            obj("Sun", [rt([1, 1], [-16, -14], [34, 34]), img([1, 0.9, 0.6, 0.9], "circle")])]
    return obj("Art", [rt([0.5, 1], list(offset), list(size)), img(color)], kids + (children or []))


def pair(name, anchor, offset, width, size, value, total, color=None, icon=None):
    """A "value/total" line: the value right-aligned up to the slash, the total after it."""
    kids = [label("Value", [0.5, 0.5], [-width / 4, 0], [width / 2, size + 10], size=size, txt=value, bold=True,
                  color=color or [1, 1, 1], align="Right"),
            label("Total", [0.5, 0.5], [width / 4, 0], [width / 2, size + 10], size=size, txt=total,
                  color=GREY, align="Left")]
    if icon:
        kids.append(obj("Icon", [rt([0, 0.5], [0, 0], [size, size]), img(icon, "circle")]))
    return obj(name, [rt(anchor, offset, [width, size + 10])], kids)


def lock(item, level, ads, money, row_word=None, name_word=None):
    """A level lock over a tile whose face is its sibling "Content", shown once it opens; with
    row_word, a lock in one row (its name, then the level)."""
    comps = [stretch(), img([0.09, 0.1, 0.12, 0.96], "rounded", True),
             {"class": "Button", "onClick": [call("UnlockNowButton", ".")]},
             {"class": "LockedItem", "ItemName": item, "LevelRequired": level, "AdsToUnlock": ads,
              "MoneyCost": money, "LevelRequiredText": "Level/Value", "itemToSetActiveOnUnlock": "../Content"}]
    level_pill = [label("Caption", [0.5, 0.5], [0, 11], [120, 20], size=13, word="garage_level", bold=True),
                  label("Value", [0.5, 0.5], [0, -9], [120, 26], size=22, txt=str(level), bold=True)]
    if row_word:
        return obj("Lock", comps, [
            label("Label", [0, 0.5], [20, 0], [210, 40], size=24, word=row_word, bold=True, color=GREY, align="Left"),
            obj("Level", [rt([1, 0.5], [-14, 0], [110, 56]), img([0.75, 0.16, 0.12])], level_pill)])
    named = [label("Name", [0.5, 0], [0, 16], [230, 32], size=22, word=name_word, bold=True, color=GREY)] if name_word else []
    return obj("Lock", comps, named + [
        obj("Padlock", [rt([0.5, 0.5], [0, 30], [56, 56])] + icon("padlock", [0.85, 0.25, 0.2])),
        obj("Level", [rt([0.5, 0.5], [0, -34], [130, 50]), img([0.75, 0.16, 0.12])], [
            label("Caption", [0.5, 0.5], [0, 11], [120, 20], size=13, word="garage_level", bold=True),
            label("Value", [0.5, 0.5], [0, -9], [120, 26], size=22, txt=str(level), bold=True)]),
    ])


# ---------------------------------------------------------------- the modes window

FREE_RIDE = [("NEWFREEMODE", [0.4675, 0.2475, 0.0825], [0.85, 0.45, 0.15], 275),
             ("FREEMODE_INDUSTRIAL", [0.2475, 0.275, 0.3025], [0.45, 0.5, 0.55], 179),
             ("City", [0.1375, 0.2475, 0.4125], [0.25, 0.45, 0.75], 72),
             ("CRASHARENA1", [0.4125, 0.121, 0.11], [0.75, 0.22, 0.2], 145)]


def map_tile(name, map_name, position, x, y, size, back, art_color, kind, coins=None, records=False, locked=None):
    fields = {"class": "OpenMapItem", "MapName": map_name, "MapPosition": position}
    art_kids = []
    if coins is not None:
        fields["CurrentCoinsCollectedText"] = "Art/Coins/Value"
        fields["TotalCoinsText"] = "Art/Coins/Total"
        art_kids.append(obj("Coins", [rt([0, 1], [8, -8], [112, 30]), img([0, 0, 0, 0.55])], [
            obj("Icon", [rt([0, 0.5], [6, 0], [20, 20]), img(GOLD, "circle")]),
            label("Value", [0, 0.5], [30, 0], [38, 28], size=17, txt="0", bold=True, color=GOLD, align="Right"),
            label("Total", [0, 0.5], [68, 0], [44, 28], size=17, txt="/%d" % coins, color=GREY, align="Left")]))
    art_h = size[1] - (170 if records else 100)
    children = [art(art_color, [size[0] - 20, art_h], children=art_kids)]
    if records:
        fields["bestJumpDistanceText"] = "Records/Jump/Value"
        fields["bestLaunchSpeedText"] = "Records/Speed/Value"
        children.append(obj("Records", [rt([0.5, 1], [0, -(art_h + 18)], [size[0] - 20, 56])], [
            obj(row, [rt([0.5, 1], [0, -28 * i], [size[0] - 40, 28])], [
                label("Caption", [0, 0.5], [0, 0], [150, 28], size=16, word=word, color=GREY, align="Left"),
                label("Value", [1, 0.5], [0, 0], [110, 28], size=18, txt="0", bold=True, color=GOLD, align="Right")])
            for i, (row, word) in enumerate([("Jump", "rampjump_best_jump"), ("Speed", "rampjump_best_speed")])]))
    children += [label("Name", [0.5, 0], [0, 44], [size[0] - 14, 36], size=24, word="map_" + map_name, bold=True),
                 label("Kind", [0.5, 0], [0, 16], [size[0] - 14, 26], size=17, word=kind, color=[1, 0.8, 0.25])]
    if locked:
        children = [obj("Content", [stretch()], children), lock(*locked, name_word="map_" + map_name)]
    return button(name, [0.5, 0.5], [x, y], size, back, [call("LoadMap", ".")], children, extra=[fields])


def mode_button(name, x, color, word, on_click, sub, extra=None, children=None):
    kids = [label("Caption", [0.5, 0.5], [0, 14], [340, 36], size=28, word=word, bold=True)] + sub
    if children:  # a lock over the face
        kids = [obj("Content", [stretch()], kids)] + children
    return button(name, [0.5, 0.5], [x, -92], [360, 96], color, on_click, kids, extra=extra)


def modes():
    tiles = [map_tile("FreeRide_" + m, m, "MainPage", -470 + 235 * i, 88, [214, 236], back, color, "modes_freeride",
                      coins=coins) for i, (m, back, color, coins) in enumerate(FREE_RIDE)]
    tiles.append(map_tile("TestTrackButton", "TestTrack", "MainPage", 470, 88, [214, 236], [0.3025, 0.33, 0.165],
                          [0.55, 0.6, 0.3], "modes_practice"))
    career = mode_button(
        "CareerButton", -390, [0.2, 0.32, 0.16], "modes_trials", [call("OpenCareerMapsPanel", "/GarageCanvas")],
        [pair("Trials", [0.5, 0.5], [-80, -22], 150, 18, "0", "/146"),
         obj("Star", [rt([0.5, 0.5], [20, -22], [22, 22])] + icon("star", GOLD)),
         pair("Stars", [0.5, 0.5], [100, -22], 150, 18, "0", "/438", color=GOLD)],
        extra=[{"class": "InfoTrialsMode", "MainPageTrialsCompletedMainPageText": "Trials/Value",
                "MainPageTrialsTotalMainPageText": "Trials/Total", "MainPageCurrentStarsCount": "Stars/Value",
                "MainPageTotalStarsCount": "Stars/Total"}])
    derby = mode_button("DerbyButton", 0, [0.42, 0.14, 0.12], "modes_derby",
                        [call("OpenDerbyMapsPanel", "/GarageCanvas")],
                        [label("Note", [0.5, 0.5], [0, -22], [340, 24], size=17, word="modes_derby_note", color=GREY)])
    crash = mode_button("CrashArenaButton", 390, [0.17, 0.2, 0.34], "modes_crasharena",
                        [call("OpenCrashArenaMapsPanel", "/GarageCanvas")],
                        [label("Note", [0.5, 0.5], [0, -22], [340, 24], size=17, word="modes_crasharena_note",
                               color=GREY)],
                        children=[lock("mode_crasharena", 5, 3, 20000, row_word="modes_crasharena")])
    links = [button("RateButton", [0, 0], [40, 12], [170, 44], [0.17, 0.2, 0.27],
                    [call("OpenAppPage", "../SummaryPanel")],
                    [label("Text", [0.5, 0.5], [0, 0], [150, 40], size=18, word="summary_rate", bold=True)]),
               button("MoreGamesButton", [1, 0], [-40, 12], [170, 44], [0.17, 0.2, 0.27],
                      [call("OpenCrossPromoAppPage", "../SummaryPanel")],
                      [label("Text", [0.5, 0.5], [0, 0], [150, 40], size=18, word="summary_more_games", bold=True)])]
    modes_panel = obj("ModesPanel", [stretch()], [title("modes_title")] + tiles + [career, derby, crash] + links +
                      [{"include": "layouts/garage/summary"}])
    return {"objects": [obj("MapsPanel", [stretch(), img([0.03, 0.04, 0.06, 0.9], "", True)], [
        modes_panel,
        {"include": "layouts/garage/career"},
        {"include": "layouts/garage/derby_maps"},
        {"include": "layouts/garage/crash_maps"},
        {"include": "layouts/garage/series"},
    ], active=False)]}


def stat_cell(name, x, word, value, total=None, icon=None):
    kids = [label("Caption", [0.5, 1], [0, -10], [170, 24], size=16, word=word, color=GREY)]
    if total is None:
        kids.append(label("Value", [0.5, 0], [0, 14], [170, 40], size=30, txt=value, bold=True, color=GOLD))
    else:
        kids.append(pair("Count", [0.5, 0], [8, 22], 150, 26, value, total, color=GOLD, icon=icon))
    return obj(name, [rt([0, 0.5], [x, 0], [176, 96]), img([1, 1, 1, 0.04])], kids)


def summary():
    cells = [stat_cell("Coins", 12, "summary_coins", "0", "/599", icon=GOLD),
             stat_cell("TopCrash", 196, "summary_top_crash", "0"),
             stat_cell("MoneyEarned", 380, "summary_money_earned", "0"),
             stat_cell("BestCombo", 564, "summary_best_combo", "X0")]
    goal = obj("CrashGoal", [rt([1, 0.5], [-12, 0], [420, 96]), img([0.2, 0.14, 0.06, 0.95])], [
        label("Caption", [0, 1], [14, -8], [260, 26], size=18, word="summary_crash_goal", bold=True, align="Left"),
        obj("Points", [rt([0, 0], [14, 10], [230, 44])], [
            label("Progress", [0, 0.5], [0, 0], [116, 44], size=30, txt="0", bold=True, align="Right"),
            label("Target", [0, 0.5], [118, 0], [112, 44], size=22, txt="/50000", color=GREY, align="Left")]),
        label("RewardTitle", [1, 1], [-14, -10], [150, 24], size=17, txt="REWARD:", bold=True, align="Right"),
        obj("Reward", [rt([1, 0], [-14, 12], [150, 40])], [
            obj("Icon", [rt([0, 0.5], [0, 0], [28, 28]), img(GOLD, "circle")],
                [label("Mark", [0.5, 0.5], [0, 0], [28, 28], size=18, txt="$", bold=True, color=DARK)]),
            label("Value", [1, 0.5], [0, 0], [120, 40], size=28, txt="50000", bold=True, color=GOLD, align="Right")]),
    ])
    page = {"class": "MapChoosePage",
            "CrashArenasTotalCollectedCoinsCountText": "Coins/Count/Value",
            "CrashArenasTotalAvailableCoinsCountText": "Coins/Count/Total",
            "TopCrashText": "TopCrash/Value", "TotalMoneyEarnedText": "MoneyEarned/Value",
            "BestComboText": "BestCombo/Value", "CrashPointsBack": "CrashGoal",
            "CrashPointsProgress": "CrashGoal/Points/Progress", "CrashPointsTarget": "CrashGoal/Points/Target",
            "CrashPointsRewardTitle": "CrashGoal/RewardTitle", "CrashPointsReward": "CrashGoal/Reward/Value"}
    return {"objects": [obj("SummaryPanel", [rt([0.5, 0.5], [0, -232], [1180, 116]), img(PANEL), page],
                            cells + [goal])]}


# ---------------------------------------------------------------- career maps and series windows

# (tile name, window opener, series, art colours, title word, kind word, window object, template)
SERIES = [("CrashArenaTrialsButton", "OpenCrashArenaTrialsPanel", "NEWFREEMODE", [0.4675, 0.2475, 0.0825],
           [0.85, 0.45, 0.15], "map_NEWFREEMODE", "modes_trials", "CrashArenaTrialsPanel", 51),
          ("FREEMODE_INDUSTRIALTrialsButton", "OpenFREEMODE_INDUSTRIALTrialsPanel", "FREEMODE_INDUSTRIAL",
           [0.2475, 0.275, 0.3025], [0.45, 0.5, 0.55], "map_FREEMODE_INDUSTRIAL", "modes_trials",
           "FREEMODE_INDUSTRIALTrialsPanel", 18),
          ("CityTrialsButton", "OpenCityTrialsPanel", "City", [0.1375, 0.2475, 0.4125], [0.25, 0.45, 0.75],
           "map_City", "modes_trials", "CityTrialsPanel", 16),
          ("CRASHARENA1TrialsButton", "OpenCRASHARENA1TrialsPanel", "CRASHARENA1", [0.4125, 0.121, 0.11],
           [0.75, 0.22, 0.2], "map_CRASHARENA1", "modes_trials", "CRASHARENA1TrialsPanel", 31),
          ("DerbyTrialsButton", "OpenDerbyTrialsPanel", "Derby", [0.3, 0.12, 0.3], [0.6, 0.25, 0.55], "map_Derby",
           "series_derby_trials", "DerbyTrialsPanel", 30)]


def progress_block(count, y):
    return [label("Percent", [0.5, 1], [0, y], [190, 46], size=38, txt="0%", bold=True),
            obj("StarIcon", [rt([0.5, 1], [-66, y - 54], [24, 24])] + icon("star", GOLD)),
            pair("Stars", [0.5, 1], [10, y - 50], 130, 20, "0", "/%d" % (count * 3), color=GOLD)]


def career():
    tiles = []
    for i, (name, opener, series, back, color, word, kind, _, count) in enumerate(SERIES):
        info = {"class": "InfoChooseSeriesTrials", "TrialMap": series,
                "trialsCompletedPercentText": "Art/Percent", "currentStarsCount": "Art/Stars/Value",
                "totalStarsCount": "Art/Stars/Total", "currentTrialsCount": "Trials/Value",
                "totalTrialsCount": "Trials/Total"}
        art_obj = art(color, [194, 170], children=progress_block(count, -22))
        kids = [art_obj,
                pair("Trials", [0.5, 0], [0, 80], 150, 18, "0", "/%d" % count),
                label("Name", [0.5, 0], [0, 44], [200, 36], size=24, word=word, bold=True),
                label("Kind", [0.5, 0], [0, 16], [200, 26], size=17, word=kind, color=[1, 0.8, 0.25])]
        tiles.append(button(name, [0.5, 0.5], [-470 + 235 * i, 20], [214, 300], back,
                            [call(opener, "/GarageCanvas")], kids, extra=[info]))
    note = label("Note", [0.5, 0.5], [0, -190], [900, 30], size=20, word="trials_note", color=GREY)
    return {"objects": [obj("CareerMapsPanel", [stretch()], [title("trials_title")] + tiles + [note], active=False)]}


def series_window(name, series, back, color, word, panel, count):
    derby = series == "Derby"
    page = {"class": "InfoSerieTrialsPage", "TrialsPrefab": "Garage/DerbyTrialButton" if derby else "Garage/TrialButton",
            "Content": "Trials/Viewport/Content", "SeriePreview": "Preview", "TrialMap": series,
            "completedPercentText": "Preview/Percent", "currentStarsCount": "Preview/Stars/Value",
            "totalStarsCount": "Preview/Stars/Total", "gridRows": 3, "cellSize": [124, 124], "cellSpacing": 12}
    preview = obj("Preview", [rt([0, 0.5], [40, -20], [300, 420]), img(back)], [
        obj("Art", [rt([0.5, 1], [0, -12], [276, 220]), img(color)], [
            obj("Road", [rt([0.5, 0], [0, 26], [220, 28]), img([0.12, 0.12, 0.14, 0.9])]),
            obj("Sun", [rt([1, 1], [-20, -18], [44, 44]), img([1, 0.9, 0.6, 0.9], "circle")])]),
        label("Name", [0.5, 1], [0, -244], [280, 40], size=30, word=word, bold=True),
        label("Percent", [0.5, 0], [0, 74], [280, 56], size=48, txt="0%", bold=True),
        obj("StarIcon", [rt([0.5, 0], [-78, 28], [30, 30])] + icon("star", GOLD)),
        pair("Stars", [0.5, 0], [10, 24], 150, 24, "0", "/%d" % (count * 3), color=GOLD)])
    trials = obj("Trials", [rt([1, 0.5], [-40, -20], [860, 420]), img([0, 0, 0, 0.35]),
                            {"class": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                             "vertical": False}], [
        obj("Viewport", [stretch(4), {"class": "RectMask"}], [
            obj("Content", [{"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                             "sizeDelta": [0, 0]}])])])
    hint = label("Hint", [0.5, 0], [0, 80], [900, 28], size=19,
                 word="series_hint_derby" if derby else "series_hint", color=GREY)
    return obj(panel, [stretch(), page], [title(word), preview, trials, hint], active=False)


def series():
    return {"objects": [series_window(name, s, back, color, word, panel, count)
                        for name, _, s, back, color, word, _, panel, count in SERIES]}


def trial_button(derby):
    cls = "DerbyTrialItem" if derby else "NEWFREEMODETrialItem"
    stars = [obj("Star%d" % i, [rt([0.5, 0], [(i - 2) * 30, 0], [28, 28])] + icon("star", [0.22, 0.23, 0.28]))
             for i in (1, 2, 3)]
    return {"object": {
        "name": "TrialButton",
        "components": [{"class": "RectTransform", "sizeDelta": [124, 124]}, img([0.14, 0.15, 0.2, 0.97], "rounded", True),
                       {"class": "Button", "onClick": [call("StartMission", ".")]},
                       {"class": cls, "Star1": "Stars/Star1", "Star2": "Stars/Star2", "Star3": "Stars/Star3",
                        "TrialIdText": "NumBack/Num", "NumBackImage": "NumBack", "LockItem": "Lock",
                        "LockStarsValue": "Lock/Need/Value"}],
        "children": [
            obj("NumBack", [rt([0.5, 1], [0, -12], [70, 70]), img([0.08, 0.09, 0.11], "circle")],
                [label("Num", [0.5, 0.5], [0, 0], [70, 60], size=32, txt="1", bold=True)]),
            obj("Stars", [rt([0.5, 0], [0, 12], [90, 24])], stars),
            obj("Lock", [stretch(), img([0.05, 0.05, 0.07, 0.82])], [
                obj("Padlock", [rt([0.5, 1], [0, -16], [48, 48])] + icon("padlock", [0.85, 0.25, 0.2])),
                obj("Need", [rt([0.5, 0], [0, 14], [100, 30])], [
                    obj("Star", [rt([0, 0.5], [14, 0], [24, 24])] + icon("star", GOLD)),
                    label("Value", [0, 0.5], [42, 0], [50, 30], size=22, txt="0", bold=True, color=GOLD,
                          align="Left")])], active=False),
        ]}}


# ---------------------------------------------------------------- derby and crash-arena maps

DERBY = [("DerbyDesert", [0.45, 0.33, 0.16], [0.85, 0.66, 0.35], None),
         ("DerbyIndustrial", [0.25, 0.27, 0.3], [0.45, 0.5, 0.55], None),
         ("DerbyDockyard", [0.12, 0.25, 0.35], [0.2, 0.5, 0.65], None),
         ("DerbyStadium", [0.18, 0.32, 0.14], [0.35, 0.62, 0.3], ("derby_DerbyStadium", 3, 2, 8000)),
         ("DerbyAirport", [0.22, 0.24, 0.32], [0.55, 0.6, 0.72], ("derby_DerbyAirport", 5, 3, 15000)),
         ("DerbyWhirlpool", [0.1, 0.22, 0.3], [0.2, 0.55, 0.6], ("derby_DerbyWhirlpool", 7, 4, 25000)),
         ("DerbyHummers", [0.3, 0.24, 0.12], [0.6, 0.48, 0.25], ("derby_DerbyHummers", 9, 5, 35000)),
         ("DerbyBombsAway", [0.35, 0.12, 0.1], [0.75, 0.3, 0.2], ("derby_DerbyBombsAway", 11, 6, 50000))]

RAMPS = [("RampJumpTower", [0.16, 0.2, 0.34], [0.35, 0.5, 0.8]),
         ("RampJumpCanyon", [0.4, 0.22, 0.12], [0.8, 0.48, 0.25]),
         ("RampJumpRooftop", [0.22, 0.22, 0.26], [0.5, 0.52, 0.6])]


def derby_maps():
    tiles = [map_tile(m, m, "Derby", -405 + 270 * (i % 4), 90 - 225 * (i // 4), [250, 205], back, color,
                      "derby_free_fight", locked=lk) for i, (m, back, color, lk) in enumerate(DERBY)]
    return {"objects": [obj("DerbyMapsPanel", [stretch()], [title("modes_derby")] + tiles, active=False)]}


def crash_maps():
    tiles = [map_tile(m, m, "CrashArenas", -360 + 360 * i, 0, [320, 330], back, color, "rampjump_title",
                      records=True) for i, (m, back, color) in enumerate(RAMPS)]
    note = label("Note", [0.5, 0.5], [0, -200], [900, 30], size=20, word="rampjump_hint", color=GREY)
    return {"objects": [obj("CrashArenaMapsPanel", [stretch()], [title("modes_crasharena")] + tiles + [note],
                            active=False)]}


# ---------------------------------------------------------------- the tour

# Where a highlight's arrow and hint stand: its anchor on the highlight, the arrow's offset and
# turn (the arrow picture points up), the hint's offset, anchor point and alignment.
SIDES = {
    "above": ([0.5, 1], [0, 40], 180, [0, 90], "Center"),
    "below": ([0.5, 0], [0, -40], 0, [0, -88], "Center"),
    "left": ([0, 0.5], [-40, 0], -90, [-282, 0], "Right"),
    "right": ([1, 0.5], [40, 0], 90, [282, 0], "Left"),
}


def spot(name, target, presses, hint, side="above", children=None):
    anchor, arrow_at, turn, hint_at, align = SIDES[side]
    arrow = {"name": "Arrow", "rotation": [0, 0, turn],
             "components": [rt(anchor, arrow_at, [44, 44], pivot=[0.5, 0.5]), img([1, 0.85, 0.2], "", False),
                            {"class": "SpriteImage", "sprite": "arrow_up"},
                            {"class": "Animator", "states": [
                                {"name": "pulse", "loops": -1, "loopType": "Yoyo", "unscaled": True,
                                 "steps": [{"scale": 1.25, "time": 0.45}]}]}]}
    kids = [arrow, label("Hint", anchor, hint_at, [420, 34], pivot=[0.5, 0.5], size=24, word=hint, bold=True,
                         color=[1, 0.85, 0.2], align=align)]
    return obj(name, [{"class": "RectTransform"}, img([1, 0.72, 0.15, 0.28], "rounded", True),
                      {"class": "Button", "onClick": presses},
                      {"class": "TutorialSpot", "target": target, "pulse": "Arrow"}], kids + (children or []),
               active=False)


def tutorial():
    g = "/GarageCanvas/"
    up = g + "UpgradePanelWindow/UpgradePanel/"
    overlays = [
        spot("StartSpot", g + "CarsPanel/StartButton", [call("StartButtonPressed", ".."),
                                                         call("ChooseCarAndStart", "/GarageCanvas")], "tutor_start",
             side="left"),
        spot("TrialModeSpot", g + "MapsPanel/ModesPanel/CareerButton",
             [call("TrialModeButtonPressed", ".."), call("OpenCareerMapsPanel", "/GarageCanvas")], "tutor_trials"),
        spot("ArenaSeriesSpot", g + "MapsPanel/CareerMapsPanel/CRASHARENA1TrialsButton",
             [call("StepDone", ".."), call("OpenCRASHARENA1TrialsPanel", "/GarageCanvas")], "tutor_arena_series",
             side="below"),
        spot("DerbySeriesSpot", g + "MapsPanel/CareerMapsPanel/DerbyTrialsButton",
             [call("StepDone", ".."), call("OpenDerbyTrialsPanel", "/GarageCanvas")], "tutor_derby_series",
             side="below"),
        spot("GarageSpot", g + "CarsPanel/GarageButton", [call("GarageButtonPressed", ".."),
                                                          call("ShowGarage", "/GarageCanvas")], "tutor_garage",
             side="right", children=[label("Owned", [0.5, 0.5], [0, -24], [270, 28], size=20, color=GOLD)]),
        spot("UpgradeSpot", g + "CarsPanel/UpgradeCarButton", [call("OpenUpgradesPanel", "/GarageCanvas"),
                                                               call("UpgradeButtonPressed", "..")], "tutor_upgrade",
             side="left"),
        spot("ApplySpot", up + "UpgradeWindow/BuyButton", [call("BuyUpgrade", up),
                                                           call("ApplyUpgradeButtonPressd", "..")], "tutor_apply",
             children=[label("Level", [0.5, 0], [0, -28], [260, 28], size=22, bold=True, color=[1, 1, 1])],
             side="above"),
    ]
    for cat in ("Control", "Durability", "Nitro"):
        overlays.append(spot("%sSpot" % cat, up + "Categories/" + cat,
                             [call("Show%sUpgradeWindow" % cat, up), call("UpgradeCategoryPressed", "..")],
                             "tutor_" + cat.lower(), side="right"))
    skip = button("SkipButton", [1, 1], [-24, -84], [240, 56], [0.9, 0.9, 0.92], [call("EndTutorial", "..")],
                  [label("Text", [0.5, 0.5], [0, 0], [210, 50], size=22, word="tutor_skip", bold=True, color=DARK)])
    highlighter = {"class": "TutorialHighlighter", "_endTutorialButton": "SkipButton",
                   "_imageBackGround": "Backdrop", "_startButton": "StartSpot", "_trialMode": "TrialModeSpot",
                   "_arena1Series": "ArenaSeriesSpot", "_derbySeries": "DerbySeriesSpot",
                   "_garageButton": "GarageSpot", "_updateButton": "UpgradeSpot",
                   "_garageButtonOwnedText": "GarageSpot/Owned", "_applyUpdateButton": "ApplySpot",
                   "_updateControl": "ControlSpot", "_updateDurability": "DurabilitySpot",
                   "_updateNitro": "NitroSpot", "_upgradeButtonLevelText": "ApplySpot/Level"}
    backdrop = obj("Backdrop", [stretch(), img([0, 0, 0, 0.62], "", True)])
    return {"objects": [obj("Tutorial", [stretch(), highlighter], [backdrop] + overlays + [skip])]}


def dump(v, indent=0):
    """Objects and their lists one entry a line; a component or a value on one line."""
    pad = "  " * (indent + 1)
    if isinstance(v, dict) and any(k in v for k in ("objects", "object", "components", "children")):
        items = ['%s"%s": %s' % (pad, k, dump(x, indent + 1)) for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + "  " * indent + "}"
    if isinstance(v, list) and v and all(isinstance(x, dict) for x in v) and len(json.dumps(v)) > 100:
        return "[\n" + ",\n".join(pad + dump(x, indent + 1) for x in v) + "\n" + "  " * indent + "]"
    return json.dumps(v)


def write(rel, doc):
    path = os.path.join(ROOT, "data", rel)
    with open(path, "w") as f:
        f.write(dump(doc) + "\n")


def main():
    write("layouts/garage/modes.json", modes())
    write("layouts/garage/summary.json", summary())
    write("layouts/garage/career.json", career())
    write("layouts/garage/series.json", series())
    write("layouts/garage/derby_maps.json", derby_maps())
    write("layouts/garage/crash_maps.json", crash_maps())
    write("layouts/garage/tutorial.json", tutorial())
    write("templates/Garage/TrialButton.json", trial_button(False))
    write("templates/Garage/DerbyTrialButton.json", trial_button(True))


if __name__ == "__main__":
    main()
