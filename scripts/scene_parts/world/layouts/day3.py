# Day 3, cell block A: a corridor of barred cells with the key in the last one and the
# fence door at its end (x = 0), the cages where a prisoner waits (x = 30), the cell
# door "prison1" (x = 60, door 3).
LAYOUT = {
    "place": "Cell block A",
    "look": "indoor",
    "floors": [("Tiles", (-6, -2, 6, 44)), ("Tiles", (24, -2, 36, 40)), ("Tiles", (54, -2, 66, 40))],
    "rooms": [("BlockA", "ConcreteDark", (-6, -2, 6, 44), 3.6, {}),
              ("Cages", "ConcreteDark", (24, -2, 36, 40), 3.6, {}),
              ("Prison1Hall", "ConcreteDark", (54, -2, 66, 40), 3.6, {})],
    "bars": [((-2, 6 + 3 * i), (-2, 9 + 3 * i)) for i in range(10)] +
            [((2, 6 + 3 * i), (2, 9 + 3 * i)) for i in range(10)] +
            [((56, 12 + 4 * i), (56, 16 + 4 * i)) for i in range(5)],
    "props": [
        ("bunk", (-5, 7.5), 0), ("bunk", (5, 10.5), 0), ("bunk", (-5, 13.5), 0),
        ("bunk", (5, 16.5), 0), ("bunk", (-5, 22.5), 0), ("bunk", (5, 25.5), 0),
        ("key", (-5, 34.5), 0), ("fence_door", (0, 0, 38), 0, {"width": 3.6}),
        ("cage", (27, 14), 90), ("cage", (27, 22), 90), ("cage", (33, 18), -90),
        ("table", (30, 32), 90, {"length": 2.4}), ("key", (30, 32.6), 0), ("shelf", (35, 6), -90),
        ("door", (60, 0, 34), 0, {"width": 1.8}), ("bunk", (55, 14), 0), ("bunk", (55, 22), 0),
        ("control_panel", (64.5, 26), -90, {"screens": 2}), ("crate", (64.5, 6), 0),
    ],
    "lamps": [(0, 4), (0, 14), (0, 24), (0, 34), (30, 8), (30, 20), (30, 32), (60, 8),
              (60, 20), (60, 32)],
    "spots": {"Key": (-5, 34.5), "FenceDoor": (0, 38), "Cage": (27, 14), "CageKey": (30, 32.6), "Prison1": (60, 34)},
}
LAYOUT["people"] = [("FigurePrisoner", (-4, 10.5), 90), ("FigurePrisoner", (4, 19.5), -90),
                    ("FigurePrisoner", (-4.2, 28), 60), ("FigurePrisoner", (27, 14), 90)]
