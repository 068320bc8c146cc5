# Day 5, the mess hall: the hall of long tables where two guards talk in the middle
# (x = 0), the kitchen with its stoves and the cook's table in front of its back door
# (x = 30), the way out through "prison2" (x = 60, door 5).
LAYOUT = {
    "place": "Mess hall",
    "look": "indoor",
    "floors": [("TilesBlue", (-10, -2, 10, 44)), ("Tiles", (24, -2, 36, 40)),
               ("Concrete", (55, -2, 65, 40))],
    "rooms": [("MessHall", "Paint", (-10, -2, 10, 44), 4.5, {}),
              ("Kitchen", "Tiles", (24, -2, 36, 40), 3.6, {}),
              ("Prison2Way", "ConcreteDark", (55, -2, 65, 40), 3.6, {})],
    # The cell wall across the way, with "prison2" in its opening.
    "walls": [("ConcreteDark", (55, 32), (65, 32), 3.6, [(60, 2.0)])],
    "props": [("table", (x, z), 0, {"length": 4}) for x in (-5, 5) for z in (8, 16, 24, 32)] + [
        ("shelf", (-9.4, 40), 90), ("crate", (9, 40), 0),
        ("stove", (35.4, 10), -90), ("stove", (35.4, 16), -90),
        ("table", (30, 30), 0, {"length": 2.4}),
        ("shelf", (24.6, 6), 90), ("shelf", (24.6, 30), 90), ("barrel", (34.8, 36), 0),
        ("door", (60, 0, 32), 0, {"width": 1.8}), ("crate", (64, 3), 0),
        ("laundry_basket", (64, 20), 0),
    ],
    "lamps": [(-5, 4), (5, 12), (-5, 20), (5, 28), (-5, 36), (30, 8), (30, 22), (30, 34),
              (60, 10), (60, 26)],
    "spots": {"GuardsTalk": (0, 20), "Knife": (35.2, 13), "Prison2": (60, 32)},
}
LAYOUT["people"] = [("FigurePrisoner", (-5, 7.2), 0), ("FigurePrisoner", (5, 16.8), 180),
                    ("FigurePrisoner", (-5, 24.8), 180)]
