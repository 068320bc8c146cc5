# Day 6, cell block B: the laundry with its washers, the baskets and the guard's post at
# the way out (x = 0), the security-camera room with its monitors and the back door they
# unlock (x = 30), the long block of six guards between the cell rows (x = 60).
LAYOUT = {
    "place": "Cell block B",
    "look": "indoor",
    "floors": [("TilesBlue", (-7, -2, 7, 40)), ("Concrete", (24, -2, 36, 36)),
               ("Concrete", (27, 36, 33, 42)), ("Tiles", (53, -2, 67, 56))],
    "rooms": [("Laundry", "Paint", (-7, -2, 7, 40), 3.6, {"N": [(0, 1.8)]}),
              ("CameraRoom", "ConcreteDark", (24, -2, 36, 36), 3.6, {"N": [(30, 1.8)]}),
              ("BlockB", "ConcreteDark", (53, -2, 67, 56), 4, {})],
    # The yard behind the camera room's back door.
    "walls": [("ConcreteDark", (27, 36), (27, 42), 3.6, []),
              ("ConcreteDark", (33, 36), (33, 42), 3.6, []),
              ("ConcreteDark", (27, 42), (33, 42), 3.6, [])],
    "bars": [((57, 8 + 4 * i), (57, 12 + 4 * i)) for i in range(10)] +
            [((63, 8 + 4 * i), (63, 12 + 4 * i)) for i in range(10)],
    "props": [("washer", (-6.3, z), 90) for z in (6, 8, 10, 12, 14)] + [
        ("laundry_basket", (2, 18), 0), ("laundry_basket", (-2, 24), 20),
        ("laundry_basket", (3, 28), 0), ("shelf", (6.4, 10), -90),
        ("table", (-4.6, 33), 90, {"length": 2.0}), ("door", (0, 0, 40), 0, {"width": 1.6}),
        ("control_panel", (30, 30.6), 0, {"screens": 4}),
        ("control_panel", (35, 16), -90, {"screens": 2}),
        ("crate", (25, 6), 0), ("shelf", (25, 22), 90), ("door", (30, 0, 36), 0, {"width": 1.6}),
    ] + [("bunk", (54.5, 10 + 8 * i), 0) for i in range(5)] +
        [("bunk", (65.5, 14 + 8 * i), 0) for i in range(5)],
    "lamps": [(0, 6), (0, 20), (0, 32), (30, 8), (30, 24), (60, 6), (60, 20), (60, 34),
              (60, 48)],
    "spots": {"Uniform": (2, 18), "ExitPost": (-4.6, 33), "Monitors": (30, 30.6),
              "BackDoor": (30, 36), "GuardBlock": (60, 30)},
}
LAYOUT["people"] = [("FigureGuard", (-5.2, 34.6), 160), ("FigurePrisoner", (55.5, 14), 90),
                    ("FigurePrisoner", (64.5, 26), -90), ("FigurePrisoner", (55.5, 38), 90)]
