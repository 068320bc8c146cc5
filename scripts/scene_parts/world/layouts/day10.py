# Day 10, the gallows yard: the way into the yard (x = 0) with its gate at the north end,
# the yard round the gallows behind a fence with one gap (x = 30), the hall where Dario
# waits in his barred cell behind the final word lock (x = 60, door 9).
LAYOUT = {
    "place": "Gallows yard",
    "look": "dusk",
    "floors": [("Gravel", (-6, -4, 6, 44)), ("Dirt", (18, -4, 42, 50)),
               ("Concrete", (54, -2, 66, 40))],
    "rooms": [("YardWay", "Brick", (-6, -4, 6, 44), 5, {}),
              ("GallowsYard", "Brick", (18, -4, 42, 50), 6, {}),
              ("FinalLock", "BrickDark", (54, -2, 66, 40), 4, {})],
    "fences": [((18, 10), (27, 10)), ((33, 10), (42, 10))],
    # Dario's cell: bars across the hall either side of the fence door.
    "bars": [((54, 34), (58.8, 34)), ((61.2, 34), (66, 34))],
    "props": [
        ("watch_tower", (3.8, 4), 0), ("crate", (4.6, 10), 0), ("barrel", (4.8, 30), 0),
        ("light_tower", (-4.4, 12), 180),
        ("crate", (4.6, 40.5), 15),
        ("gallows", (30, 0, 32), 0), ("light_tower", (20.5, 44), 135),
        ("light_tower", (39.5, 44), 225), ("watch_tower", (38.5, 6), 0), ("crate", (22, 20), 0),
        ("barrel", (40, 28), 0),
        ("control_panel", (64.5, 26), -90, {"screens": 2}),
        ("fence_door", (60, 0, 34), 0, {"width": 2.4}), ("bunk", (55, 38), 0),
    ],
    "lamps": [(5.4, 18), (5.4, 35), (24, 14), (38, 22), (55.5, 10), (64.5, 20)],
    "spots": {"YardGate": (0, 44), "Gallows": (30, 32), "FinalLock": (60, 34), "Dario": (60, 38)},
}
LAYOUT["people"] = [("FigureDario", (60, 38), 180)]
