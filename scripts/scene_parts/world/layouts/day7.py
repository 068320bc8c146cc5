# Day 7, the watch towers at night: the tower line (x = 0) that three cameras watch, with
# a light tower for each camera's switch and fences that make the way zigzag; the lookout
# (x = 30), whose wall hides the gallows yard from everyone but the one on the watch tower
# with binoculars; the map room and the cell gate "prison3" (x = 60, door 6).
LAYOUT = {
    "place": "Watch towers",
    "look": "night",
    "floors": [("Grass", (-12, -4, 12, 60)), ("Gravel", (-3, -4, 3, 60)),
               ("Grass", (20, -4, 40, 38)), ("Gravel", (20, 38, 40, 50)),
               ("Concrete", (54, -2, 66, 40))],
    "rooms": [("TowerLine", "Brick", (-12, -4, 12, 60), 5, {}),
              ("Lookout", "Brick", (20, -4, 40, 50), 5, {}),
              ("MapRoom", "ConcreteDark", (54, -2, 66, 40), 3.6, {})],
    "walls": [("Brick", (20, 38), (40, 38), 5, []),
              ("ConcreteDark", (54, 34), (66, 34), 3.6, [(60, 1.8)])],
    "fences": [((-12, 20), (-3, 20)), ((3, 40), (12, 40))],
    "props": [
        ("light_tower", (9, 4), 0), ("light_tower", (10.5, 38), 0), ("light_tower", (-9, 38), 0),
        ("watch_tower", (-10, 27), 0), ("watch_tower", (9, 47), 0), ("crate", (-2, 36), 0),
        ("crate", (22.6, 12), 0), ("crate", (22.6, 19), 0), ("crate", (22.6, 26), 0),
        ("barrel", (37, 14), 0), ("watch_tower", (30, 35), 0),
        ("gallows", (30, 0, 45), 180), ("barrel", (25, 46), 0), ("crate", (36, 47), 0),
        ("map_board", (60, 0, 16), 0), ("table", (57, 24), 90, {"length": 2.4}),
        ("fence_door", (60, 0, 34), 0, {"width": 1.6}), ("shelf", (55, 10), 90),
        ("bunk", (57, 38), 90),
    ],
    "lamps": [(0, 2), (-6, 22), (0, 42), (25, 10), (35, 30), (30, 44), (60, 8), (60, 26)],
    "spots": {"CameraA": (-11.5, 12), "CameraB": (11.5, 30), "CameraC": (0, 54),
              "Binoculars": (30, 33), "Map": (60, 16), "Prison3": (60, 34)},
}
LAYOUT["people"] = [("FigureGuard", (27.5, 43), 160), ("FigureGuard", (33, 42.5), 200)]
