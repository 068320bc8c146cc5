# Day 7, the watch towers: the tower line with three cameras (x = 0), the lookout over
# the gallows yard (x = 30), the map room and "prison3" (x = 60, door 6).
LAYOUT = {
    "place": "Watch towers",
    "look": "night",
    "floors": [("Grass", (-12, -4, 12, 60)), ("Gravel", (-3, -4, 3, 60)),
               ("Grass", (20, -4, 40, 50)), ("Concrete", (54, -2, 66, 40))],
    "rooms": [("TowerLine", "Brick", (-12, -4, 12, 60), 5, {}),
              ("Lookout", "Brick", (20, -4, 40, 50), 5, {}),
              ("MapRoom", "ConcreteDark", (54, -2, 66, 40), 3.6, {})],
    "fences": [((-12, 20), (-3, 20)), ((3, 40), (12, 40))],
    "props": [
        ("watch_tower", (-8, 10), 0), ("watch_tower", (8, 28), 0), ("watch_tower", (-8, 48), 0),
        ("camera_mast", (4, 12), 220), ("camera_mast", (-5, 30), 140),
        ("camera_mast", (5, 50), 200), ("light_tower", (9, 4), 0), ("crate", (-2, 36), 0),
        ("watch_tower", (30, 40), 0), ("crate", (24, 20), 0), ("barrel", (36, 14), 0),
        ("gallows", (30, 0, 47), 180),
        ("map_board", (65.7, 0, 20), -90), ("table", (60, 20), 0, {"length": 2.4}),
        ("door", (60, 0, 34), 0, {"width": 1.8}), ("shelf", (55, 10), 90),
    ],
    "lamps": [(0, 2), (0, 22), (0, 42), (25, 10), (35, 30), (60, 8), (60, 26)],
    "spots": {"Cameras": (0, 30), "Binoculars": (30, 40), "Map": (65.7, 20), "Prison3": (60, 34)},
}
