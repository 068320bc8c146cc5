# Day 10, the gallows yard: the way into the yard (x = 0), the guards round the gallows
# (x = 30), the final word lock that frees Dario (x = 60, door 9).
LAYOUT = {
    "place": "Gallows yard",
    "look": "dusk",
    "floors": [("Gravel", (-6, -4, 6, 44)), ("Dirt", (18, -4, 42, 50)),
               ("Concrete", (54, -2, 66, 40))],
    "rooms": [("YardWay", "Brick", (-6, -4, 6, 44), 5, {}),
              ("GallowsYard", "Brick", (18, -4, 42, 50), 6, {}),
              ("FinalLock", "BrickDark", (54, -2, 66, 40), 4, {})],
    "fences": [((18, 10), (27, 10)), ((33, 10), (42, 10))],
    "props": [
        ("watch_tower", (-3, 20), 0), ("crate", (4, 10), 0), ("barrel", (4.8, 30), 0),
        ("camera_mast", (-5, 36), 150),
        ("gallows", (30, 0, 32), 0), ("light_tower", (20.5, 44), 135),
        ("light_tower", (39.5, 44), 225), ("watch_tower", (38, 16), 0), ("crate", (22, 20), 0),
        ("barrel", (40, 28), 0),
        ("control_panel", (60, 30), 180, {"screens": 2}), ("fence_door", (60, 0, 34), 0,
                                                          {"width": 2.4}),
        ("cage", (60, 38), 0),
    ],
    "lamps": [(0, 4), (0, 24), (24, 14), (36, 24), (60, 10), (60, 24)],
    "spots": {"YardGate": (0, 44), "Gallows": (30, 32), "FinalLock": (60, 30), "Dario": (60, 38)},
}
LAYOUT["people"] = [("FigureDario", (60, 38), 180)]
