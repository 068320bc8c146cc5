# Day 1, the outer yard: three walled ways (the gate-house approach at x = 0, the yard
# stores at x = 30, the gate house's local door at x = 60) inside the outer wall, with
# light towers, cameras and watch towers between them.
LAYOUT = {
    "place": "Outer yard",
    "look": "dusk",
    "floors": [("Grass", (-16, -8, 76, 72)), ("Gravel", (-4, -2, 4, 60)),
               ("Gravel", (26, -2, 34, 70)), ("Concrete", (34.5, 37, 54, 55)), ("Concrete", (56, -2, 64, 60))],
    "rooms": [("OuterWall", "Brick", (-16, -8, 76, 72), 5, {}),
              # The lane guard's post in the east yard, its door towards the gap in the
              # gate-house path's wall.
              ("LanePost", "Paint", (11, 30, 15, 34), 3, {"W": [(32, 1.6)]})],
    "walls": [("BrickDark", (-5, 66.2), (5, 66.2), 5.5, []),
              # The yard stores' lean-to east of the way, its doors in the way's wall, and
              # its five rows, open at alternate ends, so the way through it winds.
              ("Paint", (34.5, 37), (54, 37), 3, []), ("Paint", (34.5, 55), (54, 55), 3, []),
              ("Paint", (54, 37), (54, 55), 3, [])] + [
                  ("Wood", (34.5, z), (50.5, z), 2.4, []) if east_open else
                  ("Wood", (37.5, z), (54, z), 2.4, [])
                  for z, east_open in ((40, True), (43, False), (46, True), (49, False),
                                       (52, True))],
    "props": [
        ("light_tower", (15, 20), 0), ("light_tower", (45, 32), 90),
        ("camera_mast", (5.5, 52), 200), ("camera_mast", (24.5, 6), 120),
        ("watch_tower", (-12, -4), 0), ("watch_tower", (72, 68), 0),
        ("watch_tower", (72, -4), 0), ("watch_tower", (-12, 68), 0),
        ("door", (0, 0, 59.85), 0, {"width": 1.8}),
        ("crate", (-2.8, 14), 10), ("crate", (-2.9, 15.2), 0, {"size": 0.8}),
        ("barrel", (3, 26), 0), ("barrel", (3.1, 27), 0),
        ("crate", (-2.9, 44), 0), ("barrel", (2.8, 36), 0),
        ("crate", (32.8, 4), 30), ("shelf", (33, 30), 90), ("barrel", (27, 40), 0),
        # The rows of shelves in the back of the yard stores, each open at one end.
        ("shelf", (28.3, 50), 0, {"width": 4.6}), ("shelf", (31.7, 55), 0, {"width": 4.6}),
        ("shelf", (28.3, 60), 0, {"width": 4.6}),
        ("crate", (57.2, 6), 0), ("barrel", (62.8, 12), 0), ("crate", (62.6, 30), 15),
        ("crate", (10, 40), 30), ("crate", (11, 41), 0), ("barrel", (20, 58), 0),
        ("crate", (50, 10), 45), ("barrel", (40, 60), 0), ("crate", (67, 50), 0),
    ],
    "fences": [((8, 64), (22, 64)), ((38, 64), (52, 64)),
               # The east yard by the gate house way: three fences, open at alternate
               # ends, that wind from the way's south door to the note on the local door.
               ((64.5, 11), (74, 11)), ((66.5, 14), (76, 14)), ((64.5, 18), (74, 18)),
               # and the pen the note lies in, open to the east.
               ((64.5, 21), (68, 21))],
    "lamps": [(-4.6, 8), (4.6, 30), (-4.6, 50), (25.4, 20), (34.6, 58), (55.4, 16),
              (64.6, 34)],
    "spots": {"GateHouseDoor": (0, 59), "GuardHut": (30, 36), "LocalDoor": (60, 25)},
}
