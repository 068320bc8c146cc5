# Day 4, the workshop: the crate floor (x = 0) where the crate is carried to the acid
# mixer at its north end, the mixing room with its mixer and the toxic hall behind it
# (x = 30, one opening between them), the fan shaft (x = 60, door 4) whose way out is
# beside the big fan in its north wall. The crate, the fans and the toxic gas move or go,
# so the day's missions place them (scripts/scene_parts/day4.py), not the world.
LAYOUT = {
    "place": "Workshop",
    "look": "indoor",
    "floors": [("ConcreteDark", (-8, -2, 8, 46)), ("Concrete", (22, -2, 38, 46)),
               ("SteelDark", (55, -2, 65, 40))],
    "rooms": [("CrateFloor", "Brick", (-8, -2, 8, 46), 5, {}),
              ("MixingRoom", "Brick", (22, -2, 38, 22), 5, {"N": [(30, 3)]}),
              ("ToxicHall", "BrickDark", (22, 22, 38, 46), 5, {"S": [(30, 3)]}),
              ("FanShaft", "ConcreteDark", (55, -2, 65, 40), 4, {"N": [(63.2, 2.4)]})],
    "props": [
        ("workbench", (-6.5, 14), 90), ("workbench", (6.5, 22), -90),
        ("shelf", (-7.4, 30), 90), ("crate", (5, 34), 20), ("crate", (5.6, 35.2), 0, {"size": 0.7}),
        ("acid_mixer", (0, 42), 0), ("barrel", (-6, 41), 0), ("barrel", (-5.2, 42), 0),
        ("acid_mixer", (34, 14), 0), ("barrel", (24, 6), 0), ("barrel", (24.8, 7), 0),
        ("workbench", (26, 18), 0), ("barrel", (25, 34), 0), ("barrel", (35, 30), 0),
        ("debris", (33, 40), 0),
        ("control_panel", (56, 30), 90, {"screens": 1}), ("crate", (63.5, 8), 0),
    ],
    "lamps": [(0, 6), (0, 20), (0, 36), (30, 8), (30, 30), (30, 42), (60, 8), (60, 26)],
    "spots": {"Crate": (-2, 8), "AcidMixer": (0, 42), "ToxicArea": (30, 34), "Fan": (60, 39.6)},
}
